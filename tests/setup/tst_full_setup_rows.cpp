// The sensor table of the full set-up window against the simulated loggers:
// one row per channel the logger reports, each row serving exactly its own
// channel (companion channels of combined sensors get none), manual detection
// filling the table to eight channels, the port badges of both logger
// families, and the live readings of a snapshot in the rows of their channels.

#include "HubSpy.h"
#include "SetupWindowsFixture.h"

#include "setup/FullSetupMeasurementsColumn.h"
#include "setup/FullSetupPortColumn.h"
#include "setup/FullSetupSensorScaleColumn.h"
#include "setup/FullSetupSetZeroColumn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <atomic>

namespace {

// Sensor numbers of the wireless logger. The tests plug them in, compare them with the sensor of a
// row and use them as an index into the list of sensor names.
constexpr int Temperature = 72; // three measurements, can be zeroed
constexpr int Humidity = 73;
constexpr int Voltage = 88;
constexpr int Light = 76;
constexpr int DissolvedOxygen = 134; // its temperature channel (135) is a hidden companion
constexpr int OxygenTemperature = 135;
// The other logger family numbers its sensors differently: voltage is 88 above and 1 here. The two
// sets must not be mixed in one fixture.
constexpr int LinkVoltage = 1;
constexpr int LinkLight = 5;

// The raw value the simulator gives each channel: far apart, so that a reading
// shown in another channel's row cannot pass.
quint32 RawOf(int channel)
{
    // Channel 0 gives 600, channel 1 gives 1300, channel 2 gives 2000 and channel 3 gives 2700.
    return quint32(600 + 700 * channel);
}

// Finds the cell by channel, not by row. The cast gives null when the cell widget is of another
// type, so callers need a channel that has a row with its reading cell in place.
template <typename F> FullSetupSetZeroColumn* Reading(F& f, int channel)
{
    return qobject_cast<FullSetupSetZeroColumn*>(
        f.set.full().Rows().Table().CellAt(channel, CFullSetupWindow::ReadingColumn));
}

template <typename F> FullSetupPortColumn* Port(F& f, int channel)
{
    return qobject_cast<FullSetupPortColumn*>(
        f.set.full().Rows().Table().CellAt(channel, CFullSetupWindow::PortColumn));
}

// Lists the channels in row order, so one comparison covers the number of rows, their order and
// any gap: {0, 2} means two rows and none for channel 1.
template <typename F> QList<int> RowChannels(F& f)
{
    QList<int> channels;
    for (int row = 0; row < f.set.full().Rows().Table().Count(); ++row)
        channels.append(f.set.full().Rows().Table().ChannelOf(row));
    return channels;
}

// The full window shown, the poll in the test's hands, the logger's report reconciled.
template <typename F> bool Shown(F& f)
{
    // Stopping the timers first means that later snapshots follow from the test's own Poll calls,
    // so a changed row can be traced to a known request. The result is that of Poll, and callers
    // verify it before they look at the table.
    f.controller().stopTimers(true);
    f.controller().displaySetupWindow(CSetupWindow::FullWindow);
    return f.Poll();
}

} // namespace

