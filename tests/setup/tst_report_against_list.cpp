// When a logger's status report leaves the active sensor list as it is: the
// comparison of the reported channels with the listed ones (a sensor whose id
// the logger rewrites matches anything), and the manual list's memory of the
// report it was built from.

#include "setup/StatusReconciliation.h"

#include <QTest>

namespace {

QList<CLoggerChannel> Report(const QList<int>& sensors)
{
    QList<CLoggerChannel> report;
    for (int i = 0; i < sensors.size(); ++i)
        report.append(CLoggerChannel {i + 1, sensors[i]});
    return report;
}

} // namespace

class ReportAgainstListTest : public QObject
{
    Q_OBJECT

private slots:
    void theListMatchesWhenEveryListedChannelReportsItsSensor_data()
    {
        QTest::addColumn<QList<int>>("reported");
        QTest::addColumn<QVector<int>>("listed");
        QTest::addColumn<QVector<bool>>("writable");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same") << QList<int> {3, 7} << QVector<int> {3, 7} << QVector<bool> {false, false} << true;
        QTest::newRow("report grew") << QList<int> {3, 7, 9} << QVector<int> {3, 7} << QVector<bool> {false, false}
                                     << true;
        QTest::newRow("report shrank") << QList<int> {3} << QVector<int> {3, 7} << QVector<bool> {false, false}
                                       << false;
        QTest::newRow("second differs") << QList<int> {3, 8} << QVector<int> {3, 7} << QVector<bool> {false, false}
                                        << false;
        QTest::newRow("rewritten id") << QList<int> {3, 8} << QVector<int> {3, 7} << QVector<bool> {false, true}
                                      << true;
        QTest::newRow("empty list") << QList<int> {3} << QVector<int> {} << QVector<bool> {} << false;
        QTest::newRow("empty report") << QList<int> {} << QVector<int> {3} << QVector<bool> {false} << false;
    }
    void theListMatchesWhenEveryListedChannelReportsItsSensor()
    {
        QFETCH(QList<int>, reported);
        QFETCH(QVector<int>, listed);
        QFETCH(QVector<bool>, writable);
        QFETCH(bool, matches);
        QCOMPARE(ListMatchesReport(Report(reported), listed, writable), matches);
    }

    void theManualListFollowsOnlyTheReportItWasBuiltFrom()
    {
        CManualReport memory;
        const QList<CLoggerChannel> report = Report({3, 0, 5});
        QVERIFY(!memory.Follows(report, 8, 8)); // built from none
        memory.Remember(report);
        QVERIFY(memory.Follows(report, 8, 8));
        QVERIFY(!memory.Follows(report, 7, 8)); // an entry went
        QVERIFY(!memory.Follows(Report({3, 0, 6}), 8, 8)); // another sensor
        QList<CLoggerChannel> moved = report;
        moved[1].port = 9;
        QVERIFY(!memory.Follows(moved, 8, 8)); // same sensor, another port
        QVERIFY(!memory.Follows(Report({3, 0}), 8, 8));
        memory.Forget();
        QVERIFY(!memory.Follows(report, 8, 8));
    }
};

QTEST_APPLESS_MAIN(ReportAgainstListTest)
#include "tst_report_against_list.moc"
