// The record of why a detection could not open a logger's port: a refusal the
// user can act on is kept over a later failure of another kind, and a new
// detection starts the record afresh.

#include "TestMetaType.h"
#include "loggers/PortOpenFailure.h"

#include <QTest>

VELMO_TEST_METATYPE(PortOpenFailure::Kind)

class TestPortOpenFailures : public QObject
{
    Q_OBJECT

private slots:
    void theFailureTheUserCanActOnIsKept_data()
    {
        QTest::addColumn<PortOpenFailure::Kind>("first");
        QTest::addColumn<PortOpenFailure::Kind>("then");
        QTest::addColumn<QString>("keptPort");
        using K = PortOpenFailure;
        QTest::newRow("permission, then another failure") << K::PermissionDenied << K::Other << "/dev/a";
        QTest::newRow("in use, then another failure") << K::InUse << K::Other << "/dev/a";
        QTest::newRow("another failure, then permission") << K::Other << K::PermissionDenied << "/dev/b";
        QTest::newRow("another failure, then another") << K::Other << K::Other << "/dev/b";
        QTest::newRow("permission, then in use") << K::PermissionDenied << K::InUse << "/dev/b";
        QTest::newRow("permission, then a new detection") << K::PermissionDenied << K::None << "/dev/b";
    }

    void theFailureTheUserCanActOnIsKept()
    {
        QFETCH(PortOpenFailure::Kind, first);
        QFETCH(PortOpenFailure::Kind, then);
        QFETCH(QString, keptPort);
        CPortOpenFailureRecord record;
        QVERIFY(!record.Last().IsSet());
        PortOpenFailure a;
        a.kind = first;
        a.port = QStringLiteral("/dev/a");
        PortOpenFailure b;
        b.kind = then;
        b.port = QStringLiteral("/dev/b");
        record.Report(a);
        record.Report(b);
        QCOMPARE(record.Last().port, keptPort);
        QCOMPARE(record.Last().kind, keptPort == a.port ? first : then);
    }
};

QTEST_GUILESS_MAIN(TestPortOpenFailures)
#include "tst_port_open_failures.moc"
