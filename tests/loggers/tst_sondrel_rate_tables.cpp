// The wireless logger's rate value for every program-wide rate code and back,
// the sample intervals the set-up shows, and the data-packet sizes of a run.

#include "loggers/sondrel/SondrelProtocolTables.h"

#include <QTest>

// Checks the rate conversions of CSondrelProtocolTables against fixed expectations, with no logger
// or port involved. Most slots are table-driven: Qt Test runs the function once for each row its
// _data partner adds, and the function fetches the row by column name and compares one call's
// result. Rates are translated to logger values, then back, both from literal rows and in a loop
// that feeds one lookup into the other. The remaining slots check what follows from a rate: each
// sensor's share of the full rate, the sample interval, the packet size and the samples per
// second. The slots share no state, so their order doesn't matter.
class TestSondrelRateTables : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its rows by name, so a function and its _data partner must be
    // renamed together.
    void loggerRateCodeForEveryUiRateCode_data();
    void loggerRateCodeForEveryUiRateCode();
    void uiRateCodeFromLoggerValue_data();
    void uiRateCodeFromLoggerValue();
    void everyTableValueTranslatesBackToItsCode();
    void maxRateSharesTheLoggersFullRate();
    void intervalOfFastCodesDependsOnTheSensorCount_data();
    void intervalOfFastCodesDependsOnTheSensorCount();
    void packetSizeGivesAboutTwentyFivePacketsASecond_data();
    void packetSizeGivesAboutTwentyFivePacketsASecond();
    void samplesPerSecondOfALoggerValue_data();
    void samplesPerSecondOfALoggerValue();
};

void TestSondrelRateTables::loggerRateCodeForEveryUiRateCode_data()
{
    // QFETCH looks columns up by this name and type, while each row's values must follow the order
    // in which the columns were added.
    QTest::addColumn<int>("ui");
    QTest::addColumn<int>("sensors");
    QTest::addColumn<int>("logger");
    // The top byte of a logger value holds the unit and the rest the count: 0x02 is per hour, 0x01
    // per minute and 0 per second. So 0x02000006 means six per hour, and a plain 500 means 500 per
    // second.
    QTest::newRow("1 per hour") << 1 << 1 << 0x02000001;
    QTest::newRow("2 per hour") << 2 << 1 << 0x02000002;
    QTest::newRow("6 per hour") << 3 << 1 << 0x02000006;
    QTest::newRow("1 per minute") << 4 << 1 << 0x01000001;
    QTest::newRow("6 per minute") << 5 << 1 << 0x01000006;
    QTest::newRow("1 per second") << 6 << 1 << 1;
    QTest::newRow("10 per second") << 7 << 3 << 10;
    QTest::newRow("25") << 8 << 1 << 25;
    QTest::newRow("50") << 9 << 1 << 50;
    QTest::newRow("100") << 10 << 1 << 100;
    QTest::newRow("500") << 11 << 1 << 500;
    QTest::newRow("1000") << 12 << 1 << 1000;
    QTest::newRow("10000") << 13 << 5 << 10000;
    QTest::newRow("full rate, one sensor") << 14 << 1 << 100000;
    // Codes 14 and 15 split 100000 among the sensors, here 100000 / 4 = 25000, but never below
    // 10000: eleven sensors would get 9090 and are given 10000.
    QTest::newRow("full rate shared by four") << 14 << 4 << 25000;
    QTest::newRow("full rate shared by ten") << 15 << 10 << 10000;
    QTest::newRow("full rate, eleven sensors") << 14 << 11 << 10000;
    // With no sensor the result is the 10000 floor, unlike MaxRate(0), which gives the undivided
    // 100000.
    QTest::newRow("full rate, no sensor") << 15 << 0 << 10000;
    QTest::newRow("5000") << 67 << 1 << 5000;
    QTest::newRow("3 per hour") << 68 << 1 << 0x02000003;
    QTest::newRow("4 per hour") << 69 << 1 << 0x02000004;
    QTest::newRow("12 per hour") << 70 << 1 << 0x0200000C;
    QTest::newRow("2 per minute") << 71 << 1 << 0x01000002;
    QTest::newRow("3 per minute") << 72 << 1 << 0x01000003;
    QTest::newRow("4 per minute") << 73 << 1 << 0x01000004;
    QTest::newRow("12 per minute") << 74 << 1 << 0x0100000C;
    QTest::newRow("20") << 75 << 1 << 20;
    QTest::newRow("30") << 76 << 1 << 30;
    QTest::newRow("40") << 77 << 1 << 40;
    QTest::newRow("60") << 78 << 1 << 60;
    QTest::newRow("70") << 79 << 1 << 70;
    QTest::newRow("80") << 80 << 1 << 80;
    QTest::newRow("90") << 81 << 1 << 90;
    QTest::newRow("125") << 82 << 1 << 125;
    QTest::newRow("150") << 83 << 1 << 150;
    QTest::newRow("200") << 84 << 1 << 200;
    QTest::newRow("400") << 85 << 1 << 400;
    QTest::newRow("600") << 86 << 1 << 600;
    // From here on the expected 0 means the code has no logger rate, whether it is manual
    // sampling, a gap in the numbering or out of range.
    QTest::newRow("manual sampling") << 0 << 3 << 0;
    QTest::newRow("16") << 16 << 1 << 0;
    QTest::newRow("66") << 66 << 1 << 0;
    QTest::newRow("above 86") << 87 << 1 << 0;
    QTest::newRow("negative") << -1 << 1 << 0;
}

