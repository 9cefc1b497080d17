// Importing data files of the older product: files built here byte by byte
// from the format's layout. A good file becomes runs, series, graphs of its
// last run (one per sample interval) and a notes window; the rate texts;
// hostile lengths and counts end without a hang or a large allocation; refused
// files leave the open workspace as it was and say why.

#include "AllocationProbe.h"
#include "WorkspaceFixture.h"

#include "core/RateCodes.h"

#include "graph/GraphWindow.h"
#include "shell/MainWindow.h"

#include "ui_cnoteswindow.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QTest>
#include <QtEndian>

#include <cstring>

namespace Vmo {

QByteArray Short(int value)
{
    char bytes[2];
    qToLittleEndian(quint16(value), bytes);
    return QByteArray(bytes, 2);
}

QByteArray Int(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray Double(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    return QByteArray(bytes, 8);
}

// The first word 0, four unused bytes, the version.
QByteArray Header(int version = 4)
{
    return Short(0) + Int(0) + Short(version);
}

QByteArray Record(int tag, qint32 length, const QByteArray& value = QByteArray())
{
    return Short(tag) + Int(length) + value;
}

// A run (10) or series (8) container: the reader steps into it.
QByteArray Container(int tag)
{
    return Record(tag, 0);
}

// A text record: four unused bytes, then the text; L counts both.
QByteArray Text(int tag, const QByteArray& utf8)
{
    return Record(tag, 4 + utf8.size(), Int(0) + utf8);
}

// A record of one 32-bit value (802, 804, 813), which moves on 10 bytes.
QByteArray Value(int tag, qint32 value)
{
    return Record(tag, 0, Int(value));
}

// A sample array record (806 X, 807 Y); count: what it claims, the values'
// number when -1.
QByteArray Samples(int tag, const QVector<double>& values, qint32 count = -1)
{
    QByteArray bytes = Short(tag) + Int(0) + Short(1000) + Int(0) + Int(count < 0 ? values.size() : count)
        + Short(1001) + Int(0);
    for (double v : values)
        bytes += Double(v);
    return bytes;
}

} // namespace Vmo

using namespace Vmo;
using WorkspaceBytes::Write;

namespace {

QList<int> GraphPlots(CWindowsManager& wm)
{
    QList<int> keys;
    if (auto* graph = dynamic_cast<CGraphWindow*>(wm.GetLastGraphWindow()))
        graph->GetPlotKeys(&keys);
    return keys;
}

int GraphWindows(CWindowsManager& wm)
{
    int graphs = 0;
    for (QMdiSubWindow* sub : wm.subWindowList())
        graphs += dynamic_cast<CGraphWindow*>(sub) ? 1 : 0;
    return graphs;
}

QString NotesText(WorkspaceFixture& f)
{
    QStringList texts;
    for (cnoteswindow* window : f.NotesWindows())
        texts << window->Form().textEdit->toPlainText();
    return texts.join('|');
}

// A pendulum run: a series with X and Y values, its rate text, unit and sensor.
QByteArray PendulumRun()
{
    return Container(10) + Text(11, "Pendulum") + Container(8) + Text(800, "Distance") + Text(801, "25 per sec")
        + Text(810, "cm") + Value(802, 27) + Value(804, 3) + Samples(806, {0.0, 0.04, 0.08})
        + Samples(807, {12.5, 13.0, 13.25});
}

} // namespace

class OlderFileImportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void aSmallOlderFileBecomesRunsSeriesAGraphAndNotes()
    {
        WorkspaceFixture f;
        f.AddFilledRun(1, 10);
        const QByteArray content = Header() + Text(1, "Velmo data") + Container(1002) + Container(10)
            + Container(8) + Text(800, "Light") + Value(813, 6) + Samples(806, {0.0, 1.0}) + Samples(807, {5.0, 6.0})
            + Record(808, 99, QByteArray(8, '\0')) + Record(1500, 3, "xyz") + PendulumRun()
            + Text(1008, "Swing from 20 cm.") + Value(1009, 1);
        const QString path = f.Path("lab.vmo");
        QVERIFY(Write(path, content));
        f.ask().fileNames << path;
        f.wm().OnOpen();

