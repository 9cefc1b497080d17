// Acquisition into the run data: opening live, download and timing runs, and
// storing frames that a logger delivers from its own thread while the GUI thread
// reads, crops and deletes the same data.
#include "TestMetaType.h"
#include "AcquisitionDoubles.h"
#include "HubSpy.h"
#include "TestStore.h"

#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "core/Utilities.h"
#include "sensors/SensorInfo.h"
#include "sensors/SensorsCalibration.h"

#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Surface temperature: a thermistor filtered at 5 Hz, in °C and °F.
constexpr int Thermistor = 101;

double g(float gain)
{
    return static_cast<double>(gain);
}

// Runs f on a thread of its own, as the logger's process-data thread would.
void OnDataThread(const std::function<void()>& f)
{
    std::unique_ptr<QThread> thread(QThread::create(f));
    thread->start();
    thread->wait();
}

QVector<double> Ys(const CDataBranch* b)
{
    QVector<double> x, y;
    b->CopySamples(0, -1, &x, &y);
    return y;
}

QVector<double> Xs(const CDataBranch* b)
{
    QVector<double> x, y;
    b->CopySamples(0, -1, &x, &y);
    return x;
}

} // namespace

VELMO_TEST_METATYPE(CLedRequest)

class AcquisitionTest : public QObject
{
    Q_OBJECT

private:
    CSensorInfo m_Catalogue;
    CSensorsCalibration m_Calibration;
    std::unique_ptr<CTestStoreHost> m_Logic;
    std::unique_ptr<CSetupInfo> m_Setup;
    std::unique_ptr<CDataManager> m_Store;
    std::unique_ptr<CPradovalSignals> m_Hub;
    CTestLogger m_Logger;
    int m_StartedRunOnGui = 0;
    int m_AskXOnGui = 0;

    void SetSensors(const QList<QPair<int, int>>& slotsAndActive)
    {
        SetSetupSensors(*m_Setup, m_Catalogue, slotsAndActive);
        m_Logger.activeList.clear();
        for (int i = 0; i < slotsAndActive.size(); ++i)
            if (slotsAndActive[i].second)
                m_Logger.activeList.append(static_cast<unsigned char>(i));
    }

    // What the logger layer does before a run's first frame.
    void ClearRunState()
    {
        m_Store->Recorder().InitBeforRun(&m_Logger);
        m_Logger.runState.runStarted = 0;
        std::fill(std::begin(m_Logger.runState.inputPosition), std::end(m_Logger.runState.inputPosition), 0);
        for (auto& row : m_Logger.runState.positionTable)
            std::fill(std::begin(row), std::end(row), 0);
    }

    void Open(unsigned char mode)
    {
        OnDataThread([&] { m_Store->CreateDataEntries(&m_Logger, mode); });
        ClearRunState();
    }

    // One frame per entry, from the data thread, inputs in active-list order.
    void Frames(const QVector<QVector<double>>& frames, bool download = false)
    {
        OnDataThread([&] {
            for (QVector<double> frame : frames) {
                QVector<unsigned char> positions = m_Logger.activeList;
                m_Store->ConvertAndStore(
                    &m_Logger, frame.data(), frame.size(), download ? nullptr : positions.data(), true, download);
            }
        });
    }

    // The frames as one packet, from the data thread, inputs in active-list order.
    void Packet(const QVector<QVector<double>>& frames)
    {
        OnDataThread([&] {
            QVector<double> values;
            for (const QVector<double>& frame : frames)
                values += frame;
            const QVector<unsigned char> positions = m_Logger.activeList;
            m_Store->Recorder().ConvertAndStorePacket(&m_Logger, values.constData(), frames.size(),
                frames.isEmpty() ? 0 : frames.first().size(), positions.constData(), false);
        });
    }

    CDataFolder* Run() const { return m_Store->GetLastDataFolder(); }

    // A live run of the set-up's sensors at `perSecond` samples a second: frame k
    // holds reading(k, input) for each input, handed on in packets of 1000 frames.
    void RunAt(double perSecond, int frames, const std::function<double(int, int)>& reading)
    {
        m_Setup->SetRateCode(10);
        m_Logger.interval = ExperimentInterval {1.0 / perSecond, 1000.0 / perSecond, 0};
        Open(DataEntryLive);
        const int inputs = m_Logger.activeList.size();
        for (int first = 0; first < frames; first += 1000) {
            QVector<QVector<double>> packet;
            for (int k = first; k < std::min(frames, first + 1000); ++k) {
                QVector<double> frame;
                for (int i = 0; i < inputs; ++i)
                    frame << reading(k, i);
                packet << frame;
            }
            Packet(packet);
        }
    }

    CDataBranch* SeriesAt(int index) const
    {
        CDataFolder* run = Run();
        return run ? m_Store->GetDataBranch(run->BranchKeys().GetAt(index)) : nullptr;
    }

private slots:
    void initTestCase() { m_Catalogue.LoadSensorInfo(); }

