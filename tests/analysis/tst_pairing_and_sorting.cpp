// Pairing a series with an X-axis series by sample number and ordering the
// pairs by X-axis value (stably), sorting a result back into sample order,
// and sorting plain values. Plain arrays, no store. Rows marked "differs"
// give the mended result and say what the original rule gave.
#include "analysis/Functions.h"
#include "core/GlobalConstants.h"
#include "core/SeriesCalculus.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

namespace {

// Checks the array functions that pair two series by sample number, sort keys along with their
// values, trim a series, sort plain values and drop missing samples. Short cases are tables: a
// slot ending in _data fills the rows, and the slot of the same name without that ending fetches
// one row, calls the function and compares. Long cases build their data from a fixed seed and take
// the expected order from std::stable_sort, so a failure repeats on the next run. Where NaN or the
// sign of zero matters, arrays go through the helpers below instead of QCOMPARE, because NaN is
// unequal to itself.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Both ends are included: Numbers(5, 7) gives 5, 6, 7. A last below first gives an empty array.
QVector<double> Numbers(int first, int last)
{
    QVector<double> values;
    for (int i = first; i <= last; ++i)
        values.append(i);
    return values;
}

// Equal, NaN included, and -0 told from +0.
bool Identical(const QVector<double>& a, const QVector<double>& b)
{
    // Must come before the loop, which uses the indexes of a to read b.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const bool same
            = std::isnan(a[i]) ? std::isnan(b[i]) : (a[i] == b[i] && std::signbit(a[i]) == std::signbit(b[i]));
        if (!same)
            return false;
    }
    return true;
}

// The same bits: NaN payloads and the sign of zero count.
bool SameBits(const QVector<double>& a, const QVector<double>& b)
{
    // The size test guards the memcmp, which reads as many bytes from b as a holds.
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(double)) == 0;
}

// A pairing long enough for the radix passes: few distinct X-axis values, so
// most have equals, among them -0 and +0 and NaNs with payloads of their own;
// some samples missing on either side, and sample numbers the X-axis series
// lacks. The expected pairs come from pairing by sample number and the
// standard library's stable sort.
struct LongPairing {
    // Holds 0 to n - 1 without gaps, so a sample number is also its index in mainX and mainY.
    QVector<double> mainX;
    QVector<double> mainY;
    // Has gaps, so index and sample number drift apart: 7 is left out, and axisX[7] is 8.
    QVector<double> axisX;
    QVector<double> axisY;
    // The expected result, one entry per pair in each of the three arrays, in sorted order.
    QVector<double> numbers;
    QVector<double> xValues;
    QVector<double> yValues;