class TestFullSetupRows : public QObject
{
    Q_OBJECT

private slots:
    void aSnapshotShowsEachChannelsConvertedReadingInItsRow()
    {
        WirelessWindows f;
        f.sim.SetValueSource([](int channel, quint32) { return RawOf(channel); });
        // Each pair is a port and the sensor in it. Channels are numbered by position and not by
        // port: ports 6, 7, 8 and 10 become channels 0, 1, 2 and 3.
        QVERIFY(f.Connect({{6, Temperature}, {7, Voltage}, {8, Light}, {10, Humidity}}));
        QVERIFY(Shown(f));
        QCOMPARE(f.set.full().Rows().Table().Count(), 4);

        // The controller asked for a snapshot after the status reply.
        QVERIFY(WaitUntil([&] {
            // Readings arrive after the status reply, so the test waits until the last row has
            // one. A single row still without a reading keeps the wait going.
            for (int channel = 0; channel < 4; ++channel)
                if (!Reading(f, channel)->hasReading())
                    return false;
            return true;
        }));
        const QList<int> raws = f.setup.GetLoggerStatus().m_SnapshotValues;
        QCOMPARE(raws.size(), 4);
        const QList<int> sensorSlots {Temperature, Voltage, Light, Humidity};
        for (int channel = 0; channel < 4; ++channel) {
            QCOMPARE(raws[channel], int(RawOf(channel)));
            const CMeasurementSetup* m = f.setup.GetSelectedSensor(channel)->GetMeasurement(0);
            // The expected value comes from the program's own conversion of the raw number, for
            // measurement 0. The test thus checks that the right channel, unit and three decimals
            // are shown, not the conversion formula.
            const float value = f.logic->ConvertDataSample(channel, channel, sensorSlots[channel], 0, raws[channel]);
            QCOMPARE(Reading(f, channel)->readingText(),
                QString::number(value, 'f', 3) + QStringLiteral(" (") + m->unit + QLatin1Char(')'));
        }
        f.set.full().show();
        SavePicture(f.set.full(), QStringLiteral("full-setup-window.png"));
    }

    void aRowWithoutAReadingCellDoesNotStopTheRowsAfterIt()
    {
        WirelessWindows f;
        // The value source reads the offset while the test changes it later; an atomic keeps that
        // well defined even if the simulator asks from another thread.
        std::atomic<quint32> offset {0};
        f.sim.SetValueSource([&offset](int channel, quint32) { return RawOf(channel) + offset.load(); });
        QVERIFY(f.Connect({{6, Voltage}, {7, Voltage}, {8, Voltage}}));
        QVERIFY(Shown(f));
        QVERIFY(WaitUntil([&] { return Reading(f, 2)->hasReading(); }));
        const QString before = Reading(f, 2)->readingText();

        // The middle row loses its reading cell; the last row still follows its channel.
        auto* table = Find<QTableWidget>(&f.set.full(), "SensorsTable");
        // The table widget counts in rows, so the channel is translated with RowOf first. An
        // update that gave up at the missing cell would leave channel 2 on its old text, and the
        // wait below would fail.
        table->removeCellWidget(f.set.full().Rows().Table().RowOf(1), CFullSetupWindow::ReadingColumn);
        // Channel 2 now gives 2200 instead of 2000, so its text must change at the next snapshot.
        offset = 200;
        QVERIFY(f.Poll());
        QVERIFY(WaitUntil([&] { return Reading(f, 2)->readingText() != before; }));
        const QList<int> raws = f.setup.GetLoggerStatus().m_SnapshotValues;
        QCOMPARE(Reading(f, 2)->readingText(),
            QString::number(f.logic->ConvertDataSample(2, 2, Voltage, 0, raws[2]), 'f', 3) + QStringLiteral(" (V)"));
    }