        QVERIFY2(f.ask().messages.isEmpty(), qPrintable(f.ask().texts().join('\n')));
        // Keys in file order: run 0, its series 1, run 2, its series 3.
        QCOMPARE(f.store().GetNumDataFolders(), 2);
        QCOMPARE(f.store().GetNumDataBranches(), 2);
        QCOMPARE(f.store().GetDataFolder(0)->Name(), QStringLiteral("Run 1"));
        CDataFolder* pendulum = f.store().GetDataFolder(2);
        QVERIFY(pendulum);
        QCOMPARE(pendulum->Name(), QStringLiteral("Pendulum"));
        QCOMPARE(pendulum->BranchKeys().GetRange(0), QVector<int> {3});
        const CDataBranch* light = f.store().GetDataBranch(1);
        QCOMPARE(light->RateCode(), 6);
        QCOMPARE(light->SampleInterval(), 1.0);
        const CDataBranch* distance = f.store().GetDataBranch(3);
        QVERIFY(distance);
        QCOMPARE(distance->OwnerKey(), 2);
        QCOMPARE(distance->Name(), QStringLiteral("Distance"));
        QCOMPARE(distance->Unit(), QStringLiteral("cm"));
        QCOMPARE(int(distance->UnitPrefix()), 3);
        QCOMPARE(distance->SensorId(), 27);
        QCOMPARE(distance->Kind(), -1);
        QCOMPARE(distance->SampleInterval(), 0.04);
        QCOMPARE(distance->RateCode(), 8);
        QVector<double> x;
        QVector<double> y;
        distance->CopySamples(0, -1, &x, &y);
        // The file's times 0, 0.04 and 0.08 s: samples 0, 1 and 2 of 0.04 s.
        QCOMPARE(x, (QVector<double> {0.0, 1.0, 2.0}));
        QCOMPARE(y, (QVector<double> {12.5, 13.0, 13.25}));
        QCOMPARE(f.store().NextKey(), 4);

        // Only the last run is plotted; both are in the history.
        QCOMPARE(GraphWindows(f.wm()), 1);
        QCOMPARE(GraphPlots(f.wm()), QList<int> {3});
        QVERIFY(f.wm().GetLastGraphWindow()->isVisible());
        QCOMPARE(NotesText(f), QStringLiteral("Swing from 20 cm."));
        QCOMPARE(f.ChildKeys(-1).size(), 2);

        // Saved, it goes beside the older file.
        QCOMPARE(f.saver().FileName(), f.Path("lab.pvw"));
        QCOMPARE(f.shell.window->windowTitle(), QStringLiteral("Velmo-lab"));
        QVERIFY(!f.wm().hasDataToSave());
    }

