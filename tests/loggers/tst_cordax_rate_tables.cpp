// The sensor-link family's rate vocabulary: code mappings, maximum rates, the
// rate entries sent in set-ups and recognised in status replies, and intervals.

#include "loggers/cordax/CordaxProtocolTables.h"

#include <QTest>

// Checks the rate lookups of CCordaxProtocolTables, mostly from tables of expected values. A slot
// ending in _data fills rows, and Qt Test then runs the slot of the same name without the suffix
// once per row. Code mappings and maximum rates are called as static functions. The rate entry
// tests instead build a new object and call InitializeRateInfoArray first, because a lookup there
// also changes which entry CurrentRateInfo returns. Their data rows name the expected entry by
// index, so reordering the entries breaks them.
class TestCordaxRateTables : public QObject
{
    Q_OBJECT

private slots:
    void loggerRateCodeOfEveryUiRate_data();
    void loggerRateCodeOfEveryUiRate();
    void uiRateOfEveryLoggerRate_data();
    void uiRateOfEveryLoggerRate();
    void rateEntryForACodeBecomesCurrent_data();
    void rateEntryForACodeBecomesCurrent();
    void noEntryForACodeLeavesTheCurrentOne();
    void statusRateSettingMakesItsEntryCurrent_data();
    void statusRateSettingMakesItsEntryCurrent();
    void maximumRatePerSensorCount_data();
    void maximumRatePerSensorCount();
    void intervals_data();
    void intervals();
};

