// The guarded list of all run data: out-of-range reads give the zero value,
// removals outside the list change nothing, bulk reads are clipped, pointer
// lists do not own their pointees, and large lists keep every value.
#include "core/SafeArray.h"

#include <QTest>
#include <thread>

// Every test slot builds its own lists, so no state passes between tests. A slot ending in _data
// supplies rows to the slot of the same name, which Qt Test then runs once for each row.
class SafeArrayTest : public QObject
{
    Q_OBJECT

private slots:
    void readsOutsideTheListGiveTheZeroValue()
    {
        CSafeArray<double> values;
        QCOMPARE(values.GetAt(0), 0.0);
        QCOMPARE(values.GetAt(5), 0.0);
        values.Add(1.5);
        values.Add(2.5);
        QCOMPARE(values.GetAt(1), 2.5);
        // Index 2 equals the size here, so it is the first position outside the list.
        QCOMPARE(values.GetAt(2), 0.0);
        QCOMPARE(values.GetAt(-1), 0.0);

        CSafeArray<int*> pointers;
        int target = 3;
        pointers.Add(&target);
        QCOMPARE(pointers.GetAt(0), &target);
        // The zero value of a pointer element is null; the cast gives both sides the type int*.
        QCOMPARE(pointers.GetAt(1), static_cast<int*>(nullptr));
    }

    void addAlwaysReportsOne()
    {
        CSafeArray<int> keys;
        QCOMPARE(keys.Add(7), 1);
        // The result is neither the new index nor the new size: the second call still returns 1
        // although the list then holds two elements.
        QCOMPARE(keys.Add(8), 1);
        QCOMPARE(keys.GetSize(), 2);
    }

