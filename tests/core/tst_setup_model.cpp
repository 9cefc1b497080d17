// The experiment set-up model: start values, Reset, the counting queries the run
// button and the logger requests rely on, and the hand-over of the fields that
// logger threads write while the GUI reads them.
#include "TestMetaType.h"
#include "core/SetupInfo.h"

#include <QAtomicInt>
#include <QTest>
#include <QThread>
#include <memory>

// Exercises CSetupInfo from the outside; each test builds its own set-up, so no test depends on
// what another left behind. Short texts become sensor lists through makeSensors and feed the
// counting, lookup and copy tests. The threading tests pass a writer and a check to
// countTornReadings, which runs the writer on a second thread and counts the readings the check
// rejects. What they write is built so that its parts agree with each other, which lets a check
// recognise a mix of two writes without knowing which write it met.
VELMO_TEST_METATYPE(QList<int>)

namespace {

// "5:10,0:1" is a sensor on slot 5 with its first of two measurements active,
// then a sensor on slot 0 with one active measurement. Channels follow positions.
QList<CSesnorProperties*> makeSensors(const QString& description)
{
    QList<CSesnorProperties*> sensors;
    // Splitting an empty text still yields one empty entry, and that entry has no part after a
    // colon for parts.at(1) to read, so the empty list has to be returned first.
    if (description.isEmpty())
        return sensors;
    const QStringList entries = description.split(QLatin1Char(','));
    for (int pos = 0; pos < entries.size(); ++pos) {
        const QStringList parts = entries.at(pos).split(QLatin1Char(':'));
        auto* sensor = new CSesnorProperties;
        sensor->SetChannel(pos);
        sensor->Describe(parts.at(0).toInt(), QString());
        QList<CMeasurementSetup*> measurements;
        // One measurement per character, active only for '1': "5:110" gives slot 5 three
        // measurements, the first two active. Every entry needs its colon, since parts.at(1) is
        // read unconditionally.
        for (QChar flag : parts.at(1)) {
            auto* m = new CMeasurementSetup;
            m->active = flag == QLatin1Char('1');
            measurements.append(m);
        }
        sensor->SetMeasurements(measurements);
        sensors.append(sensor);
    }
    return sensors;
}

// A logger report whose every field tells the same number, so a reader can see
// whether it got parts of two different reports.
CCurrentLoggerStatus uniformReport(int k)
{
    // For k = 4 this is four channels of {4, 4}, auto-detect off and 4 in the other fields; for k
    // = 10 it is one channel of {10, 10}. The snapshot values stay empty, because the tests set
    // them through a separate call, and isUniform does not look at them.
    CCurrentLoggerStatus report;
    for (int i = 0; i < k % 9; ++i)
        report.m_Channels.append(CLoggerChannel {k, k});
    report.m_AutoDetectMode = k % 2;
    report.m_RateCode = k;
    report.m_NumberOfSamples = k;
    for (int& v : report.m_Versions)
        v = k;
    return report;
}

bool isUniform(const CCurrentLoggerStatus& s)
{
    // The rate code serves as the reference for the rest. The channel count alone could not tell
    // reports 10 and 19 apart, as both have one channel, so the numbers inside the channels and
    // versions are compared too.
    const int k = s.m_RateCode;
    if (s.m_NumberOfSamples != k || s.m_Channels.size() != k % 9 || s.m_AutoDetectMode != bool(k % 2))
        return false;
    for (const CLoggerChannel& c : s.m_Channels) {
        if (c.port != k || c.sensor != k)
            return false;
    }
    for (int v : s.m_Versions) {
        if (v != k)
            return false;
    }
    return true;
}

CLedSequence sequenceOf(unsigned char b)
{
    return CLedSequence(b, b, b, b, b, b, b, b);
}

// Runs writer on another thread while reader checks on this one, both at least
// `rounds` times and overlapping; returns the number of readings that were not whole.
template <typename Writer, typename Check>
int countTornReadings(Writer writer, Check readerSeesWhole, int rounds = 20000)
{
    // The thread's lambda refers to these locals and to the writer parameter, so the thread must
    // have ended before this function returns.
    QAtomicInt stop(0);
    QAtomicInt writes(0);
    std::unique_ptr<QThread> thread(QThread::create([&] {
        // k runs from 0 to 199 and starts again, so a writer may rely on it fitting into an
        // unsigned char.
        for (int k = 0; !stop.loadAcquire(); k = (k + 1) % 200) {
            writer(k);
            // Counted after the write, so a count above zero means that at least one write is
            // complete.
            writes.ref();
        }
    }));
    thread->start();
    // Without this wait the reader could use up many of its rounds before the thread has started,
    // checking nothing but the start values.
    while (writes.loadAcquire() == 0)
        QThread::yieldCurrentThread();
    int torn = 0;
    // The loop goes on until both sides have reached the number of rounds, so a slow writer
    // lengthens the reading instead of leaving most readings without a competing write.
    for (int i = 0; i < rounds || writes.loadAcquire() < rounds; ++i) {
        if (!readerSeesWhole())
            ++torn;
    }
    // The writer's loop has no other end than this flag; waiting for the thread before setting it
    // would hang.
    stop.storeRelease(1);
    thread->wait();
    return torn;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. VerifyRunChoicesAtStart is kept outside the slots section, so it is a
// plain helper and not a test.
class SetupModelTest : public QObject
{
    Q_OBJECT

    // The choices of a run that a fresh set-up and a reset one share.
    static void VerifyRunChoicesAtStart(const CSetupInfo& setup)
    {
        // A failing check returns from this helper only: the test is recorded as failed, but the
        // calling test carries on with its next line.
        QVERIFY(setup.SelectedSensorList().isEmpty());
        QCOMPARE(setup.RateCode(), 0);
        QCOMPARE(setup.NumberOfSamples(), -1);
        QCOMPARE(setup.TriggerType(), 0);
        QCOMPARE(setup.TriggerSensor(), -1);
        QCOMPARE(setup.TriggerValue(), -1);
        QVERIFY(setup.AutoDetect());
        QCOMPARE(setup.WriteIdPort(), 0);
        QCOMPARE(setup.WriteIdSlot(), 0);
        QVERIFY(setup.XAxis().isTime);
        QCOMPARE(setup.XAxis().sensorListIndex, -1);
    }

private slots:
    void freshSetupHasItsStartValues()
    {
        CSetupInfo setup;
        VerifyRunChoicesAtStart(setup);
        // Checked here and not in the shared helper, so the test after Reset asserts nothing about
        // this index.
        QCOMPARE(setup.XAxis().measurementIndex, -1);
        QCOMPARE(setup.TimingMeasurement(), -1);
        QCOMPARE(setup.TimingMethod(), -1);
        QCOMPARE(setup.TimingWidth(), 3.0);
        QCOMPARE(setup.TimingDistance(), 20.0);
        QVERIFY(!setup.ManualX());
        QVERIFY(setup.ManualXTitle().isEmpty());
        QVERIFY(setup.ManualXUnit().isEmpty());
        QVERIFY(!setup.LowRateModel());
        for (int channel = 0; channel < CSetupInfo::AdapterPositions; ++channel)
            QCOMPARE(setup.AdaptersSelectionList(channel), 0);
        for (int position = 0; position < CSetupInfo::IsePositions; ++position)
            QCOMPARE(setup.IseSubSensor(position), 0);

        const CCurrentLoggerStatus status = setup.GetLoggerStatus();
        QVERIFY(status.m_Channels.isEmpty());
        QVERIFY(status.m_SnapshotValues.isEmpty());
        for (int v : status.m_Versions)
            QCOMPARE(v, 0);

        for (int i = 0; i < CSetupInfo::CalibratedSensors; ++i) {
            QCOMPARE(setup.GetSensorCalibration(i).factor, 1.0f);
            QCOMPARE(setup.GetSensorCalibration(i).offset, 0.0f);
        }
        CLedSequence sequences[3];
        setup.GetLedRequest(sequences);
        for (const CLedSequence& s : sequences)
            QVERIFY(s == CLedSequence());
    }

    void resetAfterARunKeepsTheUsersLastingChoices()
    {
        CSetupInfo setup;
        // Each run choice gets a value other than its start value, such as rate 10 against 0 and
        // 500 samples against -1, so a field that Reset left alone would show up in
        // VerifyRunChoicesAtStart.
        setup.SetSelectedSensors(makeSensors("5:1,130:1"));
        setup.SetRateCode(10);
        setup.SetNumberOfSamples(500);
        // The current raw level is passed back in, as is the timing distance in SetTiming below;
        // neither is checked after the reset.
        setup.SetTrigger(5, 1, 2000, setup.TriggerRawLevel());
        setup.SetAutoDetect(false);
        setup.SetWriteIdRequest(3, 44);
        setup.SetXAxis(XAxisInfo {1, 0, false});
        setup.SetTiming(1, 2, 1.5, setup.TimingDistance());
        setup.SetManualX(true);
        setup.SetManualXTitle(QStringLiteral("Mass"));
        setup.SetManualXUnit(QStringLiteral("g"));
        setup.SetIseSubSensor(1, 5003);
        setup.SetAdaptersSelection(2, 77);
        setup.SetLoggerStatusReport(uniformReport(4));

        setup.Reset();

        VerifyRunChoicesAtStart(setup);
        // Survivors of a reset.
        QCOMPARE(setup.TimingMeasurement(), 1);
        QCOMPARE(setup.TimingMethod(), 2);
        QCOMPARE(setup.TimingWidth(), 1.5);
        QVERIFY(setup.ManualX());
        QCOMPARE(setup.ManualXTitle(), QStringLiteral("Mass"));
        QCOMPARE(setup.ManualXUnit(), QStringLiteral("g"));
        QCOMPARE(setup.IseSubSensor(1), 5003);
        QCOMPARE(setup.AdaptersSelectionList(2), 77);
        QVERIFY(isUniform(setup.GetLoggerStatus()));
        // The rate inside the logger's report is a field apart from the set-up's own RateCode:
        // this one stays 4 while the other went from 10 back to 0.
        QCOMPARE(setup.GetLoggerStatus().m_RateCode, 4);

        // The 77 stored for position 2 came through Reset, so it takes this separate call to clear
        // the selections.
        setup.clearAdaptersSelectionList();
        for (int channel = 0; channel < CSetupInfo::AdapterPositions; ++channel)
            QCOMPARE(setup.AdaptersSelectionList(channel), 0);
    }

    void countsOfSensorsAndMeasurements_data()
    {
        QTest::addColumn<QString>("sensors");
        QTest::addColumn<QList<int>>("ions");
        QTest::addColumn<int>("identified"); // GetNumSelectedSensors
        QTest::addColumn<int>("activeSensors");
        QTest::addColumn<int>("measurements"); // GetActiveMeasurementCount
        QTest::addColumn<bool>("iseReady");
        QTest::addColumn<QByteArray>("listIndex");

        QTest::newRow("empty set-up") << "" << QList<int> {} << 0 << 0 << 0 << true << QByteArray();
        // Sensors 0 and 2 have active measurements, 2 + 1 = 3 in total, and the index lists their
        // positions. The lengths given to QByteArray are needed because the first byte is zero,
        // which would otherwise end the text.
        QTest::newRow("hidden measurements count nothing")
            << "5:110,7:00,12:01" << QList<int> {} << 2 << 2 << 3 << true << QByteArray("\x00\x02", 2);
        QTest::newRow("slot 0 is an active sensor but not an identified one")
            << "0:1" << QList<int> {} << 0 << 1 << 0 << true << QByteArray();
        // The sensor on slot 0 raises only the active count to 3. Its two measurements are left
        // out of the total, and its position 1 is missing from the index.
        QTest::newRow("slot 0 between identified sensors")
            << "5:1,0:11,6:1" << QList<int> {} << 2 << 3 << 2 << true << QByteArray("\x00\x02", 2);
        // For an amplifier the chosen ion decides the measurement count, not the active flag: an
        // ion counts one even while the amplifier is inactive.
        QTest::newRow("inactive amplifier with an ion counts one")
            << "130:0" << QList<int> {5003} << 0 << 0 << 1 << true << QByteArray();
        // The reverse case: the amplifier is active and listed in the index, but without an ion it
        // adds no measurement and makes ISEHasSelections false.
        QTest::newRow("active amplifier without an ion")
            << "130:1" << QList<int> {0} << 1 << 1 << 0 << false << QByteArray("\x00", 1);
        // The ion at index 1 belongs to the amplifier at position 1. The 0 at index 0 does no
        // harm, since the sensor there is not an amplifier.
        QTest::newRow("active amplifier with an ion")
            << "5:1,131:1" << QList<int> {0, 5008} << 2 << 2 << 2 << true << QByteArray("\x00\x01", 2);
        QTest::newRow("inactive amplifier without an ion is fine")
            << "131:0" << QList<int> {0} << 0 << 0 << 0 << true << QByteArray();
        // Eight inactive sensors fill positions 0 to 7 and push the amplifier to position 8. The
        // ions set for the first eight rows count nothing, because no amplifier sits there.
        QTest::newRow("an amplifier past row 8 has no ion")
            << "1:0,1:0,1:0,1:0,1:0,1:0,1:0,1:0,130:1" << QList<int> {1, 1, 1, 1, 1, 1, 1, 1} << 1 << 1 << 0 << false
            << QByteArray("\x08", 1);
    }

    void countsOfSensorsAndMeasurements()
    {
        QFETCH(QString, sensors);
        QFETCH(QList<int>, ions);
        QFETCH(int, identified);
        QFETCH(int, activeSensors);
        QFETCH(int, measurements);
        QFETCH(bool, iseReady);
        QFETCH(QByteArray, listIndex);

        CSetupInfo setup;
        setup.SetSelectedSensors(makeSensors(sensors));
        for (int i = 0; i < ions.size(); ++i)
            setup.SetIseSubSensor(i, ions.at(i));

        QCOMPARE(setup.GetNumSelectedSensors(), identified);
        QCOMPARE(setup.GetActiveSensorsCount(), activeSensors);
        QCOMPARE(setup.GetActiveMeasurementCount(), measurements);
        QCOMPARE(setup.ISEHasSelections(), iseReady);

        unsigned char buffer[32];
        // The filler differs from zero and from every expected position, so the checks below can
        // tell a cleared byte from an untouched one.
        std::fill(std::begin(buffer), std::end(buffer), 0xEE);
        const int written = setup.GetSensorListIndex(buffer);
        QCOMPARE(written, listIndex.size());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer), written), listIndex);
        for (int i = written; i < 4; ++i)
            QCOMPARE(buffer[i], 0); // the first four bytes are always cleared
    }

    void sensorListIndexNeverWritesPastTheBuffer()
    {
        CSetupInfo setup;
        QStringList many;
        for (int i = 0; i < 40; ++i)
            many << QStringLiteral("9:1");
        setup.SetSelectedSensors(makeSensors(many.join(QLatin1Char(','))));

        // Larger than the 32 bytes that may be written, so an overrun would land inside this array
        // and show as a changed byte 32.
        unsigned char buffer[40];
        std::fill(std::begin(buffer), std::end(buffer), 0xEE);
        QCOMPARE(setup.GetSensorListIndex(buffer), 32);
        QCOMPARE(buffer[31], 31);
        QCOMPARE(buffer[32], 0xEE);
        QCOMPARE(setup.GetSensorListIndex(nullptr), 0);
    }

    void findingTheMeasurementsOfAChannel()
    {
        CSetupInfo setup;
        // Channel 1 is listed twice with slot 8: lookups of a record take the
        // first, the active count takes the last.
        QList<CSesnorProperties*> sensors = makeSensors("5:10,8:110,8:1");
        // makeSensors gave this sensor channel 2; moving it to channel 1 creates the duplicate and
        // leaves no sensor on channel 2, which is why the lookup for channel 2 below finds
        // nothing.
        sensors.at(2)->SetChannel(1);
        setup.SetSelectedSensors(sensors);

        QCOMPARE(setup.GetNumActiveChannelMeasurements(0, 5), 1);
        // The first record on channel 1 has two active measurements and the last has one, so the
        // answer 1 shows that the last was counted.
        QCOMPARE(setup.GetNumActiveChannelMeasurements(1, 8), 1);
        QCOMPARE(setup.GetNumActiveChannelMeasurements(0, 8), 0);
        // Only the first of the two records has a measurement at index 2, so finding one shows
        // that the lookup took the first.
        QCOMPARE(setup.Measurement(1, 8, 2), sensors.at(1)->Measurements().at(2));
        QCOMPARE(setup.Measurement(1, 8, 3), nullptr);
        QCOMPARE(setup.Measurement(1, 8, -1), nullptr);
        QCOMPARE(setup.Measurement(2, 5, 0), nullptr);
        QCOMPARE(setup.GetSelectedSensor(2), sensors.at(2));
        QCOMPARE(setup.GetSelectedSensor(3), nullptr);
        QCOMPARE(setup.GetSelectedSensor(-1), nullptr);
        QCOMPARE(setup.GetSensorProperties(8), sensors.at(1));
        QCOMPARE(setup.GetSensorProperties(9), nullptr);
    }

    void manualRunNeedsATitleAndAUnit_data()
    {
        QTest::addColumn<bool>("manualX");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("off, nothing typed") << false << ""
                                            << "" << true;
        QTest::newRow("off, title only") << false << "Mass"
                                         << "" << true;
        QTest::newRow("on, title and unit") << true << "Mass"
                                            << "g" << true;
        QTest::newRow("on, unit missing") << true << "Mass"
                                          << "" << false;
        QTest::newRow("on, title missing") << true << ""
                                           << "g" << false;
        QTest::newRow("on, nothing typed") << true << ""
                                           << "" << false;
    }

    void manualRunNeedsATitleAndAUnit()
    {
        // The title and unit matter only while manual X is on; then both must be filled in for the
        // run to be enabled.
        QFETCH(bool, manualX);
        QFETCH(QString, title);
        QFETCH(QString, unit);
        QFETCH(bool, enabled);
        CSetupInfo setup;
        setup.SetManualX(manualX);
        setup.SetManualXTitle(title);
        setup.SetManualXUnit(unit);
        QCOMPARE(setup.xManualRunEnabled(), enabled);
    }

    void copyOfTheSensorsOutlivesAReset()
    {
        CSetupInfo setup;
        setup.SetSelectedSensors(makeSensors("5:10,130:1"));
        CSesnorProperties* first = setup.SelectedSensorList().at(0);
        // Describe sets slot and name together, so the present slot is passed again to change the
        // name alone.
        first->Describe(first->SensorSlot(), QStringLiteral("Temperature"));
        first->Measurements().at(0)->zeroValue = 2.5;

        const QVector<CSesnorProperties> copy = setup.GetSelectedSensorsCopy();
        // Changed after the copy was taken: the copy must still say 2.5, which it could not if it
        // shared its measurements with the list.
        first->Measurements().at(0)->zeroValue = 9.0;
        setup.Reset();

        QCOMPARE(copy.size(), 2);
        QCOMPARE(copy.at(0).Name(), QStringLiteral("Temperature"));
        QCOMPARE(copy.at(0).SensorSlot(), 5);
        QCOMPARE(copy.at(0).GetNumMeasurements(), 2);
        QCOMPARE(copy.at(0).GetMeasurement(0)->zeroValue, 2.5);
        QCOMPARE(copy.at(1).ActiveMeasurementCount(), 1);
        QVERIFY(copy.at(1).IsActive());
    }

    void statusReplyAndSnapshotReplaceTheirOwnParts()
    {
        CSetupInfo setup;
        // The snapshot goes in before the report, whose own snapshot list is empty, so a report
        // that overwrote the whole status would lose these values.
        setup.SetSnapshotValues({11, 12, 13});
        setup.SetLoggerStatusReport(uniformReport(3));
        CCurrentLoggerStatus status = setup.GetLoggerStatus();
        QVERIFY(isUniform(status));
        QCOMPARE(status.m_SnapshotValues, (QList<int> {11, 12, 13}));

        setup.SetSnapshotValues({7});
        status = setup.GetLoggerStatus();
        QVERIFY(isUniform(status));
        QCOMPARE(status.m_SnapshotValues, QList<int> {7});

        setup.ClearLoggerChannels();
        status = setup.GetLoggerStatus();
        QVERIFY(status.m_Channels.isEmpty());
        QCOMPARE(status.m_RateCode, 3);
        QCOMPARE(status.m_SnapshotValues, QList<int> {7});
    }

    void sensorCalibrationOutsideTheFourteenSensorsIsNeutral()
    {
        CSetupInfo setup;
        setup.SetSensorCalibration(13, 1.27f, -5.0f);
        // 13 is the last valid index. The writes to 14 and -1 must vanish without disturbing
        // sensor 13, and reads out there give factor 1 and offset 0.
        setup.SetSensorCalibration(14, 2.0f, 9.0f);
        setup.SetSensorCalibration(-1, 2.0f, 9.0f);
        QCOMPARE(setup.GetSensorCalibration(13).factor, 1.27f);
        QCOMPARE(setup.GetSensorCalibration(13).offset, -5.0f);
        QCOMPARE(setup.GetSensorCalibration(14).factor, 1.0f);
        QCOMPARE(setup.GetSensorCalibration(31).offset, 0.0f);
        QCOMPARE(setup.GetSensorCalibration(-1).factor, 1.0f);
    }

    void ledRequestIsHandedOverWhole()
    {
        CSetupInfo setup;
        setup.SetLedRequest(2, CLedSequence(1, 2, 3, 4, 5, 6, 7, 8), sequenceOf(9), sequenceOf(10));
        CLedSequence sequences[3];
        QCOMPARE(setup.GetLedRequest(sequences), 2);
        QVERIFY(sequences[0] == CLedSequence(1, 2, 3, 4, 5, 6, 7, 8));
        QVERIFY(sequences[1] == sequenceOf(9));
        QVERIFY(sequences[2] == sequenceOf(10));
    }

    // A logger thread writes reports while the GUI reads: every reading must be
    // one whole report, never the channel list of one and the versions of another.
    void statusRepliesNeverTearWhatTheGuiReads()
    {
        CSetupInfo setup;
        const int torn = countTornReadings(
            [&](int k) {
                setup.SetLoggerStatusReport(uniformReport(k));
                // k % 5 copies of k, so 7 gives {7, 7} and 10 gives an empty list. The snapshot is
                // a separate write from the report, so the reader compares its values only with
                // each other.
                setup.SetSnapshotValues(QVector<int>(k % 5, k).toList());
                if (k % 7 == 0)
                    setup.ClearLoggerChannels();
            },
            [&] {
                const CCurrentLoggerStatus s = setup.GetLoggerStatus();
                for (int v : s.m_SnapshotValues) {
                    if (v != s.m_SnapshotValues.first())
                        return false;
                }
                // Clearing the channels leaves the rate of the last report, which is then a
                // multiple of 7. An empty list with rate 7 is therefore a whole state, while one
                // with rate 8 counts as torn.
                return isUniform(s) || (s.m_Channels.isEmpty() && s.m_RateCode % 7 == 0);
            });
        QCOMPARE(torn, 0);
    }

    void ledRequestAndCalibrationNeverTear()
    {
        CSetupInfo setup;
        const int torn = countTornReadings(
            [&](int k) {
                const auto b = static_cast<unsigned char>(k);
                setup.SetLedRequest(2, sequenceOf(b), sequenceOf(b), sequenceOf(b));
                // Sensor 3, the one the reader watches, is written for k = 3, 17, 31 and so on,
                // with an offset that is the negative of the factor, such as 17 and -17.
                setup.SetSensorCalibration(k % 14, float(k), float(-k));
            },
            [&] {
                CLedSequence sequences[3];
                const unsigned char kind = setup.GetLedRequest(sequences);
                const LoggerSensorCalibration calibration = setup.GetSensorCalibration(3);
                const unsigned char b = sequences[0].getLedColorSequenceBytes()[0];
                const bool ledWhole = (kind == 0 || kind == 2) && sequences[0] == sequenceOf(b)
                    && sequences[1] == sequenceOf(b) && sequences[2] == sequenceOf(b);
                // Factor 1 with offset 0 is the start value, which the reader may meet until the
                // writer first reaches sensor 3.
                const bool calibrationWhole = (calibration.factor == 1.0f && calibration.offset == 0.0f)
                    || calibration.factor == -calibration.offset;
                return ledWhole && calibrationWhole;
            });
        QCOMPARE(torn, 0);
    }

    // The GUI rebuilds the sensor list under the lock while a transmit thread
    // builds a request from it.
    void rebuildingTheListWhileAWorkerReadsIt()
    {
        CSetupInfo setup;
        const int torn = countTornReadings(
            [&](int k) {
                // Held across both setters: three sensors go with rate 3 and one sensor with rate
                // 1, and a reader let in between would see the new list with the old rate.
                CSetupInfo::Locker lock(&setup);
                setup.SetSelectedSensors(makeSensors(k % 2 ? "5:1,6:1,7:1" : "8:11"));
                setup.SetRateCode(k % 2 ? 3 : 1);
            },
            [&] {
                // One lock spans all the reads, because the count, the rate and the copy can only
                // be compared if they come from the same list.
                CSetupInfo::Locker lock(&setup);
                const int rate = setup.RateCode();
                const int count = setup.GetNumSelectedSensors();
                const QVector<CSesnorProperties> copy = setup.GetSelectedSensorsCopy();
                return copy.size() == count && (rate == 0 || rate == count);
            },
            5000);
        QCOMPARE(torn, 0);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a source file
// and not in a header; without it the class's meta-object code would be missing at link time.
QTEST_MAIN(SetupModelTest)
#include "tst_setup_model.moc"