void TestCordaxRateTables::loggerRateCodeOfEveryUiRate_data()
{
    QTest::addColumn<int>("ui");
    QTest::addColumn<int>("logger");
    // The position is the UI code and the value is the logger code, so UI code 2 must give 11.
    // Codes 13 and 15 both give 10, and code 14 gives 0 just as code 0 does, so the mapping cannot
    // be fully reversed.
    const int expected[] = {0, 1, 11, 12, 2, 3, 4, 5, 6, 13, 7, 8, 9, 10, 0, 10};
    for (int ui = 0; ui < 16; ++ui)
        QTest::addRow("ui %d", ui) << ui << expected[ui];
    // 16 is the first code past the array above; it and the two rows below must fall back to 0.
    QTest::newRow("clock steps") << 16 << 0;
    QTest::newRow("wireless code") << 75 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void TestCordaxRateTables::loggerRateCodeOfEveryUiRate()
{
    // The name and type must match a column added in the _data slot, or the test fails when it
    // runs.
    QFETCH(int, ui);
    QFETCH(int, logger);
    // The number of sensors plays no part.
    for (int sensors : {0, 1, 3, 8, 99})
        QCOMPARE(CCordaxProtocolTables::GetLoggerRateCode(ui, sensors), logger);
}

void TestCordaxRateTables::uiRateOfEveryLoggerRate_data()
{
    QTest::addColumn<int>("logger");
    QTest::addColumn<int>("ui");
    // The reverse mapping, indexed by logger code. Where two UI codes share a logger code only one
    // comes back: UI 13 becomes logger 10, which returns as 15.
    const int expected[] = {0, 1, 4, 5, 6, 7, 8, 10, 11, 12, 15, 2, 3, 9};
    for (int logger = 0; logger < 14; ++logger)
        QTest::addRow("logger %d", logger) << logger << expected[logger];
    QTest::newRow("14") << 14 << 0;
    QTest::newRow("255") << 255 << 0;
    QTest::newRow("negative") << -3 << 0;
}

void TestCordaxRateTables::uiRateOfEveryLoggerRate()
{
    QFETCH(int, logger);
    QFETCH(int, ui);
    QCOMPARE(CCordaxProtocolTables::GetUiRateCode(logger), ui);
}

void TestCordaxRateTables::rateEntryForACodeBecomesCurrent_data()
{
    QTest::addColumn<int>("logger");
    QTest::addColumn<int>("sensors");
    QTest::addColumn<int>("entry");

    // Logger code 10 has one entry per sensor count: n sensors select entry n - 1, so three
    // sensors give entry 2.
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("maximum rate, %d sensors", n) << 10 << n << n - 1;
    // At this rate the sensor count does not choose the entry, so even 0 and 9, which have no
    // maximum-rate entry, must give entry 8.
    for (int n : {0, 1, 5, 9})
        QTest::addRow("1000 per second, %d sensors", n) << 9 << n << 8;
    QTest::newRow("500 per second") << 8 << 2 << 9;
    QTest::newRow("100 per second") << 7 << 2 << 10;
    QTest::newRow("50 per second") << 13 << 2 << 11;
    QTest::newRow("25 per second") << 6 << 2 << 12;
    QTest::newRow("10 per second") << 5 << 2 << 13;
    QTest::newRow("per second") << 4 << 2 << 14;
    QTest::newRow("per 10 seconds") << 3 << 2 << 15;
    QTest::newRow("per minute") << 2 << 2 << 16;
    QTest::newRow("per 10 minutes") << 12 << 2 << 17;
    QTest::newRow("per 30 minutes") << 11 << 2 << 18;
    QTest::newRow("per hour") << 1 << 2 << 19;
}

void TestCordaxRateTables::rateEntryForACodeBecomesCurrent()
{
    QFETCH(int, logger);
    QFETCH(int, sensors);
    QFETCH(int, entry);
    CCordaxProtocolTables tables;
    tables.InitializeRateInfoArray();
    const RateInfo info = tables.GetRateInfo(static_cast<unsigned char>(logger), static_cast<unsigned char>(sensors));
    // Read from the same object, so the test checks which entry was selected and not whether its
    // bytes are right.
    const RateInfo& expected = tables.RateEntry(entry);
    QCOMPARE(int(info.rateByte1), int(expected.rateByte1));
    QCOMPARE(int(info.rateByte2), int(expected.rateByte2));
    QCOMPARE(int(info.rateCount), int(expected.rateCount));
    QCOMPARE(int(info.samplesPerPacket), int(expected.samplesPerPacket));
    // The returned copy alone would not show that the lookup also moved the current entry.
    QCOMPARE(int(tables.CurrentRateInfo().rateByte2), int(expected.rateByte2));
    QCOMPARE(int(tables.CurrentRateInfo().rateCount), int(expected.rateCount));
    QCOMPARE(int(tables.CurrentRateInfo().uiRateCode), int(expected.uiRateCode));
}

void TestCordaxRateTables::noEntryForACodeLeavesTheCurrentOne()
{
    CCordaxProtocolTables tables;
    tables.InitializeRateInfoArray();
    // Makes entry 2 current first, so that a lookup without a match has something recognisable to
    // leave alone.
    tables.GetRateInfo(10, 3);
    QCOMPARE(int(tables.CurrentRateInfo().samplesPerPacket), 3);
    // The counts just outside 1 to 8. The call still returns a usable entry, the one for one
    // sample per second, but must not make it current.
    for (int sensors : {0, 9}) {
        const RateInfo info = tables.GetRateInfo(10, static_cast<unsigned char>(sensors));
        QCOMPARE(int(info.rateByte1), 255); // entry 14
        QCOMPARE(int(info.rateCount), 4);
        QCOMPARE(int(tables.CurrentRateInfo().rateByte2), 36); // still entry 2
    }
    // Manual sampling has no entry either.
    tables.GetRateInfo(0, 1);
    QCOMPARE(int(tables.CurrentRateInfo().rateByte2), 36);
}

void TestCordaxRateTables::statusRateSettingMakesItsEntryCurrent_data()
{
    QTest::addColumn<int>("byte1");
    QTest::addColumn<int>("byte2");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("entry");
    // This row and the next share both bytes, so only the count tells them apart. It runs at four
    // per second: 40 / 4 is 10 seconds and 14400 / 4 is 3600 seconds.
    QTest::newRow("every 10 seconds") << 255 << 245 << 40 << 15;
    QTest::newRow("every hour") << 255 << 245 << 14400 << 19;
    QTest::newRow("maximum rate for five sensors") << 1 << 61 << 1 << 4;
    QTest::newRow("100 per second") << 9 << 249 << 1 << 10;
    // Bytes that match no entry do change the current one here, to entry 10, unlike a failed
    // lookup by code.
    QTest::newRow("unknown setting: 100 per second") << 7 << 7 << 7 << 10;
}

void TestCordaxRateTables::statusRateSettingMakesItsEntryCurrent()
{
    QFETCH(int, byte1);
    QFETCH(int, byte2);
    QFETCH(int, count);
    QFETCH(int, entry);
    CCordaxProtocolTables tables;
    tables.InitializeRateInfoArray();
    tables.UpdateRateInfo(static_cast<unsigned char>(byte1), static_cast<unsigned char>(byte2), int16_t(count));
    const RateInfo& expected = tables.RateEntry(entry);
    QCOMPARE(int(tables.CurrentRateInfo().rateByte1), int(expected.rateByte1));
    QCOMPARE(int(tables.CurrentRateInfo().rateByte2), int(expected.rateByte2));
    QCOMPARE(int(tables.CurrentRateInfo().rateCount), int(expected.rateCount));
    QCOMPARE(int(tables.CurrentRateInfo().samplesPerPacket), int(expected.samplesPerPacket));
}

void TestCordaxRateTables::maximumRatePerSensorCount_data()
{
    QTest::addColumn<int>("sensors");
    QTest::addColumn<int>("rate");
    // 10000 divided by the sensor count with the fraction dropped: 10000 / 3 gives 3333 and 10000
    // / 7 gives 1428.
    const int rates[] = {10000, 5000, 3333, 2500, 2000, 1666, 1428, 1250};
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("%d sensors", n) << n << rates[n - 1];
    // Counts outside 1 to 8 give 1 rather than 0, which keeps the result usable as a divisor.
    QTest::newRow("no sensor") << 0 << 1;
    QTest::newRow("nine sensors") << 9 << 1;
    QTest::newRow("negative") << -1 << 1;
}

void TestCordaxRateTables::maximumRatePerSensorCount()
{
    QFETCH(int, sensors);
    QFETCH(int, rate);
    QCOMPARE(CCordaxProtocolTables::MaxRate(sensors), rate);
}

void TestCordaxRateTables::intervals_data()
{
    QTest::addColumn<int>("ui");
    QTest::addColumn<int>("sensors");
    // Values streamed into a double column must be doubles, hence 1.0 and not 1 in the rows.
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("displayValue");
    QTest::addColumn<int>("unit");

    QTest::newRow("1000 per second, one sensor") << 12 << 1 << 0.001 << 1.0 << 0;
    QTest::newRow("1000 per second, eight sensors") << 12 << 8 << 0.001 << 1.0 << 0;
    QTest::newRow("maximum, one sensor") << 15 << 1 << 0.0001 << 0.1 << 0;
    // The interval comes from the truncated rate, 1 / 3333 s, and not from the exact 3 / 10000 s.
    QTest::newRow("maximum, three sensors") << 15 << 3 << 1.0 / 3333 << 1000.0 / 3333 << 0;
    // Nine sensors have a maximum rate of 1, so the interval is 1 s, still shown in milliseconds
    // as 1000.
    QTest::newRow("maximum, nine sensors") << 15 << 9 << 1.0 << 1000.0 << 0;
    QTest::newRow("per second: the shared table") << 6 << 2 << 1.0 << 1.0 << 1;
    // 600 s is shown as 10 in unit 2, minutes.
    QTest::newRow("per 10 minutes") << 3 << 2 << 600.0 << 10.0 << 2;
    QTest::newRow("manual sampling") << 0 << 1 << 1.0 << 1.0 << 6;
}

void TestCordaxRateTables::intervals()
{
    QFETCH(int, ui);
    QFETCH(int, sensors);
    QFETCH(double, seconds);
    QFETCH(double, displayValue);
    QFETCH(int, unit);
    CCordaxProtocolTables tables;
    const ExperimentInterval interval = tables.GetLoggertExperimentInterval(short(ui), short(sensors));
    // Relative tolerance of a few ulps: the interval and its display are one
    // division and one product apart.
    QVERIFY2(
        qAbs(interval.seconds - seconds) <= 1e-12 * seconds, qPrintable(QString::number(interval.seconds, 'g', 17)));
    // The tolerance scales with the expected value, so a row expecting 0 would demand an exact
    // match. Seventeen digits are enough to show a double exactly on failure.
    QVERIFY2(qAbs(interval.displayValue - displayValue) <= 1e-12 * displayValue,
        qPrintable(QString::number(interval.displayValue, 'g', 17)));
    QCOMPARE(int(interval.displayUnit), unit);
}

// Runs the tests without creating an application object, so they cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestCordaxRateTables)
#include "tst_cordax_rate_tables.moc"