    LongPairing(int n, quint32 seed)
    {
        QRandomGenerator random(seed);
        for (int i = 0; i < n; ++i) {
            mainX.append(i);
            // Samples 5, 102, 199 and so on have no main value; the others get 1000 + i, which
            // names the sample a value came from.
            mainY.append(i % 97 == 5 ? NoSampleValue : 1000.0 + i);
            // Samples 7, 20, 33 and so on get no X-axis entry at all, unlike sample 3, which has
            // an entry holding NoSampleValue. The pairing has to drop both kinds.
            if (i % 13 == 7)
                continue;
            axisX.append(i);
            // Whole numbers from -200 to 199 over 4 give at most 400 distinct values, -50 to
            // 49.75, all exact in binary. With 50000 samples that is over a hundred equals per
            // value, so an unstable sort would show.
            double value = double(random.bounded(-200, 200)) / 4.0;
            if (i % 101 == 3)
                value = NoSampleValue;
            else if (i % 211 == 8)
                value = -0.0;
            else if (i % 307 == 9) {
                // The sample number becomes the payload of a quiet NaN: sample 9 gets
                // 0x7ff8000000000009. NaNs tie with each other in the sort, and the payload shows
                // whether each stayed with its own sample.
                const quint64 bits = quint64(0x7ff8000000000000) | quint64(i);
                // Copies the bit pattern as it is; an assignment would convert the integer to an
                // ordinary number.
                std::memcpy(&value, &bits, sizeof value);
            }
            axisY.append(value);
        }
        struct Pair {
            double number;
            double axis;
            double value;
        };
        QVector<Pair> pairs;
        for (int k = 0; k < axisX.size(); ++k) {
            // No search is needed to find the partner, since the sample number indexes mainY
            // directly.
            const int i = int(axisX.at(k));
            // A NaN on the X-axis passes this test, as NaN != anything is true, and so forms a
            // pair. Among the first ten samples 3, 5 and 7 drop out, leaving 0, 1, 2, 4, 6, 8 and
            // 9.
            if (mainY.at(i) != NoSampleValue && axisY.at(k) != NoSampleValue)
                pairs.append({double(i), axisY.at(k), mainY.at(i)});
        }
        // NaN after every number, -0 equal to +0.
        auto before
            = [](const Pair& a, const Pair& b) { return std::isnan(b.axis) ? !std::isnan(a.axis) : a.axis < b.axis; };
        // The pairs were appended by rising sample number, so stability leaves equal X-axis values
        // in sample order. Two NaNs compare as equal because the comparison is false both ways.
        std::stable_sort(pairs.begin(), pairs.end(), before);
        for (const Pair& pair : pairs) {
            numbers.append(pair.number);
            xValues.append(pair.axis);
            yValues.append(pair.value);
        }
    }
};

} // namespace

class PairingAndSortingTest : public QObject
{
    Q_OBJECT

private slots:
    void pairsBySampleNumberInXAxisOrder_data();
    void pairsBySampleNumberInXAxisOrder();
    void trimsMainSamplesOutsideTheXAxisSeries_data();
    void trimsMainSamplesOutsideTheXAxisSeries();
    void sortsKeysStablyWithTheirValues_data();
    void sortsKeysStablyWithTheirValues();
    void longSortKeepsTheOrderOfEqualKeys();
    void longPairingIsSortedByXAxisValueKeepingSampleOrder();
    void pairingsOfOtherLengthsInTurnGiveWhatFreshOnesGive();
    void longPairsAreWrittenOnlyIntoRoomNoCallerHolds();
    void sortsPlainValues_data();
    void sortsPlainValues();
    void comparesDoubles_data();
    void comparesDoubles();
    void dropsAMissingSampleFromEveryArray_data();
    void dropsAMissingSampleFromEveryArray();
};

