// The trace hook: silent unless a library's debug lines are switched on, then
// one line per call behind the module's prefix, under the library's category.

#include "WrittenLines.h"
#include "core/Trace.h"

#include <QLoggingCategory>
#include <QTest>

#include <thread>

class TestTraceLines : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLoggingCategory::setFilterRules(QString()); }

    void nothingIsWrittenByDefault()
    {
        WrittenLines written;
        for (int module : {0, 1, 2, 3, 5, 21, 42, 43, 44, 99, -7})
            MyOutputDebugString("Cmd RunCmd", module);
        MyOutputDebugString(nullptr, 1);
        MyOutputDebugString("", 5);
        QCOMPARE(written.Lines(), QStringList());
    }

    void eachModuleWritesUnderItsLibrary_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("line");
        QTest::newRow("logic manager") << 1 << "velmo.loggers.debug=true"
                                       << "velmo.loggers: Logic       >> Cmd RunCmd";
        QTest::newRow("serial port") << 3 << "velmo.loggers.debug=true"
                                     << "velmo.loggers: Serial      >> Cmd RunCmd";
        QTest::newRow("sensor-link handler") << 22 << "velmo.loggers.debug=true"
                                             << "velmo.loggers: CordaxHand  >> Cmd RunCmd";
        QTest::newRow("wireless manager") << 41 << "velmo.loggers.debug=true"
                                          << "velmo.loggers: SondrelMgr  >> Cmd RunCmd";
        QTest::newRow("hub") << 2 << "velmo.core.debug=true"
                             << "velmo.core: GUI         >> Cmd RunCmd";
        QTest::newRow("run data store") << 5 << "velmo.core.debug=true"
                                        << "velmo.core: DataManager >> Cmd RunCmd";
        QTest::newRow("sharing") << 43 << "velmo.sharing.debug=true"
                                 << "velmo.sharing: Sharing     >> Cmd RunCmd";
        QTest::newRow("graph") << 44 << "velmo.graph.debug=true"
                               << "velmo.graph: Graph       >> Cmd RunCmd";
        QTest::newRow("no module") << 99 << "velmo.core.debug=true"
                                   << "velmo.core:             >> Cmd RunCmd";
        QTest::newRow("all of them") << 40 << "velmo.*.debug=true"
                                     << "velmo.loggers: Sondrel     >> Cmd RunCmd";
    }

    void eachModuleWritesUnderItsLibrary()
    {
        QFETCH(int, module);
        QFETCH(QString, rules);
        QFETCH(QString, line);
        WrittenLines written;
        QLoggingCategory::setFilterRules(rules);
        MyOutputDebugString("Cmd RunCmd", module);
        QCOMPARE(written.Lines(), QStringList {line});
    }

    // One library's rule leaves the others silent; a null text is an empty line.
    void otherLibrariesStaySilent()
    {
        WrittenLines written;
        QLoggingCategory::setFilterRules(QStringLiteral("velmo.graph.debug=true"));
        MyOutputDebugString("ConvertAndStore Error No Branches", 5);
        MyOutputDebugString("Cmd StopCmd", 1);
        MyOutputDebugString(nullptr, 44);
        QCOMPARE(written.Lines(), QStringList {QStringLiteral("velmo.graph: Graph       >> ")});
    }

    // Callers trace from the logger stacks' worker threads.
    void linesFromWorkerThreadsAreWhole()
    {
        WrittenLines written;
        QLoggingCategory::setFilterRules(QStringLiteral("velmo.loggers.debug=true"));
        std::thread a([] {
            for (int i = 0; i < 50; ++i)
                MyOutputDebugString("Ack", 42);
        });
        std::thread b([] {
            for (int i = 0; i < 50; ++i)
                MyOutputDebugString("Req", 40);
        });
        a.join();
        b.join();
        const QStringList lines = written.Lines();
        QCOMPARE(lines.count(QStringLiteral("velmo.loggers: SondrelHand >> Ack")), 50);
        QCOMPARE(lines.count(QStringLiteral("velmo.loggers: Sondrel     >> Req")), 50);
        QCOMPARE(lines.size(), 100);
    }
};

QTEST_GUILESS_MAIN(TestTraceLines)
#include "tst_trace_lines.moc"