    void init()
    {
        m_Calibration.RestoreDefaults();
        m_Logic.reset(new CTestStoreHost);
        m_Setup.reset(new CSetupInfo);
        m_Hub.reset(new CPradovalSignals);
        m_Store.reset(new CDataManager(CRunDataParts {m_Catalogue, m_Calibration, *m_Setup, *m_Hub}, *m_Logic));
        m_StartedRunOnGui = 0;
        m_AskXOnGui = 0;
        // Receivers on the GUI thread: the notices reach them queued.
        connect(m_Hub.get(), &CPradovalSignals::LoggerStartedRun, this, [this] {
            QCOMPARE(QThread::currentThread(), qApp->thread());
            ++m_StartedRunOnGui;
        });
        connect(m_Hub.get(), &CPradovalSignals::UserAskXvalue, this, [this] { ++m_AskXOnGui; });

        m_Logger.type = LoggerTypeSondrel;
        m_Logger.autoDetect = true;
        m_Logger.running = true;
        m_Logger.interval = ExperimentInterval {0.01, 10.0, 0};
        m_Logger.intervalOf = nullptr;
        m_Logger.loggerSensors.clear();
        m_Logger.zeroOf = [this](int, int slot) { return double(m_Catalogue.Slot(slot)->m_ZeroOffset); };
        m_Logger.runState = LoggerRunState();
        m_Logger.experimentType = 1;
    }

    void cleanup()
    {
        // Notices still queued for this test are delivered to it, not to the next.
        QCoreApplication::sendPostedEvents();
        // The hub's receivers of a test go with it; the store goes first.
        m_Store.reset();
        m_Hub.reset();
    }

    void liveRunOfTwoSensorsFillsItsSeries()
    {
        m_Setup->SetRateCode(10);
        SetSensors({{1, 0b1}, {14, 0b11}});
        Open(DataEntryLive);

        CDataFolder* run = Run();
        QVERIFY(run);
        QCOMPARE(run->Name(), QStringLiteral("Run 1"));
        QCOMPARE(run->GetNumberBranches(), 3);
        QCOMPARE(m_Logger.lastIntervalRequest, qMakePair(short(10), short(2)));
        QCOMPARE(m_Store->Recorder().Conversion().RunInterval().seconds, 0.01);
        struct Expected {
            int slot, listIndex, measurement;
            const char* name;
            QString unit;
        } expected[] = {{1, 0, 0, "Voltage", "V"}, {14, 1, 0, "Temperature", "°C"}, {14, 1, 1, "Temperature", "°F"}};
        for (int i = 0; i < 3; ++i) {
            CDataBranch* s = SeriesAt(i);
            QVERIFY(s);
            QCOMPARE(s->Kind(), expected[i].slot);
            QCOMPARE(s->SensorListIndex(), expected[i].listIndex);
            QCOMPARE(s->MeasurementIndex(), expected[i].measurement);
            QCOMPARE(s->Name(), QString(expected[i].name));
            QCOMPARE(s->Unit(), expected[i].unit);
            QCOMPARE(s->OwnerKey(), run->Key());
            QCOMPARE(s->SampleInterval(), 0.01);
            QCOMPARE(s->RateCode(), 10);
        }
        QTRY_COMPARE(m_StartedRunOnGui, 1);

        Frames({{3048.0, 1624.0}, {2048.0, 624.0}, {1048.0, 1124.0}});
        const double volt = g(0.012211f);
        const double degree = g(0.04f);
        QCOMPARE(Xs(SeriesAt(0)), QVector<double>({0, 1, 2}));
        QCOMPARE(Ys(SeriesAt(0)), QVector<double>({volt * 1000, 0.0, -volt * 1000}));
        QCOMPARE(Ys(SeriesAt(1)), QVector<double>({degree * 1000, 0.0, degree * 500}));
        const QVector<double> fahrenheit = Ys(SeriesAt(2));
        QCOMPARE(fahrenheit.size(), 3);
        QVERIFY(std::fabs(fahrenheit[1] - 32.0) < 1e-12);
        QCOMPARE(m_Logic->onlineCalls.load(), 3);
        QCOMPARE(m_Logger.runState.frameCount, 3);
        QCOMPARE(m_Logger.runState.inputPosition[1], 3);
    }

    void aPacketIsStoredAsItsFramesWouldBeOneByOne_data()
    {
        QTest::addColumn<int>("lostBefore"); // frames lost ahead of the second packet
        QTest::newRow("packets in sequence") << 0;
        QTest::newRow("a lost packet ahead of the second") << 5;
    }

    void aPacketIsStoredAsItsFramesWouldBeOneByOne()
    {
        QFETCH(int, lostBefore);
        const QVector<QVector<double>> first {{3048.0, 1624.0}, {2048.0, 624.0}, {1048.0, 1124.0}};
        const QVector<QVector<double>> second {{2548.0, 1000.0}, {2148.0, 800.0}};
        m_Setup->SetRateCode(10);
        SetSensors({{1, 0b1}, {14, 0b11}});

        // One frame at a time...
        Open(DataEntryLive);
        Frames(first);
        m_Logger.runState.framesLost = lostBefore;
        Frames(second);
        QVector<QVector<double>> byFrame[2];
        for (int i = 0; i < 3; ++i)
            byFrame[0] << Xs(SeriesAt(i)) << Ys(SeriesAt(i));
        const int onlineByFrame = m_Logic->onlineCalls.exchange(0);

        // ...and the same frames a packet at a time, into a new run.
        Open(DataEntryLive);
        Packet(first);
        m_Logger.runState.framesLost = lostBefore;
        Packet(second);
        for (int i = 0; i < 3; ++i)
            byFrame[1] << Xs(SeriesAt(i)) << Ys(SeriesAt(i));

        QCOMPARE(byFrame[1], byFrame[0]);
        QVector<double> expectedX {0, 1, 2, 3.0 + lostBefore, 4.0 + lostBefore};
        QCOMPARE(byFrame[1][0], expectedX);
        // X stays a first value and a step while no frame is missing.
        QCOMPARE(SeriesAt(0)->HasImplicitX(), lostBefore == 0);
        QCOMPARE(m_Logger.runState.frameCount, 5 + lostBefore);
        // The online functions go over each stored packet once.
        QCOMPARE(onlineByFrame, 5);
        QCOMPARE(m_Logic->onlineCalls.load(), 2);
    }