// The values streamed into a row must follow the order of the columns: the two inputs of the main
// series, the two of the X-axis series, then the three expected outputs.
void PairingAndSortingTest::pairsBySampleNumberInXAxisOrder_data()
{
    QTest::addColumn<QVector<double>>("mainX");
    QTest::addColumn<QVector<double>>("mainY");
    QTest::addColumn<QVector<double>>("axisX");
    QTest::addColumn<QVector<double>>("axisY");
    QTest::addColumn<QVector<double>>("sampleNumbers");
    QTest::addColumn<QVector<double>>("xValues");
    QTest::addColumn<QVector<double>>("yValues");

    using V = QVector<double>;
    // X-axis value 0 belongs to sample 4, so 4 comes first with 104. Value 3 occurs at samples 1
    // and 3, which therefore stay in that order; value 4 does not occur.
    QTest::newRow("one run: ordered by X-axis value, equal values in sample order")
        << Numbers(0, 9) << Numbers(100, 109) << Numbers(0, 9) << V {5, 3, 8, 3, 0, 9, 1, 7, 2, 6}
        << V {4, 6, 8, 1, 3, 0, 9, 7, 2, 5} << V {0, 1, 2, 3, 3, 5, 6, 7, 8, 9}
        << V {104, 106, 108, 101, 103, 100, 109, 107, 102, 105};
    // Samples 8 and 9 lie past the end of the X-axis series and drop out too, leaving 5, 6 and 7.
    QTest::newRow("X-axis series starts at 5: earlier main samples dropped")
        << Numbers(0, 9) << Numbers(0, 9) << Numbers(5, 7) << V {1, 2, 3} << V {5, 6, 7} << V {1, 2, 3} << V {5, 6, 7};
    // Sample 4 sits at index 3 of the X-axis series but index 4 of the main one. Pairing by
    // position would give it 13; by number it gets 14.
    QTest::newRow("X-axis series lacking 3 (differs: 3 pairs before)")
        << Numbers(0, 4) << Numbers(10, 14) << V {0, 1, 2, 4} << V {0, 1, 2, 4} << V {0, 1, 2, 4} << V {0, 1, 2, 4}
        << V {10, 11, 12, 14};
    // Sample 4 finds its partner at index 2, hence the X-axis value 2 beside the main value 4.
    QTest::newRow("X-axis series every second sample (differs: 3 pairs before)")
        << Numbers(0, 9) << Numbers(0, 9) << V {0, 2, 4, 6, 8} << V {0, 1, 2, 3, 4} << V {0, 2, 4, 6, 8}
        << V {0, 1, 2, 3, 4} << V {0, 2, 4, 6, 8};
    // Samples 0, 1, 2 have X-axis values 3, 2, 1, so sorting turns them round to 2, 1, 0.
    QTest::newRow("main series shorter: later axis samples dropped")
        << Numbers(0, 2) << V {7, 8, 9} << Numbers(0, 5) << V {3, 2, 1, 0, -1, -2} << V {2, 1, 0} << V {1, 2, 3}
        << V {9, 8, 7};
    // Sample 2 had X-axis value 1, which is why 1 is absent from the expected X-axis values: the
    // whole pair goes, not just its main half.
    QTest::newRow("a missing main sample: no pair") << Numbers(0, 3) << V {10, 11, NoSampleValue, 13} << Numbers(0, 3)
                                                    << V {3, 2, 1, 0} << V {3, 1, 0} << V {0, 2, 3} << V {13, 11, 10};
    QTest::newRow("a missing X-axis sample: no pair")
        << Numbers(0, 3) << V {10, 11, 12, 13} << Numbers(0, 3) << V {0, NoSampleValue, 2, 3} << V {0, 2, 3}
        << V {0, 2, 3} << V {10, 12, 13};
    // Both series hold data but their numbers do not overlap: the count is 0 and all three outputs
    // are empty.
    QTest::newRow("no common sample numbers")
        << Numbers(0, 2) << Numbers(0, 2) << Numbers(3, 5) << Numbers(0, 2) << V {} << V {} << V {};
    QTest::newRow("empty X-axis series") << Numbers(0, 2) << Numbers(0, 2) << V {} << V {} << V {} << V {} << V {};
}