void TestSondrelRateTables::loggerRateCodeForEveryUiRateCode()
{
    QFETCH(int, ui);
    QFETCH(int, sensors);
    QFETCH(int, logger);
    QCOMPARE(CSondrelProtocolTables::GetLoggerRateCode(ui, sensors), logger);
}

void TestSondrelRateTables::uiRateCodeFromLoggerValue_data()
{
    QTest::addColumn<int>("logger");
    QTest::addColumn<int>("ui");
    QTest::newRow("full rate") << 100000 << 14;
    QTest::newRow("10000") << 10000 << 13;
    // Values strictly between 10000 and 100000 come back as code 15 whatever the sensor count. The
    // two ends belong to codes 13 and 14, so ten sensors sharing the full rate read back as 13.
    QTest::newRow("shared by four") << 25000 << 15;
    QTest::newRow("shared by two") << 50000 << 15;
    QTest::newRow("lowest shared") << 10001 << 15;
    QTest::newRow("highest shared") << 99999 << 15;
    QTest::newRow("3 per hour") << 0x02000003 << 68;
    QTest::newRow("6 per minute") << 0x01000006 << 5;
    QTest::newRow("10 per second") << 10 << 7;
    QTest::newRow("nothing") << 0 << 0;
    QTest::newRow("7 is no logger value") << 7 << 0;
    QTest::newRow("15 per second has no code") << 15 << 0;
    QTest::newRow("above the full rate") << 100001 << 0;
}

void TestSondrelRateTables::uiRateCodeFromLoggerValue()
{
    QFETCH(int, logger);
    QFETCH(int, ui);
    QCOMPARE(CSondrelProtocolTables::GetUiRateCode(logger), ui);
}

void TestSondrelRateTables::everyTableValueTranslatesBackToItsCode()
{
    for (int ui = 1; ui <= 86; ++ui) {
        const int logger = CSondrelProtocolTables::GetLoggerRateCode(ui, 1);
        // Codes without a logger value can't be reversed. Code 15 is skipped because one sensor's
        // full rate, 100000, reads back as 14.
        if (logger == 0 || ui == 15)
            continue;
        QCOMPARE(CSondrelProtocolTables::GetUiRateCode(logger), ui);
    }
}

void TestSondrelRateTables::maxRateSharesTheLoggersFullRate()
{
    QCOMPARE(CSondrelProtocolTables::MaxRate(1), 100000);
    // The division drops the remainder: 100000 / 3 gives 33333.
    QCOMPARE(CSondrelProtocolTables::MaxRate(3), 33333);
    QCOMPARE(CSondrelProtocolTables::MaxRate(8), 12500);
    QCOMPARE(CSondrelProtocolTables::MaxRate(0), 100000);
}