    void downloadStoresTheLoggersOwnSensors()
    {
        // The live set-up lists no active sensor; the download still stores.
        SetSensors({{1, 0}});
        m_Logger.loggerSensors = {1, 14};
        m_Logger.sampleRateCode = 0x07000010;
        m_Logger.uiRateCodeOf = [](int rate) { return rate == 0x07000010 ? 7 : -1; };
        m_Logger.intervalOf = [](short code, short n) {
            return code == 7 && n == 2 ? ExperimentInterval {0.5, 500.0, 0} : ExperimentInterval {9.0, 9.0, 1};
        };
        OnLineFunctionsInfo function;
        function.G1SensorIndex = 0;
        function.G1MeasurementIndex = 0;
        m_Store->OnLineFunctions().SetRecord(0, function);
        m_Store->OnLineFunctions().SetCount(1);
        m_Setup->SetManualX(true);
        Open(DataEntryDownload);

        QCOMPARE(Run()->GetNumberBranches(), 2);
        QCOMPARE(SeriesAt(0)->Kind(), 1);
        QCOMPARE(SeriesAt(1)->Kind(), 14);
        QCOMPARE(SeriesAt(1)->MeasurementIndex(), 0);
        QCOMPARE(SeriesAt(1)->SampleInterval(), 0.5);
        // The download's conversions run at the logger's stored rate.
        QCOMPARE(m_Store->Recorder().Conversion().RunInterval().seconds, 0.5);

        Frames({{3048.0, 1624.0}, {2048.0, 1124.0}}, true);
        QCOMPARE(Ys(SeriesAt(0)), QVector<double>({g(0.012211f) * 1000, 0.0}));
        QCOMPARE(Ys(SeriesAt(1)), QVector<double>({g(0.04f) * 1000, g(0.04f) * 500}));
        QCOMPARE(Xs(SeriesAt(1)), QVector<double>({0, 1}));
        QCoreApplication::processEvents();
        QCOMPARE(m_StartedRunOnGui, 0);
        QCOMPARE(m_Store->OnLineFunctions().Record(0).OutputKey, -1);
    }

    void timingRunHasOneNamedSeries_data()
    {
        QTest::addColumn<int>("measurement");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::newRow("time") << 0 << "Time"
                              << "s";
        QTest::newRow("velocity") << 1 << "Velocity"
                                  << "m/s";
        QTest::newRow("acceleration") << 2 << "Acceleration"
                                      << "m/s²";
        QTest::newRow("none chosen") << -1 << ""
                                     << "";
    }

    void timingRunHasOneNamedSeries()
    {
        QFETCH(int, measurement);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        SetSensors({{111, 1}});
        m_Setup->SetTiming(measurement, m_Setup->TimingMethod(), m_Setup->TimingWidth(), m_Setup->TimingDistance());
        m_Setup->SetRateCode(5);
        Open(DataEntryTiming);
        QCOMPARE(Run()->GetNumberBranches(), 1);
        CDataBranch* timing = SeriesAt(0);
        QCOMPARE(timing->Kind(), int(SpecialSensorTimer));
        QCOMPARE(timing->SampleInterval(), 1.0);
        QCOMPARE(timing->RateCode(), 0);
        QCOMPARE(timing->Name(), name);
        QCOMPARE(timing->Unit(), unit);
        QCOMPARE(m_Store->Recorder().Conversion().RunInterval().seconds, 1.0);
        QTRY_COMPARE(m_StartedRunOnGui, 1);
    }

    void hiddenCompanionGetsNoSeriesButFeedsItsSensor()
    {
        // Dissolved oxygen with its temperature companion, then a voltage sensor.
        SetSensors({{134, 1}, {135, 1}, {1, 1}});
        Open(DataEntryLive);
        QCOMPARE(Run()->GetNumberBranches(), 2);
        QCOMPARE(SeriesAt(0)->Kind(), 134);
        QCOMPARE(SeriesAt(1)->Kind(), 1);

        // Frame 0 presets 20 C; the companion then reads 25 C (10 kohm), which the
        // oxygen value of frame 1 uses.
        Frames({{2000.0, 2252.25, 3048.0}, {2000.0, 2252.25, 2048.0}});
        const double base = 2000.0 * 8.26 / 1.932 * 3 / 4095;
        const QVector<double> oxygen = Ys(SeriesAt(0));
        QCOMPARE(oxygen.size(), 2);
        QVERIFY(std::fabs(oxygen[0] - base * 9.093426264761925 / 8.26) < 1e-9);
        QVERIFY(std::fabs(oxygen[1] - base * 8.264365728051704 / 8.26) < 1e-9);
        QCOMPARE(Ys(SeriesAt(1)), QVector<double>({g(0.012211f) * 1000, 0.0}));
    }

    void readingWithoutValueLeavesAGapInItsSeriesOnly()
    {
        // Conductivity has no value at raw 0; the voltage of the same frame is stored.
        SetSensors({{136, 1}, {1, 1}});
        Open(DataEntryLive);
        Frames({{0.0, 3048.0}, {1774.5, 2048.0}});
        QCOMPARE(Xs(SeriesAt(0)), QVector<double>({1}));
        QCOMPARE(Xs(SeriesAt(1)), QVector<double>({0, 1}));
    }