    void aCombinedSensorsCompanionChannelGetsNoRowAndTheOthersKeepTheirChannels()
    {
        WirelessWindows f;
        f.sim.SetValueSource([](int channel, quint32) { return RawOf(channel); });
        QVERIFY(f.Connect({{6, DissolvedOxygen}, {8, Temperature}}));
        QVERIFY(Shown(f));
        const QList<CLoggerChannel> channels = f.setup.GetLoggerStatus().m_Channels;
        // Two plugged sensors make three channels: the oxygen sensor is 0, its companion
        // temperature 1, and the separate temperature sensor on port 8 is 2.
        QCOMPARE(channels.size(), 3);
        QCOMPARE(channels[1].sensor, OxygenTemperature);

        // From here on row and channel numbers differ: row 1 serves channel 2. Code that used one
        // for the other would show channel 1, the companion, in that row.
        QCOMPARE(RowChannels(f), (QList<int> {0, 2}));
        QCOMPARE(f.set.full().Rows().Table().RowOf(1), -1);
        // Row colours follow the channel: both even, both white.
        for (int channel : {0, 2})
            for (int column : {int(CFullSetupWindow::PortColumn), int(CFullSetupWindow::MeasurementsColumn)})
                QCOMPARE(f.set.full().Rows().Table().ItemAt(channel, column)->background().color(),
                    QColor(255, 255, 255));
        // A lookup by channel 2 must land in row 1; taken as a row number, 2 would be past the end
        // of the table.
        QCOMPARE(f.set.full().Rows().getSensorNameAtSourceChannel(2), f.controller().Sensors().Names()[Temperature]);
        QVERIFY(f.set.full().Rows().compareSensorAtSourceChannel(0, DissolvedOxygen));
        QVERIFY(!Port(f, 0)->paired()); // ports 6 and 8 are two connectors
        QCOMPARE(Port(f, 2)->BadgeText(), QStringLiteral("2"));

        // Each row reads its own channel; the companion's reading shows nowhere.
        QVERIFY(WaitUntil([&] { return Reading(f, 0)->hasReading() && Reading(f, 2)->hasReading(); }));
        const QList<int> raws = f.setup.GetLoggerStatus().m_SnapshotValues;
        // QCOMPARE wants the same type on both sides, so the converted sample is widened to
        // double, the type that reading() returns.
        QCOMPARE(Reading(f, 2)->reading(), double(f.logic->ConvertDataSample(2, 2, Temperature, 0, raws[2])));
        // Channel 0 must show its own raw value of 600 and not the companion's 1300.
        QCOMPARE(Reading(f, 0)->reading(), double(f.logic->ConvertDataSample(0, 0, DissolvedOxygen, 0, raws[0])));
    }

