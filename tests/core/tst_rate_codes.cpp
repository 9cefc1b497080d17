// Sampling-rate codes: the shared interval and number-of-samples tables, and the
// family rules that the logger families apply before them.
#include "core/GlobalTable.h"
#include "core/RateCodes.h"

#include <QTest>

#include <cmath>

// Checks the lookups between rate codes, sample counts and intervals, in both directions. Each
// slot ending in _data fills a table, and Qt Test calls the slot of the same name without that
// ending once per row, where QFETCH reads the columns by name and type. A column renamed or
// retyped must therefore change in both slots. Sample counts and shared intervals are asked of a
// temporary CGlobalTable, family intervals and the way back from seconds to a code of free
// functions. The codeOfInterval rows also take part of their expected data from the shared table.
class RateCodesTest : public QObject
{
    Q_OBJECT

private slots:
    void samplesOfCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("samples");
        QTest::newRow("first code") << 0 << 10;
        QTest::newRow("100 samples") << 3 << 100;
        QTest::newRow("32000 samples") << 12 << 32000;
        QTest::newRow("largest count") << 15 << 100000;
        // Counts do not rise with the code: 15 gives 100000 and 16 gives 89, so a search of the
        // table must not rely on sorted counts.
        QTest::newRow("code 16 is the odd 89") << 16 << 89;
        // Zero samples marks a code outside the table; 255 takes this to the end of an unsigned
        // char's range.
        QTest::newRow("first code past the table") << 17 << 0;
        QTest::newRow("highest byte") << 255 << 0;
    }

    void samplesOfCode()
    {
        QFETCH(int, code);
        QFETCH(int, samples);
        // The cast narrows the column: a row with code 256 would silently test code 0.
        QCOMPARE(CGlobalTable().GetNumberOfSamples(static_cast<unsigned char>(code)), samples);
    }

    void codeOfSamples_data()
    {
        QTest::addColumn<qlonglong>("samples");
        QTest::addColumn<int>("code");
        QTest::newRow("10") << 10LL << 0;
        QTest::newRow("89") << 89LL << 16;
        QTest::newRow("100") << 100LL << 3;
        QTest::newRow("50000") << 50000LL << 14;
        QTest::newRow("100000") << 100000LL << 15;
        // The fallback looks just like a real match for 100, so a caller can't tell from code 3
        // whether its count was found. Nor does the zero that code 17 gives lead back to 17.
        QTest::newRow("not in the table gives the code of 100") << 250000LL << 3;
        QTest::newRow("zero gives the code of 100") << 0LL << 3;
        QTest::newRow("negative gives the code of 100") << -10LL << 3;
        // Counts match exactly, with no search for the nearest, unlike the intervals in
        // codeOfInterval.
        QTest::newRow("near miss gives the code of 100") << 101LL << 3;
    }

    void codeOfSamples()
    {
        QFETCH(qlonglong, samples);
        QFETCH(int, code);
        QCOMPARE(CGlobalTable().GetNumberOfSamplesCode(long(samples)), code);
    }

    // The shared table with the value and unit each interval is shown in.
    void sharedIntervalTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("displayValue");
        QTest::addColumn<int>("displayUnit");
        // The display value times its unit gives the seconds. Unit 3 is hours, 2 minutes, 1
        // seconds and 0 milliseconds: 1800 s is 30.0 in unit 2, and 0.04 s is 40.0 in unit 0.
        QTest::newRow("1 every hour") << 1 << 1 << 3600.0 << 1.0 << 3;
        QTest::newRow("2 every 30 minutes") << 2 << 1 << 1800.0 << 30.0 << 2;
        QTest::newRow("4 every minute") << 4 << 1 << 60.0 << 1.0 << 2;
        QTest::newRow("5 every 10 seconds") << 5 << 1 << 10.0 << 10.0 << 1;
        QTest::newRow("7 shown in seconds") << 7 << 1 << 0.1 << 0.1 << 1;
        QTest::newRow("8 shown in milliseconds") << 8 << 1 << 0.04 << 40.0 << 0;
        QTest::newRow("13") << 13 << 1 << 0.0001 << 0.1 << 0;
        QTest::newRow("14 ignores n") << 14 << 4 << 0.00001 << 0.01 << 0;
        QTest::newRow("16 scaled by n") << 16 << 10 << 10 * 0.00017482517482517483 << 10 * 0.17482517482517482 << 0;
        // Code 16 takes n / 5720 seconds: for n = 3 about 0.000524 s, shown as 0.524 ms. With n =
        // 0 the result is a plain zero, still in milliseconds, not the answer for a code without
        // an interval.
        QTest::newRow("16 with n 3") << 16 << 3 << 3.0 / 5720.0 << 3000.0 / 5720.0 << 0;
        QTest::newRow("16 with no sensors") << 16 << 0 << 0.0 << 0.0 << 0;
        QTest::newRow("66") << 66 << 1 << 0.00004807692307692308 << 0.04807692307692308 << 0;
        QTest::newRow("67 is 5000 per second") << 67 << 1 << 0.0002 << 0.2 << 0;
        QTest::newRow("68 every 20 minutes") << 68 << 1 << 1200.0 << 20.0 << 2;
        QTest::newRow("74 every 5 seconds") << 74 << 1 << 5.0 << 5.0 << 1;
        // The display value comes from the exact rate, not from the rounded seconds: 1000 / 30 is
        // 33.3333…, while 0.033333 * 1000 would give 33.333 and fail the comparison.
        QTest::newRow("76 six decimals, exact display") << 76 << 1 << 0.033333 << 33.333333333333336 << 0;
        QTest::newRow("79 six decimals, exact display") << 79 << 1 << 0.014286 << 14.285714285714286 << 0;
        QTest::newRow("83 six decimals, exact display") << 83 << 1 << 0.006667 << 6.666666666666667 << 0;
        // The unit belongs to the code and can't be worked out from the interval's size: this one
        // is far shorter than code 8's 0.04 s, yet is shown in seconds.
        QTest::newRow("86 shown in seconds") << 86 << 1 << 0.0016666666666666668 << 0.0016666666666666668 << 1;
        // One second here is only a filler; unit 6 is what tells it from a true interval of one
        // second.
        QTest::newRow("manual sampling has no interval") << 0 << 1 << 1.0 << 1.0 << 6;
        QTest::newRow("15 has no interval of its own") << 15 << 1 << 1.0 << 1.0 << 6;
        QTest::newRow("17") << 17 << 1 << 1.0 << 1.0 << 6;
        QTest::newRow("65") << 65 << 1 << 1.0 << 1.0 << 6;
        QTest::newRow("87") << 87 << 1 << 1.0 << 1.0 << 6;
        QTest::newRow("negative") << -1 << 1 << 1.0 << 1.0 << 6;
    }

    void sharedIntervalTable()
    {
        QFETCH(int, code);
        QFETCH(int, n);
        QFETCH(double, seconds);
        QFETCH(double, displayValue);
        QFETCH(int, displayUnit);
        const ExperimentInterval interval = CGlobalTable().GlobalExperimentInterval(short(code), short(n));
        // QCOMPARE allows doubles a relative difference of about 1e-12, enough for the last bits
        // of 10 * 0.000174… but not for a value rounded to six decimals.
        QCOMPARE(interval.seconds, seconds);
        QCOMPARE(interval.displayValue, displayValue);
        QCOMPARE(int(interval.displayUnit), displayUnit);
    }

    // Seconds per sample as each family sees a code: 12 sensor-link, 70 wireless.
    void familyInterval_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("seconds");

        // Sensor-link: its own rules for codes 12 and 15, the table for the rest.
        QTest::newRow("link 6") << 12 << 6 << 1 << 1.0;
        QTest::newRow("link 12") << 12 << 12 << 3 << 0.001;
        QTest::newRow("link 13 from the table") << 12 << 13 << 3 << 0.0001;
        QTest::newRow("link 14 from the table") << 12 << 14 << 4 << 0.00001;
        // The expected rate is 10000 / n cut to a whole number, for 1 to 8 sensors: n = 3 gives
        // 3333 a second and n = 7 gives 1428, not 1428.57. Outside that range, at 0 or 9, the
        // interval is 1.0.
        QTest::newRow("link 15, 1 sensor") << 12 << 15 << 1 << 1.0 / 10000;
        QTest::newRow("link 15, 2 sensors") << 12 << 15 << 2 << 0.0002;
        QTest::newRow("link 15, 3 sensors") << 12 << 15 << 3 << 1.0 / 3333;
        QTest::newRow("link 15, 7 sensors") << 12 << 15 << 7 << 1.0 / 1428;
        QTest::newRow("link 15, 8 sensors") << 12 << 15 << 8 << 1.0 / 1250;
        QTest::newRow("link 15, 9 sensors") << 12 << 15 << 9 << 1.0;
        QTest::newRow("link 15, no sensors") << 12 << 15 << 0 << 1.0;
        QTest::newRow("link 16") << 12 << 16 << 3 << 3.0 / 5720;
        QTest::newRow("link 66") << 12 << 66 << 1 << 1.0 / 20800;
        QTest::newRow("link 0") << 12 << 0 << 1 << 1.0;
        QTest::newRow("link 40") << 12 << 40 << 1 << 1.0;

        // Wireless: the logger's 100000 samples per second shared by n sensors.
        QTest::newRow("wireless 12") << 70 << 12 << 4 << 0.001;
        QTest::newRow("wireless 13") << 70 << 13 << 3 << 0.0001;
        // Here n counts: 4 / 100000 is 0.00004 s, where the sensor-link family keeps the table's
        // 0.00001 for the same code and n.
        QTest::newRow("wireless 14, 4 sensors") << 70 << 14 << 4 << 0.00004;
        QTest::newRow("wireless 15, 3 sensors") << 70 << 15 << 3 << 0.00003;
        // Codes from 10000 up are treated as the shared highest rate, 2 / 100000 here; 9999 still
        // goes to the table and gets its 1.0 filler.
        QTest::newRow("wireless code above 9999") << 70 << 10000 << 2 << 0.00002;
        QTest::newRow("wireless 9999 from the table") << 70 << 9999 << 2 << 1.0;
        QTest::newRow("wireless 16") << 70 << 16 << 2 << 2.0 / 5720;
        QTest::newRow("wireless 66") << 70 << 66 << 1 << 1.0 / 20800;
        QTest::newRow("wireless 67") << 70 << 67 << 1 << 0.0002;
        QTest::newRow("wireless 68") << 70 << 68 << 1 << 1200.0;
        QTest::newRow("wireless 69") << 70 << 69 << 1 << 900.0;
        QTest::newRow("wireless 70") << 70 << 70 << 1 << 300.0;
        QTest::newRow("wireless 71") << 70 << 71 << 1 << 30.0;
        QTest::newRow("wireless 72") << 70 << 72 << 1 << 20.0;
        QTest::newRow("wireless 73") << 70 << 73 << 1 << 15.0;
        QTest::newRow("wireless 74") << 70 << 74 << 1 << 5.0;
        QTest::newRow("wireless 75") << 70 << 75 << 1 << 0.05;
        QTest::newRow("wireless 76") << 70 << 76 << 1 << 0.033333;
        QTest::newRow("wireless 77") << 70 << 77 << 1 << 0.025;
        QTest::newRow("wireless 78") << 70 << 78 << 1 << 0.016667;
        QTest::newRow("wireless 79") << 70 << 79 << 1 << 0.014286;
        QTest::newRow("wireless 80") << 70 << 80 << 1 << 0.0125;
        QTest::newRow("wireless 81") << 70 << 81 << 1 << 0.011111;
        QTest::newRow("wireless 82") << 70 << 82 << 1 << 0.008;
        QTest::newRow("wireless 83") << 70 << 83 << 1 << 0.006667;
        QTest::newRow("wireless 84") << 70 << 84 << 1 << 0.005;
        QTest::newRow("wireless 85") << 70 << 85 << 1 << 0.0025;
        QTest::newRow("wireless 86") << 70 << 86 << 1 << 1.0 / 600;
        QTest::newRow("wireless 3") << 70 << 3 << 1 << 600.0;
        QTest::newRow("wireless 0") << 70 << 0 << 1 << 1.0;
        QTest::newRow("wireless negative") << 70 << -5 << 1 << 1.0;

        // No logger family yet (type 0 before the first hello) or an unknown one.
        QTest::newRow("no family, 6") << 0 << 6 << 1 << 0.0;
        // Without a known family the interval is 0.0, distinct from the 1.0 a known family gives
        // for an unknown code.
        QTest::newRow("unknown family, 12") << 13 << 12 << 1 << 0.0;
    }

    void familyInterval()
    {
        QFETCH(int, family);
        QFETCH(int, code);
        QFETCH(int, n);
        QFETCH(double, seconds);
        // The arguments go in as code, n, family, while the rows list the family first; all three
        // are shorts, so a swap would compile.
        QCOMPARE(GetFamilyExperimentInterval(short(code), short(n), short(family)).seconds, seconds);
    }

    // A series read back keeps no rate code: its interval gives it.
    void codeOfInterval_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("code");
        // A round trip: the table's own interval must lead back to its code. Code 0 can't be among
        // them, as its filler of 1.0 s is not an interval of its own.
        const int offered[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
        for (int code : offered)
            QTest::addRow("the interval of %d", code)
                << CGlobalTable().GlobalExperimentInterval(short(code), 1).seconds << code;
        // Kept rounded in the table, and as a logger reports them.
        QTest::newRow("30 a second, rounded") << 0.033333 << 76;
        // The exact 1 / 30 and the stored 0.033333 differ by about one part in 100000, so the
        // lookup has to tolerate that much.
        QTest::newRow("30 a second, exact") << 1.0 / 30 << 76;
        // Two sensor-link sensors on code 15 also sample every 0.0002 s, but the code with this
        // interval of its own wins.
        QTest::newRow("5000 a second") << 0.0002 << 67;
        QTest::newRow("20800 a second") << 1.0 / 20800 << 66;
        QTest::newRow("every 20 minutes") << 1200.0 << 68;
        // The logger's highest rate shared by several sensors.
        QTest::newRow("wireless, highest, 4 sensors") << 4 / 100000.0 << 15;
        // Shared rates have to be recognised before the nearest code is sought: the 0.00004 s of
        // the row above lies closer to code 66's 0.000048 than to code 14's 0.00001, yet gives 15.
        QTest::newRow("sensor-link, highest, 3 sensors") << 1.0 / 3333 << 15;
        // No code of its own: the nearest.
        QTest::newRow("0.3 s") << 0.3 << 7;
        QTest::newRow("every 2 hours") << 7200.0 << 1;
        // No interval: samples counted.
        QTest::newRow("none") << 0.0 << 0;
        // Nearness means nothing for these values: a comparison with NaN is false, and infinity is
        // equally far from every code. They get code 0, manual sampling.
        QTest::newRow("unknown") << -1.0 << 0;
        QTest::newRow("not a number") << std::nan("") << 0;
        QTest::newRow("infinite") << HUGE_VAL << 0;
    }
    void codeOfInterval()
    {
        QFETCH(double, seconds);
        QFETCH(int, code);
        QCOMPARE(RateCodeOfInterval(seconds), code);
    }
};

QTEST_MAIN(RateCodesTest)
#include "tst_rate_codes.moc"