    void lowRateManualModeStoresOnlyRequestedFrames()
    {
        m_Setup->SetLowRateModel(true);
        m_Setup->SetRateCode(0);
        SetSensors({{1, 1}});
        Open(DataEntryLive);
        Frames({{3048.0}, {3048.0}});
        QCOMPARE(Xs(SeriesAt(0)).size(), 0);
        QCOMPARE(m_Logic->onlineCalls.load(), 0);
        QCOMPARE(m_Logger.runState.frameCount, 0);

        m_Store->RequestManualSample();
        Frames({{2548.0}, {2048.0}});
        QCOMPARE(Xs(SeriesAt(0)), QVector<double>({0}));
        QCOMPARE(Ys(SeriesAt(0)), QVector<double>({g(0.012211f) * 500}));
        QCOMPARE(m_Logic->onlineCalls.load(), 1);
        // The request was taken with the frame it let through.
        Frames({{2548.0}});
        QCOMPARE(Xs(SeriesAt(0)).size(), 1);
    }

    void manualXSeriesGetsEnteredValues()
    {
        m_Setup->SetRateCode(0);
        m_Setup->SetManualX(true);
        m_Setup->SetManualXTitle(QStringLiteral("Mass"));
        m_Setup->SetManualXUnit(QStringLiteral("g"));
        SetSensors({{1, 1}});
        Open(DataEntryLive);
        QCOMPARE(Run()->GetNumberBranches(), 2);
        CDataBranch* x = SeriesAt(1);
        QCOMPARE(x->Kind(), int(SpecialSensorManualX));
        QCOMPARE(x->Name(), QStringLiteral("Mass"));
        QCOMPARE(x->Unit(), QStringLiteral("g"));

        m_Setup->SetManualXValue(2.5);
        Frames({{3048.0}});
        m_Setup->SetManualXValue(3.5);
        Frames({{3048.0}});
        QCOMPARE(Xs(x), QVector<double>({0, 1}));
        QCOMPARE(Ys(x), QVector<double>({2.5, 3.5}));
        QCOMPARE(x->ElapsedTimes().GetSize(), 2);
        QCOMPARE(x->ElapsedTimes().GetAt(0), 0.0);
        QVERIFY(x->ElapsedTimes().GetAt(1) >= 0.0 && x->ElapsedTimes().GetAt(1) < 60.0);
        QVERIFY(x->TimeBase().isValid());
        QTRY_COMPARE(m_AskXOnGui, 2);
    }

    void onlineFunctionsAreBoundToTheNewRun()
    {
        m_Setup->SetRateCode(10);
        SetSensors({{1, 1}, {14, 0b11}});
        OnLineFunctionsInfo f;
        f.Name = QStringLiteral("Derivative");
        f.Unit = QStringLiteral("°F/s");
        f.UnitPrefix = 0;
        f.G1SensorIndex = 1;
        f.G1MeasurementIndex = 1;
        OnLineFunctionsInfo h;
        h.G1SensorIndex = 0;
        h.G1MeasurementIndex = 0;
        h.G2SensorIndex = 0;
        h.G2MeasurementIndex = 3; // no such series in the run
        h.SamplesMatched = true;
        m_Store->OnLineFunctions().SetRecord(0, f);
        m_Store->OnLineFunctions().SetRecord(1, h);
        m_Store->OnLineFunctions().SetCount(2);
        Open(DataEntryLive);
        f = m_Store->OnLineFunctions().Record(0);
        h = m_Store->OnLineFunctions().Record(1);

        QCOMPARE(Run()->GetNumberBranches(), 5);
        CDataBranch* out = SeriesAt(3);
        QCOMPARE(out->Kind(), int(SpecialSensorFunction));
        QCOMPARE(out->Name(), QStringLiteral("Derivative"));
        QCOMPARE(out->Unit(), QStringLiteral("°F/s"));
        QCOMPARE(out->MeasurementIndex(), 1);
        QCOMPARE(out->SampleInterval(), 0.01);
        QCOMPARE(f.OutputKey, out->Key());
        QCOMPARE(f.G1Key, SeriesAt(2)->Key());
        QCOMPARE(f.G1Index, 0);
        QCOMPARE(h.G1Key, SeriesAt(0)->Key());
        QCOMPARE(h.G2Key, -1);
        QVERIFY(!h.SamplesMatched);
        QCOMPARE(SeriesAt(4)->MeasurementIndex(), 3); // G2's measurement wins

        // A deleted source or result unbinds the functions that name it, so no
        // calculator ever looks for a series that is gone.
        const int source = f.G1Key;
        m_Store->DeleteDataBranch(source);
        QCOMPARE(m_Store->OnLineFunctions().Record(0).G1Key, -1);
        QCOMPARE(m_Store->OnLineFunctions().Record(0).OutputKey, out->Key());
        m_Store->DeleteDataBranch(out->Key());
        QCOMPARE(m_Store->OnLineFunctions().Record(0).OutputKey, -1);
        QCOMPARE(m_Store->OnLineFunctions().Record(1).G1Key, h.G1Key);
        m_Store->ClearAllData();
        QCOMPARE(m_Store->OnLineFunctions().Record(1).G1Key, -1);
        QCOMPARE(m_Store->OnLineFunctions().Record(1).OutputKey, -1);
    }

