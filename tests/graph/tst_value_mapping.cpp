// The graph's mapping between values and pixels, and where scale ticks go.

#include "core/GlobalConstants.h"
#include "graph/GraphAxesLayout.h"
#include "graph/ScaleTicks.h"
#include "graph/ValueMapping.h"

#include <QRandomGenerator>
#include <QTest>

#include <limits>

// Checks the arithmetic that places values on a graph: value to pixel, pixel back to value, many
// values in one call, and the first, last and step of the scale ticks. Edge cases come from tables
// with fixed results, while the bulk checks compare against a long double reference or against the
// one-value mapping. The random generators have fixed seeds, so a failure repeats on the next run.
class ValueMappingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this first, then calls valuesMapOntoThePlotArea() once for each row. The names
    // and types of the columns must match the QFETCH lines there, which is why the numbers carry
    // an f suffix.
    void valuesMapOntoThePlotArea_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<int>("pixel");
        // The plot area: columns 100 ... 500, rows 50 ... 250.
        QTest::newRow("x min: left edge") << false << 0.0f << 0.0f << 10.0f << 100;
        QTest::newRow("x max: right edge") << false << 10.0f << 0.0f << 10.0f << 500;
        QTest::newRow("x middle") << false << 5.0f << 0.0f << 10.0f << 300;
        // The offset is -0.001 / 10 * 400 = -0.04, and the sum 99.96 is truncated to 99. The Y row
        // with the same value stays on row 250, because there the offset of -0.02 is truncated to
        // 0 before it is taken from the bottom.
        QTest::newRow("x a fraction of a pixel left of min: one column left")
            << false << -0.001f << 0.0f << 10.0f << 99;
        // Unclamped, this would be about 4e10, far beyond a 32-bit int, so the limit has to apply
        // before the conversion to int.
        QTest::newRow("x far right: clamped") << false << 1e9f << 0.0f << 10.0f << 32000;
        QTest::newRow("x far left: clamped") << false << -1e9f << 0.0f << 10.0f << -32000;
        QTest::newRow("x range of zero width") << false << 3.0f << 3.0f << 3.0f << -32000;
        QTest::newRow("x not a number") << false << std::numeric_limits<float>::quiet_NaN() << 0.0f << 10.0f << -32000;
        QTest::newRow("y min: bottom row") << true << 0.0f << 0.0f << 10.0f << 250;
        QTest::newRow("y max: top row") << true << 10.0f << 0.0f << 10.0f << 50;
        QTest::newRow("y a fraction of a pixel below min: bottom row") << true << -0.001f << 0.0f << 10.0f << 250;
        QTest::newRow("y far above: clamped") << true << 1e9f << 0.0f << 10.0f << -32000;
        QTest::newRow("y far below: clamped") << true << -1e9f << 0.0f << 10.0f << 32000;
        QTest::newRow("y range of zero width") << true << 1.0f << 1.0f << 1.0f << -32000;
        // With min above max both differences are negative: (-1 - 1) / (-1 - 1) = 1, so the value
        // equal to max still lands on the top row.
        QTest::newRow("y upside-down range") << true << -1.0f << 1.0f << -1.0f << 50;
        QTest::newRow("y infinite") << true << std::numeric_limits<float>::infinity() << 0.0f << 10.0f << -32000;
    }
    void valuesMapOntoThePlotArea()
    {
        QFETCH(bool, vertical);
        QFETCH(float, value);
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(int, pixel);
        // A QRect built from two points includes both, so right() - left() is 400 although width()
        // is 401. The mapping spans the 400, which puts max on column 500 itself.
        QRect rect(QPoint(100, 50), QPoint(500, 250));
        const int mapped = vertical ? ValueMapping::RealYToPtY(value, min, max, rect)
                                    : ValueMapping::RealXToPtX(value, min, max, rect);
        QCOMPARE(mapped, pixel);
    }

    // Mapped as extended precision maps them, also where a value lands on a
    // whole pixel, where a quick double sum could truncate to the pixel before.
    void mappingIsThatOfExtendedPrecision()
    {
        // The reference for X truncates the sum of left edge and offset, while the one for Y
        // truncates the offset alone and then subtracts it from the bottom. Exchanging the two
        // orders would shift results by a pixel.
        auto exactX = [](float x, float min, float max, const QRect& r) {
            const long double v
                = std::trunc(r.left() + ((long double)x - min) / ((long double)max - min) * (r.right() - r.left()));
            return int(qBound<long double>(-32000, v, 32000));
        };
        auto exactY = [](float y, float min, float max, const QRect& r) {
            const long double t
                = std::trunc(((long double)y - min) / ((long double)max - min) * (r.bottom() - r.top()));
            return int(qBound<long double>(-32000, r.bottom() - t, 32000));
        };
        QRect rect(QPoint(17, 3), QPoint(1016, 603));
        QRandomGenerator random(11);
        for (int i = 0; i < 100000; ++i) {
            const float min = float(random.bounded(-1000.0));
            // The added 0.001 keeps the width above zero even when the random part is 0, so the
            // references never divide by zero.
            const float max = min + float(random.bounded(2000.0)) + 0.001f;
            // Every fifth value sits exactly on a pixel's edge.
            const int pixel = int(random.bounded(1000));
            // 999 is right minus left of this rectangle, 1016 - 17, so pixel 0 gives min and pixel
            // 999 gives max.
            const float onEdge = float(min + (long double)pixel / 999 * ((long double)max - min));
            // The other values run from 0.2 of the width below min to 0.2 above max, so both sides
            // outside the plot area are covered too.
            const float value
                = i % 5 == 0 ? onEdge : float(min - 0.2 * (max - min) + random.bounded(1.4) * (max - min));
            QCOMPARE(ValueMapping::RealXToPtX(value, min, max, rect), exactX(value, min, max, rect));
            QCOMPARE(ValueMapping::RealYToPtY(value, min, max, rect), exactY(value, min, max, rect));
        }
    }

    // Many values mapped at once (the drawings map every sample so) give
    // what each gives alone: ordinary values, values on a pixel's edge, far
    // outside, huge, missing, not numbers and infinities, on both axes,
    // with ranges of every kind and counts odd and even.
    void manyValuesMapAsEachMapsAlone()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double infinity = std::numeric_limits<double>::infinity();
        const QRect rect(QPoint(17, 3), QPoint(1016, 603));
        // Besides ordinary ranges there is one of zero width, one upside down and one so wide that
        // values like 3.0 fall together near its middle.
        const QVector<QPair<float, float>> ranges {
            {-3.0f, 3.0f}, {0.0f, 999.0f}, {-1e-3f, 2e-3f}, {5.0f, 5.0f}, {10.0f, -10.0f}, {-1e30f, 1e30f}};
        QRandomGenerator random(31);
        for (const auto& range : ranges) {
            const ValueMapping::CAxis axes[2] = {ValueMapping::XAxis(range.first, range.second, rect),
                ValueMapping::YAxis(range.first, range.second, rect)};
            // Some of these change when narrowed to float: 1e39 is too large for one, 4e-324
            // becomes 0, and 2.9999999994670414 becomes 3. In the range -3 to 3 that last one maps
            // to column 1016, whereas truncating in double would give 1015.
            QVector<double> values {0.0, -0.0, 3.0, -3.0, 1.5, 1e9, -1e9, 1e39, -1e39, 1e300, nan, infinity, -infinity,
                NoSampleValue, 2.9999999994670414, 998.9999999, 4e-324};
            const double span = double(range.second) - double(range.first);
            for (int pixel = 0; pixel < 1000; pixel += 37)
                values.append(double(float(range.first + (long double)pixel / 999 * span)));
            for (int i = 0; i < 3000; ++i)
                values.append(range.first + (random.bounded(1.6) - 0.3) * span);
            // The list holds 17 fixed, 28 edge and 3000 random values, 3045 in all, so the first
            // two counts are one odd and one even. Counts 1 and 0 check the shortest inputs.
            for (const ValueMapping::CAxis& axis : axes)
                for (int count : {values.size(), values.size() - 1, 1, 0}) {
                    // One element more than count is allocated and filled with a marker, so a
                    // write past the end shows up in the last check instead of damaging other
                    // memory.
                    QVector<int> pixels(count + 1, 12345);
                    axis.MapMany(values.constData(), count, pixels.data());
                    for (int i = 0; i < count; ++i)
                        QCOMPARE(pixels.at(i), axis.Map(float(values.at(i))));
                    QCOMPARE(pixels.at(count), 12345); // nothing written past them
                }
        }
    }

    // The ends and the middle are checked on both axes. Column 300 is halfway from 100 to 500,
    // giving 2 + 0.5 * 4 = 4; rows count downwards, so the bottom row 250 gives the minimum.
    void pixelsMapBackToValues()
    {
        QRect rect(QPoint(100, 50), QPoint(500, 250));
        QCOMPARE(ValueMapping::XPtToRealX(100, 2.0f, 6.0f, rect), 2.0f);
        QCOMPARE(ValueMapping::XPtToRealX(500, 2.0f, 6.0f, rect), 6.0f);
        QCOMPARE(ValueMapping::XPtToRealX(300, 2.0f, 6.0f, rect), 4.0f);
        QCOMPARE(ValueMapping::YPtToRealY(250, -1.0f, 1.0f, rect), -1.0f);
        QCOMPARE(ValueMapping::YPtToRealY(50, -1.0f, 1.0f, rect), 1.0f);
        QCOMPARE(ValueMapping::YPtToRealY(150, -1.0f, 1.0f, rect), 0.0f);
    }

    void ticksFitTheRange_data()
    {
        QTest::addColumn<float>("lo");
        QTest::addColumn<float>("hi");
        QTest::addColumn<int>("limit");
        QTest::addColumn<float>("first");
        QTest::addColumn<float>("last");
        QTest::addColumn<float>("step");
        // A range of 31.7 to 99 starts with step 10, 10 to 31.6 with step 1,
        // 3.17 to 9.9 with 1, 1 to 3.16 with 0.1 and 0.5 with 0.01.
        QTest::newRow("0 to 10, room for 11") << 0.0f << 10.0f << 11 << 0.0f << 11.0f << 1.0f;
        // An upper end already on a step still gets one step more, so 50 gives 60. A lower end of
        // 0 stays at 0.
        QTest::newRow("0 to 50") << 0.0f << 50.0f << 20 << 0.0f << 60.0f << 10.0f;
        QTest::newRow("0 to 20") << 0.0f << 20.0f << 25 << 0.0f << 21.0f << 1.0f;
        QTest::newRow("0 to 5") << 0.0f << 5.0f << 10 << 0.0f << 6.0f << 1.0f;
        QTest::newRow("0 to 2") << 0.0f << 2.0f << 25 << 0.0f << 2.1f << 0.1f;
        QTest::newRow("-0.25 to 0.25") << -0.25f << 0.25f << 60 << -0.26f << 0.26f << 0.01f;
        // Step 1 needs 11 steps and step 2 needs 6, from 0 to 12, both over the limit of 5. Step 4
        // needs 3 and is taken.
        QTest::newRow("0 to 10, room for 5: doubled") << 0.0f << 10.0f << 5 << 0.0f << 12.0f << 4.0f;
        QTest::newRow("1.4 to 13: first tick inside") << 1.4f << 13.0f << 14 << 2.0f << 14.0f << 1.0f;
        // Ends between steps move away from zero: -6.5 to -7 and -0.7 to -1, just as 1.4 moves to
        // 2 in the row above.
        QTest::newRow("-6.5 to -0.7") << -6.5f << -0.7f << 30 << -7.0f << -1.0f << 1.0f;
    }
    void ticksFitTheRange()
    {
        QFETCH(float, lo);
        QFETCH(float, hi);
        QFETCH(int, limit);
        QFETCH(float, first);
        QFETCH(float, last);
        QFETCH(float, step);
        const ScaleTickRange ticks = ScaleTicks(lo, hi, limit, true);
        QVERIFY(ticks.valid);
        QCOMPARE(ticks.first, first);
        QCOMPARE(ticks.last, last);
        QCOMPARE(ticks.step, step);
        // The limit counts steps and is inclusive: 0 to 11 with step 1 just fits a limit of 11.
        QVERIFY((ticks.last - ticks.first) / ticks.step <= limit);
    }

    void aRangeOfZeroWidthHasNoTicks()
    {
        QVERIFY(!ScaleTicks(3.0f, 3.0f, 10, true).valid);
        QVERIFY(!ScaleTicks(0.0f, std::numeric_limits<float>::infinity(), 10, true).valid);
        // A plot area too small for a tick still ends.
        QVERIFY(ScaleTicks(0.0f, 10.0f, 0, true).valid);
        // Doubling the step can never bring the count down to zero or below, so the search needs
        // another way to end for such limits.
        QVERIFY(ScaleTicks(0.0f, 10.0f, -3, false).valid);
    }

    // Both calls cover the same 200 pixels and differ only in the last argument; raising it from 0
    // to 30 lowers the count from 10 to 6.
    void ticksFitBetweenTwoPixels()
    {
        QCOMPARE(GraphAxes::CalcNumTicks(50, 250, 15, 0), 10);
        QCOMPARE(GraphAxes::CalcNumTicks(50, 250, 15, 30), 6);
    }
};

QTEST_MAIN(ValueMappingTest)
#include "tst_value_mapping.moc"