    // A graph draws every plot on the time base of its first: the last run's
    // series of each sample interval get a graph of their own, side by side
    // where there is room, else one behind the other with every title in
    // sight; a series without X values counts its samples, as a run's series do.
    void eachSampleIntervalIsPlottedOnItsOwnTimeBase_data()
    {
        QTest::addColumn<QSize>("window"); // the main window's size; none: as it opens
        QTest::addColumn<bool>("tiled");
        QTest::newRow("room for all") << QSize(1600, 1000) << true;
        QTest::newRow("a small window") << QSize() << false;
    }
    void eachSampleIntervalIsPlottedOnItsOwnTimeBase()
    {
        QFETCH(QSize, window);
        QFETCH(bool, tiled);
        WorkspaceFixture f;
        if (window.isValid()) {
            f.shell.window->setWindowState(Qt::WindowNoState);
            f.shell.window->resize(window);
            // Two graphs side by side right of the history's column, two high.
            QTRY_VERIFY(f.wm().width() >= CWindowsManager::ColumnWidth + 2 * 500 && f.wm().height() >= 2 * 300);
        }
        const QVector<double> eight {3, 1, 4, 1, 5, 9, 2, 6};
        const QByteArray content = Header() + Container(10) + Container(8) + Text(800, "Swing") + Text(801, "2 per sec")
            + Samples(807, eight) + Container(8) + Text(800, "Sound") + Text(801, "1,000 per sec")
            + Samples(806, {0, 1, 2, 3, 4, 5, 6, 7}) + Samples(807, eight) + Container(8) + Text(800, "Angle")
            + Text(801, "2 per sec") + Samples(807, eight) + Container(8) + Text(800, "Counts") + Samples(807, {1, 2});
        const QString path = f.Path("mixed.vmo");
        QVERIFY(Write(path, content));
        QCOMPARE(f.wm().openFile(path), int(CWorkspaceLoader::Loaded));
        QVERIFY2(f.ask().messages.isEmpty(), qPrintable(f.ask().texts().join('\n')));

        // Run 0 holds the series 1 to 4: three graphs, in the order of their
        // first series.
        QList<CGraphWindow*> graphs;
        QList<QList<int>> plotted;
        for (QMdiSubWindow* sub : f.wm().subWindowList(QMdiArea::CreationOrder)) {
            if (auto* graph = dynamic_cast<CGraphWindow*>(sub)) {
                QList<int> keys;
                graph->GetPlotKeys(&keys);
                plotted << keys;
                graphs << graph;
                QVERIFY(graph->isVisible());
            }
        }
        QCOMPARE(plotted, (QList<QList<int>> {{1, 3}, {2}, {4}}));
        QCOMPARE(f.store().GetDataBranch(1)->SampleInterval(), 0.5);
        QCOMPARE(f.store().GetDataBranch(2)->SampleInterval(), 0.001);
        QCOMPARE(f.store().GetDataBranch(4)->RateCode(), int(UiRateManual));
        // Each over the ones before it, and whole, or its title uncovered.
        QList<CGraphWindow*> stacked;
        for (QMdiSubWindow* sub : f.wm().subWindowList(QMdiArea::StackingOrder))
            if (auto* graph = dynamic_cast<CGraphWindow*>(sub))
                stacked << graph;
        QCOMPARE(stacked, graphs);
        QCOMPARE(f.wm().activeSubWindow(), graphs.last());
        for (int i = 0; i < graphs.size(); ++i) {
            QRect shown = graphs[i]->geometry();
            if (!tiled)
                shown.setHeight(graphs[i]->GetTitleBarHeight());
            for (int j = i + 1; j < graphs.size(); ++j)
                QVERIFY2(!shown.intersects(graphs[j]->geometry()),
                    qPrintable(QStringLiteral("graphs %1 and %2").arg(i).arg(j)));
        }

        QVector<double> x;
        QVector<double> y;
        f.store().GetDataBranch(1)->CopySamples(0, -1, &x, &y);
        QCOMPARE(x, (QVector<double> {0, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(y, eight);
    }

    // The older product kept X as sample numbers or as times, and its files do
    // not say which: what the values step by tells, and each series is stored
    // with its sample numbers and drawn at its own times.
    void xHeldAsTimesOrAsSampleNumbersIsDrawnAtItsTimes_data()
    {
        QTest::addColumn<QByteArray>("rate"); // the rate text
        QTest::addColumn<QVector<double>>("x"); // as the file holds it
        QTest::addColumn<QVector<double>>("numbers"); // as the store holds it
        QTest::addColumn<double>("lastTime"); // seconds
        QVector<double> halves;
        QVector<double> ms;
        QVector<double> eight;
        for (int i = 0; i < 8; ++i) {
            halves << 0.5 * i;
            ms << 0.001 * i;
            eight << i;
        }
        QTest::newRow("times at 0.5 s") << QByteArray("2 per sec") << halves << eight << 3.5;
        QTest::newRow("sample numbers at 0.5 s") << QByteArray("2 per sec") << eight << eight << 3.5;
        QTest::newRow("times at 1 ms") << QByteArray("1,000 per sec") << ms << eight << 0.007;
        QTest::newRow("sample numbers at 1 ms") << QByteArray("1,000 per sec") << eight << eight << 0.007;
        // Whole numbers both ways: the step tells them apart.
        const QVector<double> tens {0, 10, 20, 30, 40, 50, 60, 70};
        QTest::newRow("times at 10 s") << QByteArray("every 10 sec") << tens << eight << 70.0;
        QTest::newRow("sample numbers at 10 s") << QByteArray("every 10 sec") << eight << eight << 70.0;
        // Times kept as sums of single-precision steps, with a sample missing.
        QVector<double> summed;
        float t = 0.0f;
        for (int i = 0; i < 9; ++i, t += 0.1f)
            if (i != 4)
                summed << double(t);
        QTest::newRow("summed times with a gap at 0.1 s")
            << QByteArray("10 per sec") << summed << QVector<double> {0, 1, 2, 3, 5, 6, 7, 8} << 0.8;
        // By hand: the X entered, whatever they are.
        const QVector<double> entered {0, 0.5, 2.5, 3, 4, 4.5, 6, 10};
        QTest::newRow("sampled by hand") << QByteArray("Manual") << entered << entered << 10.0;
    }
    void xHeldAsTimesOrAsSampleNumbersIsDrawnAtItsTimes()
    {
        QFETCH(QByteArray, rate);
        QFETCH(QVector<double>, x);
        QFETCH(QVector<double>, numbers);
        QFETCH(double, lastTime);
        WorkspaceFixture f;
        const QVector<double> y {3, 1, 4, 1, 5, 9, 2, 6};
        const QByteArray content = Header() + Container(10) + Container(8) + Text(800, "Swing") + Text(801, rate)
            + Samples(806, x) + Samples(807, y);
        const QString path = f.Path("times.vmo");
        QVERIFY(Write(path, content));
        QCOMPARE(f.wm().openFile(path), int(CWorkspaceLoader::Loaded));
        QVERIFY2(f.ask().messages.isEmpty(), qPrintable(f.ask().texts().join('\n')));

        const CDataBranch* series = f.store().GetDataBranch(1);
        QVERIFY(series);
        QVector<double> storedX;
        QVector<double> storedY;
        series->CopySamples(0, -1, &storedX, &storedY);
        QCOMPARE(storedX, numbers);
        QCOMPARE(storedY, y);
        // The graph's time axis ends at the last sample's time.
        auto* graph = dynamic_cast<CGraphWindow*>(f.wm().GetLastGraphWindow());
        QVERIFY(graph);
        const double interval = series->RateCode() == UiRateManual ? 1.0 : series->SampleInterval();
        QVERIFY2(qAbs(graph->Model().XMax() * interval - lastTime) < 1e-6 * lastTime,
            qPrintable(QStringLiteral("%1 s").arg(graph->Model().XMax() * interval)));
    }

    // Each series has the rate its file gives it, or none when the file gives
    // none, whatever the set-up says today; saved and opened again, it keeps it.
    void importedSeriesKeepTheirRatesThroughASave()
    {
        WorkspaceFixture f;
        {
            CSetupInfo::Locker lock(&f.wm().SetupInfo());
            f.wm().SetupInfo().SetRateCode(UiRate1000PerSecond);
        }
        const QByteArray content = Header() + Container(10) + Container(8) + Text(800, "Force") + Value(813, 10)
            + Samples(807, {1.0, 2.0}) + Container(8) + Text(800, "Light") + Text(801, "25 per sec")
            + Samples(807, {3.0, 4.0}) + Container(8) + Text(800, "Counts") + Samples(807, {5.0, 6.0});
        const QString path = f.Path("rates.vmo");
        QVERIFY(Write(path, content));
        f.ask().fileNames << path;
        f.wm().OnOpen();
        QVERIFY2(f.ask().messages.isEmpty(), qPrintable(f.ask().texts().join('\n')));
        const QList<int> expected {int(UiRate100PerSecond), int(UiRate25PerSecond), int(UiRateManual)};
        auto codes = [&f] {
            QList<int> found;
            for (const CDataBranch* series : f.store().AllBranches())
                found << series->RateCode();
            return found;
        };
        QCOMPARE(codes(), expected);

        QCOMPARE(f.wm().OnSave(), 0);
        f.wm().OnNew();
        QCOMPARE(f.store().GetNumDataBranches(), 0);
        f.ask().fileNames << f.Path("rates.pvw");
        f.wm().OnOpen();
        QVERIFY2(f.ask().messages.isEmpty(), qPrintable(f.ask().texts().join('\n')));
        QCOMPARE(codes(), expected);
    }

    void aHeaderAloneImportsNothingAndSucceeds()
    {
        WorkspaceFixture f;
        f.AddFilledRun(1, 10);
        const QString path = f.Path("empty.vmo");
        QVERIFY(Write(path, Header()));
        QCOMPARE(f.wm().openFile(path), int(CWorkspaceLoader::Loaded));
        QVERIFY(f.ask().messages.isEmpty());
        QCOMPARE(f.store().GetNumDataFolders(), 0);
        QCOMPARE(GraphWindows(f.wm()), 0);
        QVERIFY(f.NotesWindows().isEmpty());
    }

    // Each refused file: the open workspace stays as it was, and the user is told why.
    void aRefusedFileLeavesTheWorkspaceAsItWas_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("said");
        QTest::newRow("version 5") << Header(5) + PendulumRun()
                                   << "Sorry, this file is not supported by your version of Velmo.";
        QTest::newRow("version 3") << Header(3) + PendulumRun() << "Sorry, this file is not supported";
        QTest::newRow("empty") << QByteArray() << "The file is empty.";
        QTest::newRow("another first word") << Short(1) + Int(0) + Short(4) << "not a data file of the older";
        QTest::newRow("a workspace file named .vmo") << Header().left(0) + WorkspaceBytes::Header()
                                                      << "Sorry, this file is not supported";
        QTest::newRow("L = -6") << Header() + PendulumRun() + Record(900, -6) << "does not move on (-6)";
        QTest::newRow("L far below -6") << Header() + Container(10) + Record(1, -100000) << "does not move on";
        QTest::newRow("L wrapping past 2^31") << Header() + Record(900, qint32(0x80000000)) << "does not move on";
    }
    void aRefusedFileLeavesTheWorkspaceAsItWas()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, said);
        WorkspaceFixture f;
        f.AddFilledRun(2, 10);
        f.wm().ShowNotesWindowWithText("Before");
        f.wm().onNoMoredataToSave();
        const QString held = f.StoreText();
        const QString path = f.Path("refused.vmo");
        QVERIFY(Write(path, content));
        f.ask().fileNames << path;
        f.wm().OnOpen();

        QCOMPARE(f.StoreText(), held);
        QCOMPARE(NotesText(f), QStringLiteral("Before"));
        QCOMPARE(f.ask().texts().size(), 1);
        const QString text = f.ask().texts().first();
        QVERIFY2(text.contains("was not imported") && text.contains(said), qPrintable(text));
        QVERIFY(f.loader().FileName().isEmpty());
        QCOMPARE(f.shell.window->windowTitle(), QStringLiteral("Velmo"));
    }