    void seriesMadeOrDeletedOnTheGuiDuringARunNeverGetItsSamples()
    {
        SetSensors({{1, 1}, {3, 1}, {9, 1}});
        Open(DataEntryLive);
        const int a = SeriesAt(0)->Key();
        const int b = SeriesAt(1)->Key();
        const int c = SeriesAt(2)->Key();
        Frames({{3048.0, 2048.0, 2248.0}});
        // On the GUI thread, mid-run: the second sensor's series is deleted and the
        // first one is cropped into a new series that joins the run.
        m_Store->DeleteDataBranch(b);
        const int crop = m_Store->CropDataBranch(a, 0, 1);
        QVERIFY(crop >= 0);
        Frames({{2048.0, 2048.0, 2448.0}});
        QCOMPARE(Ys(m_Store->GetDataBranch(a)), QVector<double>({g(0.012211f) * 1000, 0.0}));
        QCOMPARE(Ys(m_Store->GetDataBranch(c)), QVector<double>({g(0.004875f) * 200, g(0.004875f) * 400}));
        QCOMPARE(Ys(m_Store->GetDataBranch(crop)), QVector<double>({g(0.012211f) * 1000}));
        QVERIFY(!m_Store->GetDataBranch(b));
    }

    void guiReadsConsistentSeriesWhileFramesArrive()
    {
        SetSensors({{1, 1}, {14, 0b11}});
        Open(DataEntryLive);
        CDataBranch* voltage = SeriesAt(0);
        const int frames = 100000;
        std::atomic<bool> done {false};
        std::unique_ptr<QThread> data(QThread::create([&] {
            QVector<unsigned char> positions = m_Logger.activeList;
            for (int f = 0; f < frames; ++f) {
                double values[2] = {2048.0 + (f % 100), 1624.0};
                m_Store->ConvertAndStore(&m_Logger, values, 2, positions.data(), true, false);
            }
            done = true;
        }));
        data->start();
        // Meanwhile the GUI thread copies the series and crops it, as windows do.
        int crops = 0;
        while (!done) {
            QVector<double> x, y;
            voltage->CopySamples(0, -1, &x, &y);
            QCOMPARE(x.size(), y.size());
            for (int i = 0; i < x.size(); ++i)
                QCOMPARE(x[i], double(i));
            if (x.size() > 2 && crops < 20 && m_Store->CropDataBranch(voltage->Key(), 0, x.size() - 1) >= 0)
                ++crops;
        }
        QVERIFY(data->wait());
        QCOMPARE(Xs(voltage).size(), frames);
        QCOMPARE(Xs(SeriesAt(2)).size(), frames);
        QCOMPARE(m_Logic->onlineCalls.load(), frames);
    }

    void seriesDeletedWhileFramesArriveStopsTakingSamplesAndTheOthersKeepAll()
    {
        SetSensors({{1, 1}, {14, 0b11}});
        Open(DataEntryLive);
        CDataBranch* voltage = SeriesAt(0);
        const int doomed = SeriesAt(1)->Key();
        const int frames = 100000;
        std::atomic<int> stored {0};
        std::unique_ptr<QThread> data(QThread::create([&] {
            QVector<unsigned char> positions = m_Logger.activeList;
            for (int f = 0; f < frames; ++f) {
                double values[2] = {2048.0, 1624.0};
                m_Store->ConvertAndStore(&m_Logger, values, 2, positions.data(), true, false);
                stored = f + 1;
            }
        }));
        data->start();
        // The user deletes a series of the running run while frames keep coming.
        while (stored < frames / 10)
            QThread::yieldCurrentThread();
        m_Store->DeleteDataBranch(doomed);
        QVERIFY(!m_Store->GetDataBranch(doomed));
        QVERIFY(data->wait());
        QCOMPARE(Xs(voltage).size(), frames);
    }

    void frameWithoutARunChangesNothing()
    {
        SetSensors({{1, 1}});
        double values[1] = {3048.0};
        unsigned char positions[1] = {0};
        QCOMPARE(m_Store->ConvertAndStore(&m_Logger, values, 1, positions, true, false), false);
        QCOMPARE(m_Logger.runState.runStarted, 0);
        QCOMPARE(m_Logic->onlineCalls.load(), 0);
        // A run that lost all its series stores nothing either.
        Open(DataEntryLive);
        m_Store->DeleteDataBranch(SeriesAt(0)->Key());
        QCOMPARE(m_Store->ConvertAndStore(&m_Logger, values, 1, positions, true, false), false);
        QCOMPARE(m_Logger.runState.runStarted, 0);
        // Nor does a frame without values or logger.
        QCOMPARE(m_Store->ConvertAndStore(nullptr, values, 1, positions, true, false), false);
        QCOMPARE(m_Store->ConvertAndStore(&m_Logger, nullptr, 1, positions, true, false), false);
    }

    void oversizedFrameIsCutToTheInputsThereAre()
    {
        SetSensors({{1, 1}});
        Open(DataEntryLive);
        QVector<double> values(100, 3048.0);
        QVector<unsigned char> positions(100, 200); // past the set-up list
        positions[0] = 0;
        OnDataThread([&] { m_Store->ConvertAndStore(&m_Logger, values.data(), 100, positions.data(), true, false); });
        QCOMPARE(Xs(SeriesAt(0)), QVector<double>({0}));
        QCOMPARE(m_Logger.runState.inputPosition[31], 1);
    }

    void endOfRunMarksDistanceInputs()
    {
        SetSensors({{1, 1}, {25, 0b101}});
        Open(DataEntryLive);
        Frames({{3048.0, 100.0}, {3048.0, 100.0}});
        m_Store->ConvertAndStoreLastOnlineSamples(&m_Logger, 2, nullptr);
        QCOMPARE(m_Logger.runState.positionTable[1][0], 2);
        QCOMPARE(m_Logger.runState.positionTable[1][2], 2);
        QCOMPARE(m_Logger.runState.positionTable[1][1], 0);
        QCOMPARE(m_Logger.runState.positionTable[0][0], 0);
        QCOMPARE(m_Store->GetNumberOfInputViewsEntries(&m_Logger), 3);
    }

