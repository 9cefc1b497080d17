// The meters window on a real run of the simulated wireless logger (real
// detection, threads, ring buffer and parsers): the measurement list of the
// set-up, the series its choice names in each new run, the newest sample on the
// meter, and the display buttons.

#include "HubSpy.h"
#include "ViewsArea.h"
#include "loggers/LogicManagerFixture.h"

#include "core/Utilities.h"
#include "images/VelmoImages.h"
#include "views/AnalogMeter.h"
#include "views/DigitalMeter.h"
#include "views/MetersView.h"
#include "views/MetersWindow.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

constexpr int OxygenSlot = 134; // dissolved oxygen, reported with its temperature companion
constexpr int CompanionSlot = 135; // the companion: left off the meters, no series
constexpr int VoltageSlot = 88; // voltage, -25 to 25 V
constexpr int MicrophoneSlot = 89;
constexpr int IseSlot = 130;
constexpr int CalciumIon = 5002;

quint32 RawValue(int channel, quint32 sample)
{
    return 2048 + 10 * (sample % 100) + 100 * quint32(channel);
}

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// What the set-up controller writes into the set-up for its windows: each
// measurement's name and unit.
// The logic manager without a logger, the wireless family at its quick pace:
// its exit otherwise waits out the goodbye's settling time though none was sent.
struct QuickHarness : LogicManagerHarness {
    QuickHarness() { logic->SondrelManager()->SetTimings(QuickTimings()); }
};

void NameMeasurements(LogicManagerHarness& f)
{
    CSetupInfo::Locker lock(&f.setup);
    for (CSesnorProperties* sensor : f.setup.SelectedSensorList())
        for (int m = 0; m < sensor->Measurements().size(); ++m) {
            const CSensorMeasuremntInfo& info = f.logic->SensorInfo().Slot(sensor->SensorSlot())->m_Measurements[m];
            sensor->Measurements()[m]->name = info.m_Name;
            sensor->Measurements()[m]->unit = info.m_Unit;
        }
}

QImage Picture(const char* name)
{
    return QImage(QStringLiteral(":/images/meters/%1.png").arg(QLatin1String(name)));
}

QImage IconOf(const QPushButton* button)
{
    return button->icon().pixmap(30, 30).toImage().convertToFormat(QImage::Format_ARGB32);
}

struct Window {
    Window(ViewsArea& area, CLogicManager& logic)
        : window(area.Show(new CMetersWindow(area, logic, Qt::SubWindow)))
    { }
    QComboBox* Combo() const { return window->findChild<QComboBox*>(QStringLiteral("cb_sensors")); }
    QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(QLatin1String(name)); }
    CMetersView* View() const { return window->view(); }

    QPointer<CMetersWindow> window;
};

} // namespace

class MetersWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UsePrivateConfigFolder();
        InitVelmoImages();
    }

    void theListHoldsTheSetupsActiveMeasurements()
    {
        QuickHarness f;
        {
            CSetupInfo::Locker lock(&f.setup);
            const CSensorInfo& catalogue = f.logic->SensorInfo();
            CSesnorProperties* voltage = SelectedSensor(catalogue, VoltageSlot);
            CSesnorProperties* ise = SelectedSensor(catalogue, IseSlot);
            CSesnorProperties* companion = SelectedSensor(catalogue, CompanionSlot);
            CSesnorProperties* microphone = SelectedSensor(catalogue, MicrophoneSlot);
            microphone->Measurements()[0]->active = false;
            f.setup.SetSelectedSensors({voltage, ise, companion, microphone});
            f.setup.SetIseSubSensor(1, CalciumIon);
        }
        NameMeasurements(f);
        ViewsArea area(f.hub);
        Window w(area, *f.logic);

        // Without the companion and the inactive measurement; the electrode
        // amplifier by its ion.
        const CSensorInfo& catalogue = f.logic->SensorInfo();
        const CSensorMeasuremntInfo& volts = catalogue.Slot(VoltageSlot)->m_Measurements[0];
        const CSensorMeasuremntInfo& ise = catalogue.Slot(IseSlot)->m_Measurements[0];
        QCOMPARE(Items(w.Combo()),
            QStringList({volts.m_Name + " (" + volts.m_Unit + ")",
                catalogue.getISEName(CalciumIon) + " (" + ise.m_Unit + ")"}));
        QCOMPARE(catalogue.getISEName(CalciumIon), QStringLiteral("Calcium"));
        QCOMPARE(w.Combo()->currentIndex(), 0);

        // The set-up windows tell of a change.
        {
            CSetupInfo::Locker lock(&f.setup);
            f.setup.SelectedSensorList()[3]->Measurements()[0]->active = true;
        }
        emit f.hub.sensorListHasChanged();
        QCOMPARE(w.Combo()->count(), 3);
        QCOMPARE(w.window->measurements().last().position, 3);
        QCOMPARE(w.window->measurements().last().slot, MicrophoneSlot);
    }

    void theMeterFollowsTheChosenMeasurementThroughARun()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, OxygenSlot), f.Sensor(2, VoltageSlot), f.Sensor(3, MicrophoneSlot)}));
        f.sim.SetValueSource(&RawValue);
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus());
        // The oxygen sensor comes with its companion: four sensors in the set-up.
        QCOMPARE(f.SelectReportedSensors(10, 100), 4); // 100 a second for a second
        QCOMPARE(f.setup.SelectedSensorList()[1]->SensorSlot(), CompanionSlot);
        NameMeasurements(f);
        ViewsArea area(f.hub);
        Window w(area, *f.logic);
        QCOMPARE(w.Combo()->count(), 3); // oxygen, voltage, microphone

        // Chosen while no run exists: nothing changes yet.
        w.Combo()->setCurrentIndex(2);
        QCOMPARE(w.View()->currentKey(), -1);

        QList<double> angles;
        connect(&f.hub, &CPradovalSignals::LoggerNewDataArrived, this,
            [&] { angles << w.View()->analogMeter()->needleAngle(); });
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 15000));
        QTest::qWait(2 * CLogicManager::NewDataNoticeIntervalMs);

        CDataFolder* run = f.Run(0);
        QVERIFY(run);
        QCOMPARE(run->GetNumberBranches(), 3);
        CDataBranch* voltage = f.Series(run, 1);
        CDataBranch* microphone = f.Series(run, 2);
        QCOMPARE(voltage->Kind(), VoltageSlot);
        QCOMPARE(microphone->Kind(), MicrophoneSlot);
        QCOMPARE(w.View()->currentKey(), microphone->Key());
        QCOMPARE(microphone->GetSampleCount(), 100);
        // It moved with the run, and shows the last sample.
        QVERIFY(angles.size() > 1);
        QVERIFY(std::count_if(angles.begin(), angles.end(), [&](double a) { return a != angles.first(); }) > 0);
        const double last = microphone->GetYSample(99);
        const CAnalogMeter* dial = w.View()->analogMeter();
        QCOMPARE(dial->needleAngle(), (last - dial->minimum()) / (dial->maximum() - dial->minimum()) * 180.0);
        w.Button("btn_digital")->click();
        QCOMPARE(w.View()->digitalMeter()->text(), Double2String(last, 3));

        // The set-up changes after the run: the voltage is no longer measured.
        // The microphone is now second in the list; the second series of the
        // run is still the voltage, and the meter must show the microphone.
        {
            CSetupInfo::Locker lock(&f.setup);
            f.setup.SelectedSensorList()[2]->Measurements()[0]->active = false;
        }
        emit f.hub.sensorListHasChanged();
        QCOMPARE(w.Combo()->count(), 2);
        w.Combo()->setCurrentIndex(1);
        QCOMPARE(w.View()->currentKey(), microphone->Key());
        QCOMPARE(w.View()->digitalMeter()->text(), Double2String(last, 3));
    }

    void eachNewRunBringsTheSameMeasurementsSeries()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, VoltageSlot), f.Sensor(2, MicrophoneSlot)}));
        f.sim.SetValueSource(&RawValue);
        f.sim.SetFastStreaming(true);
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus());
        f.SelectReportedSensors(10, 40);
        NameMeasurements(f);
        ViewsArea area(f.hub);
        Window w(area, *f.logic);

        QList<int> keys;
        for (int run = 0; run < 2; ++run) {
            HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
            f.hub.SignalUserStartedRun();
            QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 10000));
            QVERIFY(WaitUntil([&] { return f.logic->DataManager().GetNumDataFolders() == run + 1; }));
            // The voltage: the list's first measurement.
            QTRY_COMPARE(w.View()->currentKey(), f.Series(f.Run(run), 0)->Key());
            keys << w.View()->currentKey();
            // Its catalogue range, -25 to 25 V, widened by nothing.
            QCOMPARE(w.View()->analogMeter()->minimum(), -25.0);
            QCOMPARE(w.View()->analogMeter()->maximum(), 25.0);
        }
        QVERIFY(keys[0] != keys[1]);
    }

    void theButtonsChooseTheDisplayAndShowWhichIsChosen()
    {
        QuickHarness f;
        ViewsArea area(f.hub);
        Window w(area, *f.logic);
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Meters"));
        QCOMPARE(w.View()->meterType(), CMetersView::Analog);
        QCOMPARE(IconOf(w.Button("btn_analog")), Picture("analog_press"));

        const char* const names[] = {"analog", "bar", "color", "digital"};
        for (int type : {CMetersView::Bar, CMetersView::Color, CMetersView::Digital, CMetersView::Analog}) {
            QTest::mouseClick(w.Button((QByteArray("btn_") + names[type]).constData()), Qt::LeftButton);
            QCOMPARE(int(w.View()->meterType()), type);
            for (int other = 0; other < 4; ++other)
                QCOMPARE(IconOf(w.Button((QByteArray("btn_") + names[other]).constData())),
                    Picture(other == type ? (QByteArray(names[other]) + "_press").constData()
                                          : (QByteArray(names[other]) + "_normal").constData()));
        }

        // The analog button shows itself pressed while the mouse holds it.
        QTest::mouseClick(w.Button("btn_bar"), Qt::LeftButton);
        QTest::mousePress(w.Button("btn_analog"), Qt::LeftButton);
        QCOMPARE(IconOf(w.Button("btn_analog")), Picture("analog_press"));
        QTest::mouseRelease(w.Button("btn_analog"), Qt::LeftButton);
        QCOMPARE(w.View()->meterType(), CMetersView::Analog);
        QCOMPARE(IconOf(w.Button("btn_analog")), Picture("analog_press"));
    }

    // A type is a number: one outside the four shows no display and changes
    // no icon and no background, instead of reading and writing past the
    // tables of the four types and three sizes.
    void aTypeOrSizeOutsideTheTablesChangesNothing_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("-1") << -1;
        QTest::newRow("4") << 4;
        QTest::newRow("1000") << 1000;
    }
    void aTypeOrSizeOutsideTheTablesChangesNothing()
    {
        QFETCH(int, number);
        QuickHarness f;
        ViewsArea area(f.hub);
        Window w(area, *f.logic);
        QTest::mouseClick(w.Button("btn_bar"), Qt::LeftButton);
        const char* const names[] = {"analog", "bar", "color", "digital"};
        const auto icons = [&] {
            QList<QImage> images;
            for (const char* name : names)
                images << IconOf(w.Button((QByteArray("btn_") + name).constData()));
            return images;
        };
        const QList<QImage> chosen = icons();
        const QImage* dial = w.View()->analogMeter()->backgroundImage();

        w.window->setCurrentMeterType(CMetersView::MeterType(number));
        QCOMPARE(int(w.View()->meterType()), number);
        QVERIFY(icons() == chosen);
        w.View()->setBackGroundImageSize(CMetersView::Analog, CMetersView::BackgroundSize(number));
        w.View()->setBackGroundImageSize(CMetersView::MeterType(number), CMetersView::Large);
        for (int type : {CMetersView::Analog, CMetersView::Bar, CMetersView::Color, CMetersView::Digital})
            QCOMPARE(w.View()->backgroundSize(CMetersView::MeterType(type)), CMetersView::Small);
        QCOMPARE(w.View()->analogMeter()->backgroundImage(), dial);

        w.window->setCurrentMeterType(CMetersView::Digital);
        QCOMPARE(IconOf(w.Button("btn_digital")), Picture("digital_press"));
    }

    void aLargerWindowTakesTheLargerBackground()
    {
        QuickHarness f;
        ViewsArea area(f.hub);
        area.resize(1200, 1000);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        Window w(area, *f.logic);
        QTRY_COMPARE(w.View()->backgroundSize(CMetersView::Analog), CMetersView::Small);
        w.window->resize(800, 800);
        QTRY_VERIFY(w.View()->width() >= 600 && w.View()->height() >= 600);
        QTRY_COMPARE(w.View()->backgroundSize(CMetersView::Analog), CMetersView::Large);
        w.window->showNormal();
        w.window->resize(415, 385);
        QTRY_COMPARE(w.View()->backgroundSize(CMetersView::Analog), CMetersView::Small);
        w.window->showMaximized();
        QTRY_COMPARE(w.View()->backgroundSize(CMetersView::Analog), CMetersView::Large);
    }

    void closingDeletesTheWindowAndANewOneStartsOnTheDial()
    {
        QuickHarness f;
        ViewsArea area(f.hub);
        Window first(area, *f.logic);
        first.Button("btn_digital")->click();
        first.window->close();
        QTRY_VERIFY(first.window.isNull());
        Window second(area, *f.logic);
        QCOMPARE(second.View()->meterType(), CMetersView::Analog);
        // The hub no longer reaches the closed window.
        emit f.hub.sensorListHasChanged();
        f.hub.SignalLoggerNewDataArrived();
    }
};

QTEST_MAIN(MetersWindowTest)
#include "tst_meters_window.moc"