    void everyLookupFindsExactlyItsChannelsRowOrNone()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}, {8, Temperature}}));
        QVERIFY(Shown(f));
        CFullSetupWindow& w = f.set.full();
        QCOMPARE(w.Rows().Table().RowOf(0), 0);
        QCOMPARE(w.Rows().Table().RowOf(1), 1);
        // -1 is the answer for a channel without a row. The readers by channel below turn it into
        // a default instead of passing it on as a row number.
        QCOMPARE(w.Rows().Table().RowOf(5), -1);
        QCOMPARE(w.Rows().getSensorIdAtSourceChannel(5), 0);

        // Nothing for a channel without a row reaches another channel's row.
        QWidget* lastCells[3] = {w.Rows().Table().CellAt(1, CFullSetupWindow::MeasurementsColumn),
            w.Rows().Table().CellAt(1, CFullSetupWindow::ScaleColumn),
            w.Rows().Table().CellAt(1, CFullSetupWindow::ReadingColumn)};
        const QString name = w.Rows().getSensorNameAtSourceChannel(1);
        // Six calls for channel 5, which has no row. Row 1 is the last row, where a search that
        // ran to the end without a match could wrongly settle, so its cells must still be the same
        // widgets afterwards and its sensor name unchanged.
        w.updateFullSetupWindow(Voltage, 5);
        w.highlightMeasurementInfo(5, 0);
        w.setMeasurementColumn(5);
        w.setScaleColumn(5);
        w.Rows().setZeroColumn(5);
        w.Rows().UpdateMeasurements(5, Voltage, false);
        QCOMPARE(w.Rows().Table().CellAt(1, CFullSetupWindow::MeasurementsColumn), lastCells[0]);
        QCOMPARE(w.Rows().Table().CellAt(1, CFullSetupWindow::ScaleColumn), lastCells[1]);
        QCOMPARE(w.Rows().Table().CellAt(1, CFullSetupWindow::ReadingColumn), lastCells[2]);
        QCOMPARE(w.Rows().getSensorNameAtSourceChannel(1), name);
        // Three flags because channel 1 holds the temperature sensor with its three measurements;
        // a channel without a row gives an empty list.
        QCOMPARE(w.Rows().getMeasurementsAtSourceChannel(1).size(), 3);
        QCOMPARE(w.Rows().getMeasurementsAtSourceChannel(5), QList<bool>());
        QCOMPARE(w.Rows().getScaleTypeAtSourceChannel(5), 0);
        QCOMPARE(w.Rows().getMinScaleAtAtSourceChannel(5), 0.0);
        // The sensor number of a missing row reads as 0, but comparing with 0 must still fail, so
        // a missing row is not taken for a row whose sensor is 0.
        QVERIFY(!w.Rows().compareSensorAtSourceChannel(5, 0));
        QCOMPARE(w.Rows().getSensorNameAtSourceChannel(5), QString());
        // Automatic detection records no hand-made choice, and the calls for channel 5 must not
        // have written one for channel 1 either.
        QCOMPARE(f.setup.AdaptersSelectionList(1), 0);

        // An empty table: every reader its default.
        w.removeAllRows();
        // After removal even channel 0 has no row, so the getters must work on an empty table and
        // return their defaults: plot type 0, black and a scale limit of 0.
        QCOMPARE(w.Rows().Table().Count(), 0);
        QCOMPARE(w.Rows().Table().RowOf(0), -1);
        QCOMPARE(w.getPlotTypeAtSourceChannel(0), 0);
        QCOMPARE(w.getColorAtSourceChannel(0), QColor(Qt::black));
        QCOMPARE(w.Rows().getMaxScaleAtSourceChannel(0), 0.0);
    }

    void aReportLongerThanTheSensorListBuildsOnlyTheChannelsBothHold()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}, {8, Temperature}}));
        QVERIFY(Shown(f));
        // The logger replaced its report after the controller built the list.
        CCurrentLoggerStatus report = f.setup.GetLoggerStatus();
        // Four channels are added on ports 9 to 12, so the report now has six while the list of
        // selected sensors still has two.
        for (int port = 9; port < 13; ++port)
            report.m_Channels.append(CLoggerChannel {port, Voltage});
        f.setup.SetLoggerStatusReport(report);
        // Rows need both a reported channel and a selected sensor. Building has to stop at the
        // shorter of the two, or channels 2 to 5 would be looked up past the end of the sensor
        // list.
        f.set.full().autoDetect();
        QCOMPARE(RowChannels(f), (QList<int> {0, 1}));
    }

    void manualDetectionGivesEveryChannelUpToEightItsRow()
    {
        // An empty table.
        {
            // Opened step by step instead of through Shown, which would also poll; this part needs
            // no reply, just a table without rows.
            SensorLinkWindows f;
            QVERIFY(f.Connect({}));
            f.controller().stopTimers(true);
            f.controller().displaySetupWindow(CSetupWindow::FullWindow);
            QCOMPARE(f.set.full().Rows().Table().Count(), 0);
            f.set.full().manualDetect();
            QCOMPARE(RowChannels(f), (QList<int> {0, 1, 2, 3, 4, 5, 6, 7}));
            // This logger's badges count from 1, so channel 0 shows "1" and channel 7 shows "8".
            for (int channel = 0; channel < 8; ++channel)
                QCOMPARE(Port(f, channel)->BadgeText(), QString::number(channel + 1));
        }
        // Three rows from the logger's report: channels 3 to 7 are added.
        SensorLinkWindows f;
        QVERIFY(f.Connect({LinkVoltage, LinkLight, LinkVoltage}));
        QVERIFY(Shown(f));
        QCOMPARE(RowChannels(f), (QList<int> {0, 1, 2}));
        // Kept to show that manual detection adds to the table: the cell of channel 0 must be the
        // same widget afterwards, not a rebuilt one.
        QWidget* firstCell = f.set.full().Rows().Table().CellAt(0, CFullSetupWindow::MeasurementsColumn);
        // 1 stands for manual detection and is also the index that the detection combo box must
        // show afterwards.
        f.controller().detectionTypeChanged(1);
        QCOMPARE(RowChannels(f), (QList<int> {0, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(f.set.full().Rows().Table().CellAt(0, CFullSetupWindow::MeasurementsColumn), firstCell);
        QCOMPARE(Find<QComboBox>(&f.set.full(), "DetectionModeCombo")->currentIndex(), 1);
        // The reported sensors are the channels' hand-made choices now.
        QCOMPARE(f.setup.AdaptersSelectionList(0), LinkVoltage);
        QCOMPARE(f.setup.AdaptersSelectionList(1), LinkLight);
        // Channel 5 has a row now, but the logger reported no sensor for it, so its choice stays
        // 0.
        QCOMPARE(f.setup.AdaptersSelectionList(5), 0);
        QVERIFY(f.set.full().Rows().compareSensorAtSourceChannel(1, LinkLight));

        // Eight rows: only the names turn to the user's choice; no row is built again.
        QWidget* lastCell = f.set.full().Rows().Table().CellAt(7, CFullSetupWindow::ScaleColumn);
        f.set.full().manualDetect();
        QCOMPARE(f.set.full().Rows().Table().Count(), 8);
        QCOMPARE(f.set.full().Rows().Table().CellAt(7, CFullSetupWindow::ScaleColumn), lastCell);
    }

    void manualDetectionWalksTheRowsOwnChannels()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, DissolvedOxygen}, {8, Temperature}}));
        QVERIFY(Shown(f));
        QCOMPARE(RowChannels(f), (QList<int> {0, 2}));
        // The table has two rows, but for channels 0 and 2. Filling up by row count would add
        // channels 2 to 7, giving channel 2 a second row and channel 1 none; the missing channels
        // have to be found one by one.
        f.set.full().manualDetect();
        // Channel 2 keeps its one row; the companion's channel gets one of its own.
        QCOMPARE(RowChannels(f), (QList<int> {0, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(f.setup.AdaptersSelectionList(2), Temperature);
        QVERIFY(f.set.full().Rows().compareSensorAtSourceChannel(2, Temperature));
    }

    void aSensorsMeasurementsGiveItsRowAndPickingOneShowsItsSettings()
    {
        WirelessWindows f;
        f.sim.SetValueSource([](int channel, quint32) { return RawOf(channel); });
        QVERIFY(f.Connect({{6, Temperature}}));
        QVERIFY(Shown(f));
        auto* cell = qobject_cast<FullSetupMeasurementsColumn*>(
            f.set.full().Rows().Table().CellAt(0, CFullSetupWindow::MeasurementsColumn));
        QVERIFY(cell);
        QCOMPARE(cell->measurementCount(), 3);
        QCOMPARE(cell->tableRowCount(), 6);
        QCOMPARE(cell->checkBox(0)->text(), QStringLiteral("Temperature (°C)"));
        QCOMPARE(cell->checkBox(2)->text(), QStringLiteral("Temperature (°K)"));
        // At the start just the first measurement is recorded, and its button is the one selected,
        // so scale and reading belong to measurement 0.
        QVERIFY(cell->checkBox(0)->isChecked());
        QVERIFY(!cell->checkBox(1)->isChecked());
        QVERIFY(cell->setButton(0)->isChecked());
        // Three rows of measurements need a taller row.
        auto* table = Find<QTableWidget>(&f.set.full(), "SensorsTable");
        // The height grows by 37 pixels per measurement, here 111 in all.
        QCOMPARE(table->rowHeight(0), 3 * 37);

        // Ticking the second measurement records it.
        HubSpy sensorsChanged(&f.hub, &CPradovalSignals::sensorListHasChanged);
        // The spy must exist before the click to catch its signal. One tick has to give one signal
        // and one changed flag, with the third measurement left off.
        cell->checkBox(1)->click();
        QCOMPARE(f.ActiveFlags(0), (QList<bool> {true, true, false}));
        QCOMPARE(sensorsChanged.size(), 1);
        QCOMPARE(Find<QComboBox>(&f.set.full(), "XAxisTypeCombo")->count(), 3);

        // Picking the third shows its scale and its reading.
        f.setup.GetSelectedSensor(0)->GetMeasurement(2)->scaleType = 1;
        // These values go straight into the setup, behind the back of the scale cell. The cell can
        // only show them if picking the measurement reads the setup again.
        f.setup.GetSelectedSensor(0)->GetMeasurement(2)->scaleMin = 250;
        f.setup.GetSelectedSensor(0)->GetMeasurement(2)->scaleMax = 300;
        QTest::mouseClick(cell->setButton(2), Qt::LeftButton);
        auto* scale = qobject_cast<FullSetupSensorScaleColumn*>(
            f.set.full().Rows().Table().CellAt(0, CFullSetupWindow::ScaleColumn));
        QCOMPARE(scale->measurementIndex(), 2);
        QCOMPARE(scale->getScaleType(), 1);
        QCOMPARE(scale->getMinScale(), 250.0);
        QCOMPARE(Reading(f, 0)->measurementIndex(), 2);
        // The old reading belonged to measurement 0 and must not stand under the new unit, so the
        // cell waits for the next snapshot. With the timers stopped, that takes the Poll below.
        QCOMPARE(Reading(f, 0)->readingText(), QStringLiteral("Wait"));
        QVERIFY(f.Poll());
        QVERIFY(WaitUntil([&] { return Reading(f, 0)->hasReading(); }));
        const int raw = f.setup.GetLoggerStatus().m_SnapshotValues[0];
        // The raw value is converted as measurement 2 this time, so a cell that had kept
        // converting as measurement 0 would not match.
        QCOMPARE(Reading(f, 0)->readingText(),
            QString::number(f.logic->ConvertDataSample(0, 0, Temperature, 2, raw), 'f', 3) + QStringLiteral(" (°K)"));

        // The minimal window switches the whole sensor off, then on again.
        f.set.full().Rows().UpdateMeasurements(0, Temperature, false);
        // Switching the sensor off clears every check, including the second one that was ticked by
        // hand.
        QCOMPARE(cell->getSelectedMeasurementsList(), (QList<bool> {false, false, false}));
        f.set.full().Rows().UpdateMeasurements(0, Temperature, true);
        // Switching it on again does not restore the earlier {true, true, false}; just the first
        // measurement comes back.
        QCOMPARE(cell->getSelectedMeasurementsList(), (QList<bool> {true, false, false}));
        f.set.full().Rows().UpdateMeasurementCheck(0, 2, true);
        QVERIFY(cell->checkBox(2)->isChecked());
    }

    void portBadgesShowTheConnectorsOfTheWirelessLogger_data()
    {
        QTest::addColumn<QByteArray>("hello");
        QTest::addColumn<QList<int>>("ports");
        QTest::addColumn<QStringList>("badges"); // "" for none
        const QByteArray normal = WirelessSetup::Firmware18();
        const QByteArray lowRate = WirelessSetup::LowRateModel();
        // Ports pair up from 6 on: 6 and 7 are connector 1, 8 and 9 connector 2, 10 and 11
        // connector 3. With both ports in use the badge adds the place in the pair, as in "3-1";
        // port 8 alone gives plain "2".
        QTest::newRow("pairs and singles") << normal << QList<int> {6, 7, 8, 10, 11}
                                           << QStringList {"1-1", "1-2", "2", "3-1", "3-2"};
        // Ports 6 and 9 are neighbours in the report but belong to different connectors, so
        // neither gets a pair badge.
        QTest::newRow("no partner between") << normal << QList<int> {6, 9} << QStringList {"1", "2"};
        // Ports 1 and 2 show no badge and do not shift the count: port 6 is still connector 1.
        QTest::newRow("built-in ports") << normal << QList<int> {1, 2, 6} << QStringList {"", "", "1"};
        // On this model ports 6 and 7 get no badge, yet 8 and 9 keep connector number 2 instead of
        // starting again at 1.
        QTest::newRow("low-rate model") << lowRate << QList<int> {6, 7, 8, 9} << QStringList {"", "", "2-1", "2-2"};
    }
    void portBadgesShowTheConnectorsOfTheWirelessLogger()
    {
        QFETCH(QByteArray, hello);
        QFETCH(QList<int>, ports);
        QFETCH(QStringList, badges);
        WirelessWindows f;
        QVector<QPair<int, int>> sensors;
        // The order of the ports fixes the channels, so ports[channel] and badges[channel] below
        // describe the same row.
        for (int port : ports)
            sensors.append({port, Voltage});
        QVERIFY(f.Connect(sensors, hello));
        QVERIFY(Shown(f));
        QCOMPARE(f.set.full().Rows().Table().Count(), ports.size());
        for (int channel = 0; channel < ports.size(); ++channel) {
            // number() is the logger's port, such as 10, while the badge text is the connector the
            // user sees, such as "3-1".
            QCOMPARE(Port(f, channel)->number(), ports[channel]);
            QCOMPARE(Port(f, channel)->ShowsBadge(), !badges[channel].isEmpty());
            if (!badges[channel].isEmpty())
                QCOMPARE(Port(f, channel)->BadgeText(), badges[channel]);
        }
    }

    void theSensorLinkLoggerNumbersItsPortsByRowAndGivesNoLiveReadings()
    {
        SensorLinkWindows f;
        QVERIFY(f.Connect({LinkVoltage, LinkLight, LinkVoltage}));
        QVERIFY(Shown(f));
        QCOMPARE(f.set.full().Rows().Table().Count(), 3);
        for (int channel = 0; channel < 3; ++channel) {
            QCOMPARE(Port(f, channel)->loggerType(), 12);
            QCOMPARE(Port(f, channel)->BadgeText(), QString::number(channel + 1));
            // "N/A" and not "Wait": no live reading is to be expected here, so the test does not
            // wait for one.
            QCOMPARE(Reading(f, channel)->readingText(), QStringLiteral("N/A"));
        }
        QVERIFY(Find<QComboBox>(&f.set.full(), "DetectionModeCombo")->isEnabled());
    }

    void settingTheZeroInARowTakesItsReadingAndTheNextReadingsStartFromIt()
    {
        WirelessWindows f;
        // Channel 1 gives a constant 3300. A steady value is needed because the later readings are
        // compared with the one taken at the start.
        f.sim.SetValueSource([](int channel, quint32) { return RawOf(channel) + 2000; });
        QVERIFY(f.Connect({{6, Temperature}, {7, Voltage}}));
        QVERIFY(Shown(f));
        QVERIFY(WaitUntil([&] { return Reading(f, 1)->hasReading(); }));
        const double reading = Reading(f, 1)->reading();
        // Guards the test itself: a reading already close to zero would pass the check after
        // zeroing even if the button did nothing.
        QVERIFY(qAbs(reading) > 0.5);
        auto* button = Reading(f, 1)->findChild<QPushButton*>(QStringLiteral("setButton"));
        QVERIFY(button->isEnabled());
        // Temperature cannot be zeroed.
        QVERIFY(!Reading(f, 0)->findChild<QPushButton*>(QStringLiteral("setButton"))->isEnabled());

        QTest::mouseClick(button, Qt::LeftButton);
        // The pointer is read again after later polls, which works because an unchanged report
        // leaves the selected sensors in place.
        const CMeasurementSetup* m = f.setup.GetSelectedSensor(1)->GetMeasurement(0);
        QVERIFY(m->zeroSet);
        QCOMPARE(m->zeroValue, reading);
        QVERIFY(f.Poll());
        // The same raw value minus the stored zero must come out at about 0. The test waits for it
        // because the new reading arrives some time after Poll.
        QVERIFY(WaitUntil([&] { return qAbs(Reading(f, 1)->reading()) < 1e-3; }));
        QCOMPARE(Reading(f, 1)->readingText(), QStringLiteral("0.000 (V)"));

        // Reset: the sensor's own value again.
        QTest::mouseClick(button, Qt::LeftButton);
        // The same button removes the zero on its second click, and the reading must return to the
        // value it had before.
        QVERIFY(!m->zeroSet);
        QVERIFY(f.Poll());
        QVERIFY(WaitUntil([&] { return qAbs(Reading(f, 1)->reading() - reading) < 1e-3; }));
    }

    void aReplyThatReportsNothingNewKeepsTheRowsAndTheUsersChoices()
    {
        SensorLinkWindows f;
        QVERIFY(f.Connect({LinkVoltage, LinkLight}));
        QVERIFY(Shown(f));
        f.controller().detectionTypeChanged(1);
        // The first reply in manual detection builds the list from what it reports.
        const int handled = f.set.statusesHandled;
        // The count of handled replies is taken before each request, so the wait ends on a reply
        // handled after it and not on an older one.
        f.logic->UserStatusRequest(0);
        QVERIFY(WaitUntil([&] { return f.set.statusesHandled > handled; }));
        QCOMPARE(f.set.full().Rows().Table().Count(), 8);

        // The user's choices in the rows.
        auto* scale = qobject_cast<FullSetupSensorScaleColumn*>(
            f.set.full().Rows().Table().CellAt(0, CFullSetupWindow::ScaleColumn));
        // A QPointer turns null when its widget is deleted, so it tells whether the cell survived,
        // which a plain pointer could not.
        QPointer<QWidget> kept = scale;
        scale->setScaleType(1);
        QCOMPARE(f.setup.GetSelectedSensor(0)->GetMeasurement(0)->scaleType, 1);
        // The zero goes to channel 1, measurement 0, and the scale type to channel 0, so the reply
        // below is tested against choices in two different rows.
        f.controller().zeroChanged(true, 0.75, 1, 0);

        const int again = f.set.statusesHandled;
        f.logic->UserStatusRequest(0);
        QVERIFY(WaitUntil([&] { return f.set.statusesHandled > again; }));
        QVERIFY(kept);
        // Checked besides the pointer itself: the old cell must not just be alive but still be the
        // one in the table.
        QCOMPARE(f.set.full().Rows().Table().CellAt(0, CFullSetupWindow::ScaleColumn), kept.data());
        QCOMPARE(f.setup.GetSelectedSensor(0)->GetMeasurement(0)->scaleType, 1);
        QVERIFY(f.setup.GetSelectedSensor(1)->GetMeasurement(0)->zeroSet);

        // A different report is built anew.
        f.Plug({LinkLight, LinkLight});
        // Channel 0 changes from voltage to light, so the report no longer matches the list and
        // the rows must be rebuilt.
        const int changed = f.set.statusesHandled;
        f.logic->UserStatusRequest(0);
        QVERIFY(WaitUntil([&] { return f.set.statusesHandled > changed; }));
        QVERIFY(WaitUntil([&] { return f.setup.GetSelectedSensor(0)->SensorSlot() == LinkLight; }, 3000));
        QTRY_VERIFY(!kept); // the table lets go of a row's cells on the next turn of the event loop
    }

    void aSensorPickedForAChannelRefreshesItsRow()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}, {8, Voltage}}));
        QVERIFY(Shown(f));
        // The user's last choice on channel 1 for a temperature sensor was its °F.
        f.logic->Settings().SetMeasurementActive(1, 1, true);
        // Takes the sensor first and the channel second. The one call must update the row and
        // record the sensor as the channel's hand-made choice.
        f.controller().sensorChanged(Temperature, 1);
        CFullSetupWindow& w = f.set.full();
        QVERIFY(w.Rows().compareSensorAtSourceChannel(1, Temperature));
        // The choice is recorded although the test has not switched to manual detection.
        QCOMPARE(f.setup.AdaptersSelectionList(1), Temperature);
        // The checks show what the run records.
        QCOMPARE(w.Rows().getMeasurementsAtSourceChannel(1), f.ActiveFlags(1));
        auto* icon = w.Rows().Table().CellAt(1, CFullSetupWindow::IconColumn);
        QVERIFY(icon);
        // The row must be resized for the new sensor: three measurements of 37 pixels give 111.
        QCOMPARE(Find<QTableWidget>(&w, "SensorsTable")->rowHeight(1), 3 * 37);
        // Changing channel 1 must leave the sensor in the row of channel 0 alone.
        QVERIFY(w.Rows().compareSensorAtSourceChannel(0, Voltage));
    }
};

// Starts a QApplication before the tests, without which no widget could be created, and then runs
// every private slot that is a test.
QTEST_MAIN(TestFullSetupRows)
#include "tst_full_setup_rows.moc"