    void plotEntriesFollowTheActiveMeasurementsInListOrder()
    {
        SetSensors({{1, 1}, {25, 0b101}});
        struct Entry {
            QString name, unit;
            short unitPrefix = -1, slot = -1, measurement = -1;
        };
        auto plot = [&](short entry, unsigned char mode) {
            Entry e;
            m_Store->GetPlotData(
                &m_Logger, entry, nullptr, nullptr, e.name, e.unit, e.unitPrefix, e.slot, e.measurement, mode);
            return e;
        };
        // The third entry is the distance sensor's third measurement (its second is off).
        const CSensorMeasuremntInfo& third = m_Catalogue.Slot(25)->m_Measurements[2];
        Entry e = plot(2, DataEntryLive);
        QCOMPARE(e.slot, short(25));
        QCOMPARE(e.measurement, short(2));
        QCOMPARE(e.name, third.m_Name + QStringLiteral(" Input 2"));
        QCOMPARE(e.unit, GetUnitPrefix(third.m_UnitPrefix) + third.m_Unit);
        QCOMPARE(plot(0, DataEntryLive).slot, short(1));
        // A timing entry gives only its slot; an entry past the last gives nothing.
        e = plot(0, DataEntryTiming);
        QCOMPARE(e.slot, short(1));
        QVERIFY(e.name.isEmpty());
        QCOMPARE(e.measurement, short(-1));
        QCOMPARE(plot(3, DataEntryLive).slot, short(-1));
    }

    void twoSoundSensorsKeepTheirOwnWindows()
    {
        // Two 45-80 dB sensors: a steady tone on the first input, silence on the
        // second. At 100 samples per second the 0.125 s window holds 12 samples.
        SetSensors({{83, 1}, {83, 1}});
        Open(DataEntryLive);
        QVector<QVector<double>> frames;
        for (int n = 0; n < 20; ++n)
            frames << QVector<double> {n % 2 ? 1747.5 : 2347.5, 2000.0};
        Frames(frames);
        const QVector<double> tone = Ys(SeriesAt(0));
        const QVector<double> silence = Ys(SeriesAt(1));
        QCOMPARE(tone.size(), 20);
        const float high = 2347.5f / 4095.0f * 3.0f;
        const float low = 1747.5f / 4095.0f * 3.0f;
        const float deviation = static_cast<float>(high - (double(high) + double(low)) / 2.0);
        const double level = static_cast<float>(10.0 * std::log10(double(deviation) * deviation) + 79.0);
        QVERIFY2(std::fabs(tone.last() - level) < 1e-4, qPrintable(QString::number(tone.last())));
        QCOMPARE(silence, QVector<double>(20, 45.0)); // the floor level, never minus infinity
    }

    void ledFeedbackRequestsAreStoredAndAnnounced_data()
    {
        QTest::addColumn<bool>("lowRateModel");
        QTest::addColumn<QVector<int>>("sensorSlots");
        QTest::addColumn<QVector<double>>("raws"); // of the first input, one per frame
        QTest::addColumn<int>("requests");
        QTest::addColumn<CLedRequest>("last");
        CLedRequest measuring;
        measuring.second = CLedSequence(255, 0, 0, 1, 0, 0, 0, 0);
        CLedRequest humidity5;
        humidity5.first = CLedSequence(0, 0, 0, 1, 0, 0, 0, 0);
        humidity5.second = humidity5.first;
        humidity5.third = CLedSequence(100, 0, 0, 1, 0, 0, 0, 0);
        // Humidity raw = (% + 6) / 125 x 65536: 30 % then 55 % (bands 4 and 5).
        QVector<double> humidity(5, 18874.368);
        humidity += QVector<double>(40, 31981.568);
        QTest::newRow("humidity alone follows its value, one request per band")
            << true << QVector<int> {166} << humidity << 2 << humidity5;
        QTest::newRow("two sensors show the measuring indication once")
            << true << QVector<int> {166, 1} << humidity << 1 << measuring;
        QTest::newRow("a sensor without value feedback shows it too")
            << true << QVector<int> {1} << QVector<double>(5, 2048.0) << 1 << measuring;
        QTest::newRow("nothing without the low-rate model")
            << false << QVector<int> {166} << humidity << 0 << CLedRequest();
    }

    void ledFeedbackRequestsAreStoredAndAnnounced()
    {
        QFETCH(bool, lowRateModel);
        QFETCH(QVector<int>, sensorSlots);
        QFETCH(QVector<double>, raws);
        QFETCH(int, requests);
        QFETCH(CLedRequest, last);
        m_Setup->SetLowRateModel(lowRateModel);
        m_Setup->SetRateCode(10);
        QList<QPair<int, int>> sensors;
        for (int slot : sensorSlots)
            sensors << qMakePair(slot, 1);
        SetSensors(sensors);
        HubSpy announced(m_Hub.get(), &CPradovalSignals::SetSondLeds);
        m_Store->Recorder().Conversion().InitBeforRun(&m_Logger);
        Open(DataEntryLive);
        QVector<QVector<double>> frames;
        for (double raw : raws)
            frames << QVector<double>(sensorSlots.size(), raw);
        Frames(frames);
        QCOMPARE(announced.count(), requests);
        CLedSequence stored[CSetupInfo::LedSequenceCount];
        const unsigned char kind = m_Setup->GetLedRequest(stored);
        if (requests > 0) {
            QCOMPARE(kind, last.kind);
            QVERIFY(stored[0] == last.first);
            QVERIFY(stored[1] == last.second);
            QVERIFY(stored[2] == last.third);
        }
    }