void PairingAndSortingTest::pairsBySampleNumberInXAxisOrder()
{
    QFETCH(QVector<double>, mainX);
    QFETCH(QVector<double>, mainY);
    QFETCH(QVector<double>, axisX);
    QFETCH(QVector<double>, axisY);
    QFETCH(QVector<double>, sampleNumbers);

    // The outputs are emptied first.
    QVector<double> numbers {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    QVector<double> xValues {-1};
    QVector<double> yValues {-1, -1};
    // Each series is passed values first, then sample numbers, the reverse of the column order in
    // the table.
    const int pairs = CFunctions::SortXY(mainY, mainX, axisY, axisX, numbers, xValues, yValues);
    QCOMPARE(pairs, sampleNumbers.size());
    QCOMPARE(numbers, sampleNumbers);
    QTEST(xValues, "xValues");
    QTEST(yValues, "yValues");
}

void PairingAndSortingTest::trimsMainSamplesOutsideTheXAxisSeries_data()
{
    QTest::addColumn<QVector<double>>("mainX");
    QTest::addColumn<QVector<double>>("axisX");
    QTest::addColumn<QVector<double>>("expectedX");

    using V = QVector<double>;
    // The main series ends at 9, so the axis numbers 10 to 20 add nothing: the result is 5 to 9.
    QTest::newRow("axis starts later") << Numbers(0, 9) << Numbers(5, 20) << Numbers(5, 9);
    QTest::newRow("axis ends earlier") << Numbers(0, 9) << Numbers(0, 3) << Numbers(0, 3);
    QTest::newRow("axis with gaps keeps every main sample inside its span (differs: cut to its count before)")
        << Numbers(0, 9) << V {0, 4, 9} << Numbers(0, 9);
    QTest::newRow("axis covers the main series") << Numbers(3, 5) << Numbers(0, 9) << Numbers(3, 5);
    QTest::newRow("empty axis") << Numbers(0, 2) << V {} << V {};
}

void PairingAndSortingTest::trimsMainSamplesOutsideTheXAxisSeries()
{
    QFETCH(QVector<double>, mainX);
    QFETCH(QVector<double>, axisX);
    QFETCH(QVector<double>, expectedX);
    // Each y is its x plus 100, so a y array cut at other places than x fails the comparison. The
    // added amount also exposes x and y being exchanged.
    QVector<double> mainY = mainX;
    for (double& y : mainY)
        y += 100;
    QVector<double> expectedY = expectedX;
    for (double& y : expectedY)
        y += 100;
    // Trims the first two arrays in place; the X-axis numbers only supply the span.
    CFunctions::NormalizeArrays(mainY, mainX, axisX);
    QCOMPARE(mainX, expectedX);
    QCOMPARE(mainY, expectedY);
}

void PairingAndSortingTest::sortsKeysStablyWithTheirValues_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<double>>("sortedKeys");
    QTest::addColumn<QVector<double>>("sortedValues");

    using V = QVector<double>;
    QTest::newRow("3, 1, 2") << V {3, 1, 2} << V {10, 20, 30} << V {1, 2, 3} << V {20, 30, 10};
    QTest::newRow("equal keys keep their order")
        << V {2, 1, 2, 1} << V {1, 2, 3, 4} << V {1, 1, 2, 2} << V {2, 4, 1, 3};
    // The input has +0 before -0, and so must the result. A sort on raw bit patterns that put -0
    // ahead of +0 would fail here, and the sign check in Identical is what notices it.
    QTest::newRow("-0 and +0 are equal") << V {0.0, -0.0, -1} << V {1, 2, 3} << V {-1, 0.0, -0.0} << V {3, 1, 2};
    QTest::newRow("negative and infinite keys")
        << V {2, -std::numeric_limits<double>::infinity(), -3.5, 1e300} << V {1, 2, 3, 4}
        << V {-std::numeric_limits<double>::infinity(), -3.5, 2, 1e300} << V {2, 3, 1, 4};
    // The two NaN keys look alike, so the values tell them apart: 1 came before 3 in the input and
    // must do so in the result.
    QTest::newRow("not-a-number keys last, in their order")
        << V {NaN, 1, NaN, 0} << V {1, 2, 3, 4} << V {0, 1, NaN, NaN} << V {4, 2, 1, 3};
    QTest::newRow("one key") << V {5} << V {1} << V {5} << V {1};
    QTest::newRow("none") << V {} << V {} << V {} << V {};
}

void PairingAndSortingTest::sortsKeysStablyWithTheirValues()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, sortedKeys);
    QFETCH(QVector<double>, sortedValues);
    // Both arrays are reordered in place, so they serve as input and result.
    CFunctions::SortXY(keys, values);
    QVERIFY(Identical(keys, sortedKeys));
    QCOMPARE(values, sortedValues);
}