void TestSondrelRateTables::intervalOfFastCodesDependsOnTheSensorCount_data()
{
    QTest::addColumn<int>("ui");
    QTest::addColumn<int>("sensors");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("displayValue");
    QTest::addColumn<int>("displayUnit");
    // Fast codes show 1.0 in unit 0 whatever their interval, so only the seconds column tells them
    // apart.
    QTest::newRow("full rate, three sensors") << 14 << 3 << 0.00003 << 1.0 << 0;
    QTest::newRow("shared full rate, two sensors") << 15 << 2 << 0.00002 << 1.0 << 0;
    QTest::newRow("10000 whatever the count") << 13 << 3 << 0.0001 << 1.0 << 0;
    QTest::newRow("1000") << 12 << 5 << 0.001 << 1.0 << 0;
    // A shared logger value may stand in place of a code: 25000 per second is one sample each
    // 0.00004 s.
    QTest::newRow("a logger value as code") << 25000 << 4 << 0.00004 << 1.0 << 0;
    QTest::newRow("falls back: 1 per second") << 6 << 1 << 1.0 << 1.0 << 1;
    QTest::newRow("falls back: 40 ms") << 8 << 2 << 0.04 << 40.0 << 0;
    QTest::newRow("falls back: no interval") << 0 << 1 << 1.0 << 1.0 << 6;
}

void TestSondrelRateTables::intervalOfFastCodesDependsOnTheSensorCount()
{
    QFETCH(int, ui);
    QFETCH(int, sensors);
    QFETCH(double, seconds);
    QFETCH(double, displayValue);
    QFETCH(int, displayUnit);
    // The casts to short limit what a row may pass as a code: 25000 fits, but 50000 would not.
    const ExperimentInterval interval
        = CSondrelProtocolTables().GetLoggertExperimentInterval(short(ui), short(sensors));
    // Computed as 1 / (100000 / n): equal to the decimal value within rounding.
    QVERIFY2(qAbs(interval.seconds - seconds) < 1e-15, qPrintable(QString::number(interval.seconds, 'g', 17)));
    QCOMPARE(interval.displayValue, displayValue);
    QCOMPARE(int(interval.displayUnit), displayUnit);
}

void TestSondrelRateTables::packetSizeGivesAboutTwentyFivePacketsASecond_data()
{
    QTest::addColumn<int>("ui");
    QTest::addColumn<int>("sensors");
    QTest::addColumn<int>("size");
    QTest::newRow("slow codes: one instant") << 5 << 1 << 1;
    QTest::newRow("1 per second") << 6 << 1 << 1;
    QTest::newRow("25 per second") << 8 << 1 << 1;
    QTest::newRow("50 per second") << 9 << 1 << 2;
    // The size is the rate divided by 25 and by the sensor count, rounded down: 1000 / 25 / 2 =
    // 20, and 10000 / 25 / 3 = 133.
    QTest::newRow("1000, two sensors") << 12 << 2 << 20;
    QTest::newRow("10000, three sensors") << 13 << 3 << 133;
    QTest::newRow("full rate, one sensor") << 14 << 1 << 4000;
    QTest::newRow("5000") << 67 << 1 << 200;
    QTest::newRow("codes without a rate") << 30 << 1 << 1;
    // Code 82 is 125 per second, which the division would turn into 5, yet it is expected to send
    // single instants.
    QTest::newRow("codes 68 and above") << 82 << 1 << 1;
    // 50 / 25 / 5 is below one, and the size is held at a minimum of 1.
    QTest::newRow("too many sensors for one instant") << 9 << 5 << 1;
    QTest::newRow("no sensor counts as one") << 12 << 0 << 40;
}

void TestSondrelRateTables::packetSizeGivesAboutTwentyFivePacketsASecond()
{
    QFETCH(int, ui);
    QFETCH(int, sensors);
    QFETCH(int, size);
    QCOMPARE(CSondrelProtocolTables::CalcPacketSize(ui, sensors), size);
}

void TestSondrelRateTables::samplesPerSecondOfALoggerValue_data()
{
    QTest::addColumn<int>("logger");
    QTest::addColumn<double>("perSecond");
    QTest::newRow("per second") << 500 << 500.0;
    QTest::newRow("per minute") << 0x01000006 << 0.1;
    QTest::newRow("per hour") << 0x02000006 << 6.0 / 3600.0;
    QTest::newRow("unknown unit") << 0x05000006 << 0.0;
}

void TestSondrelRateTables::samplesPerSecondOfALoggerValue()
{
    QFETCH(int, logger);
    QFETCH(double, perSecond);
    // QCOMPARE allows doubles a small relative error, which 0.1 and 6 / 3600 rely on; an expected
    // 0.0 leaves no such margin.
    QCOMPARE(CSondrelProtocolTables::SamplesPerSecond(logger), perSecond);
}

// No application object is created, which suffices because the slots need no event loop.
QTEST_APPLESS_MAIN(TestSondrelRateTables)
#include "tst_sondrel_rate_tables.moc"