    void fullCuffCycleStopsARunAndAnalysesItsSeries_data()
    {
        QTest::addColumn<int>("sensors");
        QTest::addColumn<int>("stops");
        QTest::newRow("the cuff alone: the run is stopped") << 1 << 1;
        QTest::newRow("with another sensor: the run goes on") << 2 << 0;
    }

    void fullCuffCycleStopsARunAndAnalysesItsSeries()
    {
        QFETCH(int, sensors);
        QFETCH(int, stops);
        // Wireless cuff (slot 94): raw = (mmHg / 126.26 + 0.132) / 3 x 4095.
        auto raw = [](double mmHg) { return (mmHg / 126.26 + 0.132) / 3.0 * 4095.0; };
        QVector<int> analysed;
        bool analysedOnGui = true;
        connect(m_Hub.get(), &CPradovalSignals::bloodPressureCycleEnded, this, [&](int key) {
            analysedOnGui = analysedOnGui && QThread::currentThread() == qApp->thread();
            analysed << key << m_Store->GetDataBranch(key)->GetSampleCount();
        });
        SetSensors(sensors == 1 ? QList<QPair<int, int>> {{94, 1}} : QList<QPair<int, int>> {{1, 1}, {94, 1}});
        m_Store->Recorder().Conversion().InitBeforRun(&m_Logger);
        Open(DataEntryLive);
        QVector<QVector<double>> frames;
        for (double mmHg : {100.0, 180.0, 120.0, 40.0, 45.0, 30.0})
            frames << (sensors == 1 ? QVector<double> {raw(mmHg)} : QVector<double> {2048.0, raw(mmHg)});
        Frames(frames);
        QCoreApplication::processEvents();
        const CDataBranch* cuff = SeriesAt(sensors - 1);
        QCOMPARE(cuff->Kind(), 94);
        QCOMPARE(m_Logic->stopCalls.load(), stops);
        if (stops)
            QCOMPARE(m_Logic->stopThread.load(), qApp->thread());
        // One analysis, of this run's pressure series, on the GUI thread.
        QCOMPARE(analysed, QVector<int>({cuff->Key(), 6}));
        QVERIFY(analysedOnGui);
    }

    void aCuffCycleIsAnalysedWithTheWholePacketItEndedIn()
    {
        // The cycle ends at the packet's second frame; the GUI thread is free to
        // run the analysis at once, while the data thread is still converting
        // the rest of the packet.
        auto raw = [](double mmHg) { return (mmHg / 126.26 + 0.132) / 3.0 * 4095.0; };
        QVector<int> seen;
        connect(m_Hub.get(), &CPradovalSignals::bloodPressureCycleEnded, this,
            [&](int key) { seen << m_Store->GetDataBranch(key)->GetSampleCount(); });
        SetSensors({{94, 1}});
        m_Store->Recorder().Conversion().InitBeforRun(&m_Logger);
        Open(DataEntryLive);
        const int frames = 100000;
        QVector<double> values(frames, raw(40.0));
        values[0] = raw(180.0);
        const QVector<unsigned char> positions = m_Logger.activeList;
        std::unique_ptr<QThread> data(QThread::create([&] {
            m_Store->Recorder().ConvertAndStorePacket(
                &m_Logger, values.constData(), frames, 1, positions.constData(), false);
        }));
        // An event loop that wakes for each event as it is posted, as the
        // program's does.
        QEventLoop loop;
        connect(data.get(), &QThread::finished, &loop, &QEventLoop::quit);
        data->start();
        loop.exec();
        QTRY_COMPARE(seen, QVector<int> {frames});
    }

    void cuffSeriesDeletedBeforeTheAnalysisIsNotAnalysed()
    {
        auto raw = [](double mmHg) { return (mmHg / 126.26 + 0.132) / 3.0 * 4095.0; };
        HubSpy analyses(m_Hub.get(), &CPradovalSignals::bloodPressureCycleEnded);
        SetSensors({{94, 1}});
        Open(DataEntryLive);
        Frames({{raw(200.0)}, {raw(20.0)}});
        // The user deletes the series before the GUI thread gets to the analysis.
        m_Store->DeleteDataBranch(SeriesAt(0)->Key());
        QCoreApplication::processEvents();
        QCOMPARE(m_Logic->stopCalls.load(), 1);
        QCOMPARE(analyses.size(), 0);
    }

    void downloadNeverCompletesACuffCycle()
    {
        auto raw = [](double mmHg) { return (mmHg / 126.26 + 0.132) / 3.0 * 4095.0; };
        HubSpy analyses(m_Hub.get(), &CPradovalSignals::bloodPressureCycleEnded);
        SetSensors({{94, 1}});
        m_Logger.loggerSensors = {94};
        m_Logger.experimentType = 2;
        Open(DataEntryDownload);
        Frames({{raw(200.0)}, {raw(20.0)}}, true);
        QCoreApplication::processEvents();
        QCOMPARE(Ys(SeriesAt(0)).size(), 2);
        QCOMPARE(m_Logic->stopCalls.load(), 0);
        QCOMPARE(analyses.size(), 0);
    }