void PairingAndSortingTest::longSortKeepsTheOrderOfEqualKeys()
{
    // Long enough for the radix passes; few distinct keys, signs mixed, so most
    // keys have equals. The reference is the standard library's stable sort.
    QRandomGenerator random(31);
    QVector<double> keys(100000);
    QVector<double> values(keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        // 600 possible keys, -37.5 to 37.375 in steps of an eighth, spread over 100000 entries:
        // about 167 entries share each key.
        keys[i] = double(random.bounded(-300, 300)) / 8.0;
        // The value is the original position, so among equal keys the sorted values must rise.
        values[i] = i;
    }
    QVector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions rather than keys, which leaves the keys untouched for the comparison and for
    // the copy below.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    QVector<double> expectedKeys;
    QVector<double> expectedValues;
    for (int i : order) {
        expectedKeys.append(keys[i]);
        expectedValues.append(values[i]);
    }
    // Must follow the building of the expected arrays, since it overwrites keys and values.
    CFunctions::SortXY(keys, values);
    // QCOMPARE is enough here: the keys contain no NaN, and dividing the integer 0 by 8 gives no
    // negative zero.
    QCOMPARE(keys, expectedKeys);
    QCOMPARE(values, expectedValues);
}

void PairingAndSortingTest::longPairingIsSortedByXAxisValueKeepingSampleOrder()
{
    const LongPairing pairing(50000, 17);
    QVector<double> numbers;
    QVector<double> xValues;
    QVector<double> yValues;
    QCOMPARE(CFunctions::SortXY(pairing.mainY, pairing.mainX, pairing.axisY, pairing.axisX, numbers, xValues, yValues),
        pairing.numbers.size());
    // Compared by bits because xValues contains NaNs whose payloads must survive the sort
    // unchanged.
    QVERIFY(SameBits(numbers, pairing.numbers));
    QVERIFY(SameBits(xValues, pairing.xValues));
    QVERIFY(SameBits(yValues, pairing.yValues));
}

void PairingAndSortingTest::pairingsOfOtherLengthsInTurnGiveWhatFreshOnesGive()
{
    // The sort's working room is kept from call to call, and the outputs are
    // the caller's arrays of the call before: a pairing after a longer one
    // or a shorter one must not see what that one left there.
    const LongPairing lengths[] = {LongPairing(300000, 5), LongPairing(40000, 6), LongPairing(120000, 7)};
    // Declared outside the loops so that each call receives the arrays filled by the call before.
    QVector<double> numbers;
    QVector<double> xValues;
    QVector<double> yValues;
    // The second round puts the longest pairing after the middle one, a step the first round does
    // not have.
    for (int round = 0; round < 2; ++round) {
        for (const LongPairing& pairing : lengths) {
            QCOMPARE(CFunctions::SortXY(
                         pairing.mainY, pairing.mainX, pairing.axisY, pairing.axisX, numbers, xValues, yValues),
                pairing.numbers.size());
            QVERIFY(SameBits(numbers, pairing.numbers));
            QVERIFY(SameBits(xValues, pairing.xValues));
            QVERIFY(SameBits(yValues, pairing.yValues));
        }
    }
}