    void removeRange_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QVector<int>>("left");
        // Both ends are inclusive: 1 to 2 takes out 11 and 12.
        QTest::newRow("inner range") << 1 << 2 << QVector<int> {10, 13};
        QTest::newRow("one element") << 2 << 2 << QVector<int> {10, 11, 13};
        // A removal is not clipped as a bulk read is: 2 to 5 leaves even 12 and 13 in place.
        QTest::newRow("last past the end removes nothing") << 2 << 5 << QVector<int> {10, 11, 12, 13};
        QTest::newRow("last equal to size removes nothing") << 0 << 4 << QVector<int> {10, 11, 12, 13};
        QTest::newRow("last before first removes nothing") << 3 << 1 << QVector<int> {10, 11, 12, 13};
        QTest::newRow("negative first removes nothing") << -1 << 2 << QVector<int> {10, 11, 12, 13};
        QTest::newRow("first past the end removes nothing") << 4 << 4 << QVector<int> {10, 11, 12, 13};
        QTest::newRow("whole list") << 0 << 3 << QVector<int> {};
    }

    void removeRange()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QVector<int>, left);
        CSafeArray<int> keys;
        for (int k : {10, 11, 12, 13})
            keys.Add(k);
        keys.RemoveAt(first, last);
        // Reading the whole list back checks the size, the values and their order in one
        // comparison.
        QCOMPARE(keys.GetRange(0), left);
    }

    void removingFromAnEmptyListChangesNothing()
    {
        CSafeArray<int> keys;
        keys.RemoveAt(0, 0);
        keys.RemoveAll();
        QCOMPARE(keys.GetSize(), 0);
        keys.Add(1);
        keys.RemoveAll();
        QCOMPARE(keys.GetSize(), 0);
        QCOMPARE(keys.GetAt(0), 0);
    }

    void bulkReadIsClippedToTheList_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QVector<int>>("copy");
        // A count of -1 reads to the end of the list, whereas a count of 0 reads nothing.
        QTest::newRow("all") << 0 << -1 << QVector<int> {1, 2, 3, 4, 5};
        QTest::newRow("tail") << 3 << -1 << QVector<int> {4, 5};
        QTest::newRow("inner") << 1 << 2 << QVector<int> {2, 3};
        QTest::newRow("count past the end") << 3 << 10 << QVector<int> {4, 5};
        QTest::newRow("first at the end") << 5 << -1 << QVector<int> {};
        // A negative first yields an empty result; it is not moved up to 0, which would have
        // returned 1.
        QTest::newRow("negative first") << -1 << 2 << QVector<int> {};
        QTest::newRow("zero count") << 0 << 0 << QVector<int> {};
    }

    void bulkReadIsClippedToTheList()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QVector<int>, copy);
        CSafeArray<int> keys;
        for (int k = 1; k <= 5; ++k)
            keys.Add(k);
        QCOMPARE(keys.GetRange(first, count), copy);
    }

    void destroyingAPointerListLeavesThePointeesAlive()
    {
        auto* value = new QString(QStringLiteral("still here"));
        {
            CSafeArray<QString*> list;
            list.Add(value);
            // The pointer leaves the list in two ways, by removal here and by destruction at the
            // end of the block, and neither may delete the string.
            list.RemoveAt(0, 0);
            list.Add(value);
        }
        QCOMPARE(*value, QStringLiteral("still here"));
        delete value;
    }

    // Crosses the sizes where the storage moves to its own growing block.
    void largeListsKeepEveryValueThroughGrowthCopyAndRemoval()
    {
        const int count = 1500000;
        CSafeArray<double> values;
        for (int i = 0; i < count; ++i)
            values.Add(i * 0.25);
        QCOMPARE(values.GetSize(), count);
        const auto capacity
            = [&values] { return values.WithList([](const CArrayList<double>& list) { return list.capacity(); }); };
        QVERIFY(capacity() >= count);
        // Spare room must stay below a tenth, under 1650000 elements here, so growth by doubling
        // to 2097152 would fail.
        QVERIFY(capacity() < count + count / 10);

        // The copy has to be independent of the list, because the removal that follows must not
        // alter it.
        CArrayList<double> copy = values.WithList([](const CArrayList<double>& list) { return list; });
        // This removes indexes 10 to 1499998, so the first ten values stay and the last one, from
        // index 1499999, moves to index 10.
        values.RemoveAt(10, count - 2);
        QCOMPARE(values.GetSize(), 11);
        QCOMPARE(values.GetAt(9), 9 * 0.25);
        QCOMPARE(values.GetAt(10), (count - 1) * 0.25);

        QCOMPARE(copy.size(), count);
        for (int i = 0; i < count; i += 997)
            QCOMPARE(copy.at(i), i * 0.25);
        // Steps of 997 end at index 1499488, so the last element needs its own check.
        QCOMPARE(copy.at(count - 1), (count - 1) * 0.25);

        values.WithList([&copy](CArrayList<double>& list) { list = copy; });
        QCOMPARE(values.GetSize(), count);
        QCOMPARE(values.GetAt(count - 1), (count - 1) * 0.25);
        values.RemoveAll();
        // Removing everything must also release the storage, not just set the size to 0.
        QCOMPARE(capacity(), 0);
    }

    void appendsFromOneThreadAreAllSeenByAReader()
    {
        const int count = 300000;
        CSafeArray<int> values;
        std::thread writer([&] {
            for (int i = 0; i < count; ++i)
                values.Add(i);
        });
        int seen = 0;
        bool inOrder = true;
        while (seen < count) {
            // Each pass copies from the first unread index; when the writer has added nothing new
            // the copy is empty and the loop polls again.
            const QVector<int> copy = values.GetRange(seen);
            for (int v : copy)
                inOrder = inOrder && v == seen++;
        }
        // The join must come before the thread object is destroyed, or the program terminates.
        writer.join();
        QVERIFY(inOrder);
        QCOMPARE(values.GetSize(), count);
    }
};

QTEST_APPLESS_MAIN(SafeArrayTest)
#include "tst_safe_array.moc"