    void aReadingIsFilteredOnceWhateverTheMeasurementsOfItsSensor_data()
    {
        QTest::addColumn<double>("perSecond");
        for (double rate : {100.0, 1000.0, 10000.0, 100000.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 per second").arg(rate))) << rate;
    }

    void aReadingIsFilteredOnceWhateverTheMeasurementsOfItsSensor()
    {
        QFETCH(double, perSecond);
        // A 12-bit ramp that wraps from 4095 to 0: the filter rings past the
        // step, and the thermistor has no value for what falls below 0.
        const auto ramp = [](int k, int) { return double((1000 + k) & 4095); };
        const int frames = 100000;

        SetSensors({{Thermistor, 0b1}});
        RunAt(perSecond, frames, ramp);
        const QVector<double> celsiusAlone = Ys(SeriesAt(0));
        const QVector<double> xAlone = Xs(SeriesAt(0));

        SetSensors({{Thermistor, 0b11}});
        RunAt(perSecond, frames, ramp);
        const QVector<double> celsius = Ys(SeriesAt(0));
        const QVector<double> fahrenheit = Ys(SeriesAt(1));
        // Both measurements of the sensor keep the same readings, and those do
        // not depend on how many of its measurements are recorded.
        QCOMPARE(Xs(SeriesAt(1)), Xs(SeriesAt(0)));
        QCOMPARE(Xs(SeriesAt(0)), xAlone);
        QCOMPARE(celsius, celsiusAlone);
        // Inside both measurements' ranges (-40..140 °C, -40..284 °F, where the
        // clamps do not act) °F is °C by the single-precision 1.8.
        for (int i = 0; i < celsius.size(); ++i)
            if (celsius[i] > -40.0 && celsius[i] < 140.0)
                QVERIFY(std::fabs(fahrenheit[i] - (celsius[i] * double(1.8f) + 32.0)) < 1e-9);
    }

    void aStepLeavesTheSameGapInTimeAtEveryRate_data()
    {
        aReadingIsFilteredOnceWhateverTheMeasurementsOfItsSensor_data();
    }

    void aStepLeavesTheSameGapInTimeAtEveryRate()
    {
        QFETCH(double, perSecond);
        // A second at 4095, then two at 100. The sixth-order 5 Hz low-pass
        // undershoots a step by up to 14 % of it, the same in seconds at every
        // rate far above its cut-off: here below raw 0 for about 0.0905 s,
        // where the thermistor has no resistance and so no value. The gap is
        // a whole number of samples: one sample of slack, and 1 ms for the
        // bilinear design's frequency warping.
        SetSensors({{Thermistor, 0b11}});
        const int frames = int(3 * perSecond);
        RunAt(perSecond, frames, [perSecond](int k, int) { return k < perSecond ? 4095.0 : 100.0; });
        const int celsius = Ys(SeriesAt(0)).size();
        QCOMPARE(Ys(SeriesAt(1)).size(), celsius);
        const double gap = (frames - celsius) / perSecond;
        QVERIFY2(std::fabs(gap - 0.0905) <= 1.0 / perSecond + 0.001, qPrintable(QString::number(gap)));
    }

    void readingsOutOfRangeForASecondAreToldOncePerRunAndSensor_data()
    {
        // Runs of readings at 100 per second: n > 0 in range, n < 0 out of it.
        QTest::addColumn<QVector<int>>("pattern");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("told");
        QTest::newRow("half a second out of range is no reason to speak")
            << QVector<int> {100, -50, 100, -50, 100} << 1 << 0;
        QTest::newRow("a second and a half out of range") << QVector<int> {50, -150} << 1 << 1;
        QTest::newRow("never in range") << QVector<int> {-150} << 1 << 1;
        QTest::newRow("once a run, however often") << QVector<int> {-150, 100, -150, 100, -150} << 1 << 1;
        QTest::newRow("again in the next run") << QVector<int> {-150} << 2 << 2;
    }

    void readingsOutOfRangeForASecondAreToldOncePerRunAndSensor()
    {
        QFETCH(QVector<int>, pattern);
        QFETCH(int, runs);
        QFETCH(int, told);
        // The thermistor's divider has no resistance past raw 4504; a voltage
        // sensor beside it converts every reading.
        QVector<double> thermistor;
        for (int n : pattern)
            thermistor += QVector<double>(std::abs(n), n > 0 ? 2048.0 : 5000.0);
        SetSensors({{Thermistor, 0b1}, {1, 0b1}});
        HubSpy messages(m_Hub.get(), &CPradovalSignals::GuiModallessMsg);
        for (int r = 0; r < runs; ++r)
            RunAt(100.0, thermistor.size(), [&](int k, int input) { return input == 0 ? thermistor[k] : 3048.0; });

        QCOMPARE(messages.size(), told);
        for (const QList<QVariant>& message : messages.Rows()) {
            QCOMPARE(message[0].toString(), QStringLiteral("Readings out of range"));
            const QString text = message[1].toString();
            QVERIFY2(text.contains(QStringLiteral("Surface Temperature (input 1)")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("Voltage")), qPrintable(text));
            QCOMPARE(message[2].toBool(), true); // with an OK button
        }
        QCOMPARE(Ys(SeriesAt(1)).size(), thermistor.size());
    }

    void distanceWorkDataIsClearedForTheFirstEightInputs()
    {
        m_Store->Recorder().Distance().Values(3, 2).Add(1.0);
        m_Store->Recorder().Distance().SetPosition(3, 2, 5);
        m_Store->Recorder().Distance().Values(9, 0).Add(1.0);
        m_Store->InitAverageRelatedArrays();
        QCOMPARE(m_Store->Recorder().Distance().Values(3, 2).GetSize(), 0);
        QCOMPARE(m_Store->Recorder().Distance().Position(3, 2), 0);
        QCOMPARE(m_Store->Recorder().Distance().Values(9, 0).GetSize(), 1);
    }
};

QTEST_MAIN(AcquisitionTest)
#include "tst_acquisition.moc"