// Long pairs are written into the caller's arrays when only the caller holds
// them, and never into arrays a caller (or a result) still holds.
void PairingAndSortingTest::longPairsAreWrittenOnlyIntoRoomNoCallerHolds()
{
    const LongPairing first(400000, 5);
    const LongPairing second(400000, 6);
    // Guards the premise of the test: more than 2 MiB per output array means over 262144 pairs.
    // About a tenth of the 400000 samples drop out, leaving roughly 360000. Shortening the
    // pairings would trip this check.
    QVERIFY(size_t(first.numbers.size()) * sizeof(double) > size_t(2) << 20);
    // The check macros leave a function with a plain return when they fail, so this lambda must
    // return nothing.
    auto pair = [](const LongPairing& pairing, QVector<double> out[3]) {
        QCOMPARE(CFunctions::SortXY(pairing.mainY, pairing.mainX, pairing.axisY, pairing.axisX, out[0], out[1], out[2]),
            pairing.numbers.size());
        QVERIFY(SameBits(out[0], pairing.numbers));
        QVERIFY(SameBits(out[1], pairing.xValues));
        QVERIFY(SameBits(out[2], pairing.yValues));
    };
    // Gives the addresses of the storage. constData() does not detach, whereas data() could copy a
    // shared array and report a new address. Raw pointers also add no holder, so noting the
    // addresses does not make the arrays shared.
    auto rooms = [](const QVector<double> out[3]) {
        return QVector<const double*> {out[0].constData(), out[1].constData(), out[2].constData()};
    };

    // Stays alive to the end of the test, so its storage cannot be freed and handed out again
    // under the same address.
    QVector<double> held[3];
    pair(first, held);
    const QVector<const double*> heldRooms = rooms(held);
    QVector<double> kept[3];
    pair(second, kept);
    const QVector<const double*> keptRooms = rooms(kept);
    // kept is the sole holder of its three arrays here, so the new result has to land at the same
    // addresses.
    pair(first, kept); // the caller's own arrays again
    QCOMPARE(rooms(kept), keptRooms);
    // Starts empty while held and kept still own their storage, so an address in common would mean
    // that two callers share one buffer.
    QVector<double> fresh[3];
    pair(second, fresh);
    for (const double* room : rooms(fresh))
        QVERIFY(!heldRooms.contains(room) && !keptRooms.contains(room));
    // Shared with another holder, the caller's arrays are not written.
    const QVector<double> alsoHeld[3] = {kept[0], kept[1], kept[2]};
    // The result for second must go elsewhere: alsoHeld has to keep showing the values of first.
    pair(second, kept);
    QVERIFY(SameBits(alsoHeld[0], first.numbers));
    QVERIFY(SameBits(alsoHeld[2], first.yValues));
    // Checks the earliest result after all the later calls: same addresses, same contents.
    QCOMPARE(rooms(held), heldRooms);
    QVERIFY(SameBits(held[0], first.numbers));
    QVERIFY(SameBits(held[1], first.xValues));
    QVERIFY(SameBits(held[2], first.yValues));
}

void PairingAndSortingTest::sortsPlainValues_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<double>>("sorted");

    using V = QVector<double>;
    QTest::newRow("3, -1, 2") << V {3, -1, 2} << V {-1, 2, 3};
    QTest::newRow("with duplicates") << V {2, 2, 1, 3, 1} << V {1, 1, 2, 2, 3};
    QTest::newRow("not-a-number values last") << V {NaN, 3, NaN, -1} << V {-1, 3, NaN, NaN};
    QTest::newRow("empty") << V {} << V {};
}

void PairingAndSortingTest::sortsPlainValues()
{
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, sorted);
    // data() detaches the fetched copy before the sort writes through the pointer, so the stored
    // row stays as it was.
    CFunctions::SortQSort(values.data(), values.size());
    QVERIFY(Identical(values, sorted));
}

void PairingAndSortingTest::comparesDoubles_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<int>("expected");

    // The expected results are exactly -1, 0 or 1, not merely a negative or positive number.
    QTest::newRow("smaller") << 1.0 << 2.0 << -1;
    QTest::newRow("greater") << 2.0 << 1.0 << 1;
    QTest::newRow("equal") << 1.0 << 1.0 << 0;
    QTest::newRow("-0 and +0") << -0.0 << 0.0 << 0;
    // A comparison that called NaN equal to everything gave qsort no order to keep.
    QTest::newRow("NaN after a number (differs: 0 before)") << NaN << 1.0 << 1;
    QTest::newRow("a number before NaN (differs: 0 before)") << 1.0 << NaN << -1;
    // Together with the two rows above, this makes NaN the largest value and equal to itself, the
    // consistent order a sort needs to put NaNs last.
    QTest::newRow("NaN and NaN") << NaN << NaN << 0;
}

void PairingAndSortingTest::comparesDoubles()
{
    QFETCH(double, first);
    QFETCH(double, second);
    // Takes the addresses of the two values, the form in which qsort calls its comparison.
    QTEST(CFunctions::cmp(&first, &second), "expected");
}