    void aFileBeyondTheSizeLimitIsRefusedUnread()
    {
        WorkspaceFixture f;
        f.AddFilledRun(1, 10);
        const QString held = f.StoreText();
        const QString path = f.Path("huge.vmo");
        {
            // Sparse: it takes no room on the disk.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(Header()) == 8);
            QVERIFY(file.resize(CWorkspaceLoader::MaxOlderFileBytes + 1));
        }
        std::size_t largest = 0;
        int result = 0;
        {
            AllocationProbe probe;
            result = f.wm().openFile(path);
            largest = probe.Largest();
        }
        QCOMPARE(result, int(CWorkspaceLoader::NoFile));
        QVERIFY2(largest < 1024 * 1024, qPrintable(QString::number(largest)));
        QCOMPARE(f.StoreText(), held);
        QVERIFY2(f.ask().texts().join('\n').contains("is larger than 512 MB"), qPrintable(f.ask().texts().join('\n')));
    }

    // Files that claim what they do not hold, or put records where nothing
    // can take them: the import ends at once, keeps what it could read, says
    // so, and takes no memory beyond the file's size.
    void hostileFilesEndWithoutAHangOrALargeAllocation_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("series");
        QTest::addColumn<QString>("said");
        QTest::newRow("a count of 0x7FFFFFFF with no data")
            << Header() + Container(10) + Container(8) + Samples(807, {}, 0x7FFFFFFF) << -4 << 1 << 1
            << "fewer values than the file claims";
        QTest::newRow("a count beyond the values present")
            << Header() + Container(10) + Container(8) + Samples(806, {1, 2}, 1000) + Samples(807, {3, 4}) << -4
            << 1 << 1 << "fewer values than the file claims";
        QTest::newRow("L = -6") << Header() + Container(10) + Record(2000, -6) << -1 << 0 << 0 << "does not move on";
        QTest::newRow("a series before any run")
            << Header() + Container(8) + Text(800, "Lost") + Samples(807, {1, 2}) + Container(10) << -4 << 1 << 0
            << "A series outside any run was passed over.";
        QTest::newRow("a value record before any series")
            << Header() + Container(10) + Text(800, "Lost") + Samples(807, {1, 2}) + Value(813, 7) << -4 << 1 << 0
            << "Values outside any series were passed over.";
        QTest::newRow("a text claiming 2 GB")
            << Header() + Container(10) + Container(8) + Record(800, 0x7FFFFFFF, Int(0) + "Volt") << 0 << 1 << 1
            << "";
        QTest::newRow("X and Y of different lengths")
            << Header() + Container(10) + Container(8) + Samples(806, {1, 2, 3}) + Samples(807, {4}) << -4 << 1 << 1
            << "more X than Y values";
    }
    void hostileFilesEndWithoutAHangOrALargeAllocation()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        QFETCH(int, runs);
        QFETCH(int, series);
        QFETCH(QString, said);

        // The reader alone: nothing it takes outgrows twice the file (above a
        // few hundred bytes for the record's own structures).
        std::size_t largest = 0;
        {
            COlderFile older;
            AllocationProbe probe;
            CWorkspaceLoader::ReadOlderFile(content, older);
            largest = probe.Largest();
        }
        QVERIFY2(largest <= std::size_t(qMax(2 * content.size(), 512)), qPrintable(QString::number(largest)));

        // The whole import through the window manager.
        WorkspaceFixture f;
        f.AddFilledRun(1, 10);
        const QString path = f.Path("hostile.vmo");
        QVERIFY(Write(path, content));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(f.wm().openFile(path), result);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        if (result != CWorkspaceLoader::NoFile) {
            QCOMPARE(f.store().GetNumDataFolders(), runs);
            QCOMPARE(f.store().GetNumDataBranches(), series);
        }
        const QString text = f.ask().texts().join('\n');
        if (said.isEmpty())
            QVERIFY2(text.isEmpty(), qPrintable(text));
        else
            QVERIFY2(text.contains(said), qPrintable(text));
    }

    void runsAndSeriesPerFileAreCapped()
    {
        QByteArray manyRuns = Header();
        for (int i = 0; i <= CWorkspaceLoader::MaxOlderRuns; ++i)
            manyRuns += Container(10) + Container(8);
        COlderFile runs;
        QCOMPARE(CWorkspaceLoader::ReadOlderFile(manyRuns, runs), 0);
        QCOMPARE(runs.runs.size(), CWorkspaceLoader::MaxOlderRuns);
        // The series after the last run taken have no run to join.
        QCOMPARE(runs.damage.join('\n'), QStringLiteral("The file holds more than 2000 runs; only the first 2000 were "
                                                        "imported.\nA series outside any run was passed over."));

        QByteArray manySeries = Header() + Container(10);
        for (int i = 0; i <= CWorkspaceLoader::MaxOlderSeries; ++i)
            manySeries += Container(8) + Text(800, "S");
        COlderFile series;
        QCOMPARE(CWorkspaceLoader::ReadOlderFile(manySeries, series), 0);
        QCOMPARE(series.runs.first().series.size(), CWorkspaceLoader::MaxOlderSeries);
        QCOMPARE(series.damage.size(), 2);
        QVERIFY(series.damage.first().contains("more than 4000 series"));
    }

    // The reading rules of single records, on the plain record the reader fills.
    void recordsAreReadAsTheirLayoutSays_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("interval");
        QTest::addColumn<int>("rateCode");
        QTest::addColumn<int>("values");
        const QByteArray run = Container(10) + Container(8);
        QTest::newRow("a rate code after a rate text wins")
            << run + Text(801, "50 per sec") + Value(813, 4) << "" << 60.0 << 4 << 0;
        QTest::newRow("a rate text after a rate code wins")
            << run + Value(813, 4) + Text(801, "50 per sec") << "" << 0.02 << 9 << 0;
        QTest::newRow("L = 4: an empty text") << run + Record(800, 4, Int(0)) + Text(810, "V") << "" << -1.0 << -1 << 0;
        QTest::newRow("a zero byte ends a text")
            << run + Text(800, QByteArray("Temp\0rest", 9)) << "Temp" << -1.0 << -1 << 0;
        QTest::newRow("UTF-8 text") << run + Text(800, "Température") << "Température" << -1.0 << -1 << 0;
        QTest::newRow("count 0: 16 bytes on")
            << run + Samples(807, {}, 0) + Text(800, "After") << "After" << -1.0 << -1 << 0;
        QTest::newRow("no array start: 6 bytes on")
            << run + Short(807) + Int(0) + Short(999) + Int(0) + Text(800, "After") << "After" << -1.0 << -1 << 0;
        QTest::newRow("another tag: stepped over by its length")
            << run + Record(4242, 5, "abcde") + Text(800, "After") << "After" << -1.0 << -1 << 0;
        QTest::newRow("812 moves on 7 bytes") << run + Record(812, 1000, "z") + Text(800, "After") << "After" << -1.0
                                              << -1 << 0;
        QTest::newRow("a run name before any run is ignored")
            << Text(11, "Nobody") + run + Samples(807, {1, 2, 3}) << "" << -1.0 << -1 << 3;
    }
    void recordsAreReadAsTheirLayoutSays()
    {
        QFETCH(QByteArray, records);
        QFETCH(QString, name);
        QFETCH(double, interval);
        QFETCH(int, rateCode);
        QFETCH(int, values);
        COlderFile file;
        QCOMPARE(CWorkspaceLoader::ReadOlderFile(Header() + records, file), 0);
        QCOMPARE(file.damage, QStringList());
        QCOMPARE(file.runs.size(), 1);
        QVERIFY(!file.runs.first().named);
        QCOMPARE(file.runs.first().series.size(), 1);
        const COlderSeries& series = file.runs.first().series.first();
        QCOMPARE(series.name, name);
        QCOMPARE(series.interval, interval);
        QCOMPARE(series.hasRateCode ? series.rateCode : -1, rateCode);
        QCOMPARE(series.y.size(), values);
    }

    // The older table's rows, then texts it read wrongly.
    void rateTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("interval");
        QTest::addColumn<int>("rateCode");
        QTest::newRow("1 hour") << "1 hour" << 3600.0 << 1;
        QTest::newRow("30 min") << "30 min" << 1800.0 << 2;
        QTest::newRow("10 min") << "10 min" << 600.0 << 3;
        QTest::newRow("1 min, without sec") << "1 min" << 60.0 << 4;
        QTest::newRow("100,000 per sec") << "100,000 per sec" << 0.00001 << 14;
        QTest::newRow("10,000 per sec") << "10,000 per sec" << 0.0001 << 13;
        QTest::newRow("1,000 per sec") << "1,000 per sec" << 0.001 << 12;
        QTest::newRow("500 per sec, not 50") << "500 per sec" << 0.002 << 11;
        QTest::newRow("100 per sec") << "100 per sec" << 0.01 << 10;
        QTest::newRow("50 per sec") << "50 per sec" << 0.02 << 9;
        QTest::newRow("25 per sec") << "25 per sec" << 0.04 << 8;
        QTest::newRow("10 per sec") << "10 per sec" << 0.1 << 7;
        QTest::newRow("1 per sec") << "1 per sec" << 1.0 << 6;
        QTest::newRow("10 samples: no rate") << "10 samples" << 1.0 << 0;
        QTest::newRow("manual") << "Manual" << 1.0 << 0;
        // Mended: the number and the unit, never code 0 for a rate.
        QTest::newRow("250 per sec") << "250 per sec" << 0.004 << 84;
        QTest::newRow("2 per sec") << "2 per sec" << 0.5 << 6;
        QTest::newRow("every 10 sec") << "every 10 sec" << 10.0 << 5;
        QTest::newRow("every 5 min") << "every 5 min" << 300.0 << 70;
        QTest::newRow("20 per second") << "20 per second" << 0.05 << 75;
    }
    void rateTexts()
    {
        QFETCH(QString, text);
        QFETCH(double, interval);
        QFETCH(int, rateCode);
        const COlderRate rate = CWorkspaceLoader::FixVelmoRateCode(text);
        QVERIFY2(qAbs(rate.interval - interval) <= interval * 1e-12, qPrintable(QString::number(rate.interval, 'g', 17)));
        QCOMPARE(rate.rateCode, rateCode);
    }

    // The readers of versions 1 and 2, which the import does not call.
    void theEarlierVersionsReadersReadTheirRecordShapes()
    {
        const QByteArray samples = Short(1000) + Int(0) + Int(2) + Short(1001) + Int(0) + Double(1.5) + Double(2.5);
        const QByteArray second = Header(2) + Short(10) + Short(8) + Short(800) + Int(5) + "Force" + Short(810)
            + Int(1) + "N" + Short(804) + QByteArray("\0\0\0\x02", 4) + Short(813) + Int(9) + Short(807) + samples
            + Short(1008) + Int(4) + "Note";
        COlderFile v2;
        QCOMPARE(CWorkspaceLoader::loadVmoFileVersion_2(second, 8, v2), 0);
        QCOMPARE(v2.runs.size(), 1);
        const COlderSeries& force = v2.runs.first().series.first();
        QCOMPARE(force.name, QStringLiteral("Force"));
        QCOMPARE(force.unit, QStringLiteral("N"));
        QCOMPARE(int(force.unitPrefix), 2);
        QCOMPARE(force.rateCode, 9);
        QCOMPARE(force.y, (QVector<double> {1.5, 2.5}));
        QCOMPARE(v2.notes, QStringLiteral("Note"));

        const auto big = [](int value) { return QByteArray(1, char(value >> 8)) + QByteArray(1, char(value & 0xFF)); };
        const QByteArray first = Header(1) + big(10) + big(8) + big(800) + "u" + big(5) + "Force" + big(807) + samples;
        COlderFile v1;
        QCOMPARE(CWorkspaceLoader::loadVmoFileVersion_1(first, 8, v1), 0);
        QCOMPARE(v1.runs.first().series.first().name, QStringLiteral("Force"));
        QCOMPARE(v1.runs.first().series.first().y.size(), 2);
        COlderFile refused;
        QCOMPARE(CWorkspaceLoader::loadVmoFileVersion_1(Header(1) + big(800) + "x" + big(1) + "F", 8, refused), -1);
        QVERIFY(refused.error.contains("cannot be opened"));
    }
};

QTEST_MAIN(OlderFileImportTest)
#include "tst_older_file_import.moc"