void PairingAndSortingTest::dropsAMissingSampleFromEveryArray_data()
{
    // Sample numbers carried along a series' values and its X-axis values,
    // as the curve fits read them; M marks a missing sample.
    QTest::addColumn<QVector<double>>("numbers");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<double>>("axis");
    QTest::addColumn<QVector<double>>("keptNumbers");

    using V = QVector<double>;
    const double M = NoSampleValue;
    QTest::newRow("nothing missing") << V {0, 1, 2} << V {5, 6, 7} << V {1, 2, 3} << V {0, 1, 2};
    QTest::newRow("a missing value") << V {0, 1, 2, 3} << V {5, M, 7, 8} << V {1, 2, 3, 4} << V {0, 2, 3};
    QTest::newRow("a missing X-axis value") << V {0, 1, 2, 3} << V {5, 6, 7, 8} << V {1, 2, M, 4} << V {0, 1, 3};
    // The value is missing at sample 0 and the X-axis value at sample 4; each gap removes its
    // sample from all three arrays, leaving 1, 2, 3.
    QTest::newRow("missing in both, apart")
        << V {0, 1, 2, 3, 4} << V {M, 6, 7, 8, 9} << V {1, 2, 3, 4, M} << V {1, 2, 3};
    // One sample with two gaps is dropped once: 0 and 2 remain.
    QTest::newRow("missing in both, together") << V {0, 1, 2} << V {5, M, 7} << V {1, M, 3} << V {0, 2};
    QTest::newRow("everything missing") << V {0, 1} << V {M, 6} << V {1, M} << V {};
    // A missing sample number is no reason to drop a sample: it is carried.
    QTest::newRow("carried arrays are not checked") << V {0, M, 2} << V {5, 6, 7} << V {1, 2, 3} << V {0, M, 2};
    // The lengths are 4, 3 and 5, so three samples remain. Sample 3 goes although nothing in it is
    // missing.
    QTest::newRow("cut to the shortest array") << V {0, 1, 2, 3} << V {5, 6, 7} << V {1, 2, 3, 4, 5} << V {0, 1, 2};
    QTest::newRow("empty") << V {} << V {} << V {} << V {};
}

void PairingAndSortingTest::dropsAMissingSampleFromEveryArray()
{
    QFETCH(QVector<double>, numbers);
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, axis);
    QFETCH(QVector<double>, keptNumbers);
    // Values and X-axis values derived from the sample numbers they belong to.
    const QVector<double> original = numbers;
    QVector<double> expectedValues;
    QVector<double> expectedAxis;
    for (double number : keptNumbers) {
        // Finds the first match, so the sample numbers within a row have to be distinct.
        const int at = original.indexOf(number);
        expectedValues.append(values.at(at));
        expectedAxis.append(axis.at(at));
    }

    // Arrays that keep every sample are not copied (they may be shared with a caller's).
    const QVector<double> shared[] = {numbers, values, axis};
    // The arrays in the first list are searched for missing samples; those in the second are only
    // cut along with them.
    QCOMPARE(DropMissingSamples({&values, &axis}, {&numbers}), keptNumbers.size());
    // An unchanged size means no sample left that array, so its address must be the old one. In
    // the row cut to the shortest array this applies to values, which keeps its 3 entries, but not
    // to the other two.
    for (const auto& [after, before] : {std::pair(&numbers, &shared[0]), {&values, &shared[1]}, {&axis, &shared[2]}})
        if (after->size() == before->size() && !after->isEmpty())
            QCOMPARE(after->constData(), before->constData());
    QCOMPARE(numbers, keptNumbers);
    QCOMPARE(values, expectedValues);
    QCOMPARE(axis, expectedAxis);
}

QTEST_GUILESS_MAIN(PairingAndSortingTest)
#include "tst_pairing_and_sorting.moc"
