// The run data store: keys from one counter, runs named by their count, series
// named from the catalogue, lookups that give null for missing keys, crops,
// deletion of a series with everything derived from it, and emptying.
#include "TestStore.h"
#include "core/GlobalConstants.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <thread>

namespace {

// Slot 23's measurement 2 is "Pressure" in Pa with the kilo prefix.
constexpr int PressureSlot = 23;
constexpr int PressureInKiloPascal = 2;

// A run holding one measured series of 10 samples (X 100 ... 109, Y 0 ... 9).
struct RunWithSeries {
    // Members are initialised in this order, so storeParts must stay first: store refers into it
    // and the spy connects to its hub.
    TestStore storeParts;
    CDataManager& store = storeParts.store;
    CDataFolder* run = nullptr;
    int series = -1;
    // The spy listens before the constructor body runs, so tests that expect an exact number of
    // notices rely on the set-up below sending none.
    QSignalSpy historyNotices {&storeParts.hub, &CPradovalSignals::runSeriesChanged};

    RunWithSeries()
    {
        // The catalogue has to be loaded before the series is created, because the name and unit
        // are looked up at creation.
        storeParts.catalogue.LoadSensorInfo();
        run = store.CreateDataFolder();
        series = store.CreateDataBranch(PressureSlot, 0.1, 0, PressureInKiloPascal, run->Key());
        // Creating a series with an owner key does not enter it in the run's list; that is a
        // separate step, and a series left out of it would not be found through the run. In this
        // fixture the run has key 0 and the series key 1.
        run->AddBranchKey(series);
        for (int i = 0; i < 10; ++i)
            store.GetDataBranch(series)->AddSample(100 + i, i);
    }

    // A function result and a fitted curve made from `source`.
    QPair<int, int> derive(int source)
    {
        // The owner of a derived series is its source series, not a run, so it can be reached from
        // the run by following child keys alone.
        const int function = store.CreateDataBranch(SpecialSensorFunction, 0.1, -1, -1, source);
        store.AddChildBranch(function, source);
        const int fit = store.CreateDataBranch(SpecialSensorFittedCurve, 0.1, -1, -1, source);
        // A fit is tied to its source in three ways: its parent key, the source's child list and
        // the source's fit list. Deleting it has to clear both lists on the source.
        store.GetDataBranch(fit)->SetParentKey(source);
        store.AddChildBranch(fit, source);
        store.GetDataBranch(source)->LinkFit(fit);
        return qMakePair(function, fit);
    }
};

// Gathers the keys of the existing series together with every key named in a run's list, a child
// list or a fit list. A reference left behind after a deletion therefore shows up as an extra key.
// The keys of the runs themselves are not included.
QSet<int> allKeysListed(const CDataManager& store)
{
    QSet<int> keys;
    for (CDataFolder* f : store.AllFolders())
        for (int k : f->BranchKeys().GetRange(0))
            keys.insert(k);
    for (CDataBranch* b : store.AllBranches()) {
        keys.insert(b->Key());
        for (int k : b->ChildKeys().GetRange(0))
            keys.insert(k);
        for (int k : b->FitKeys().GetRange(0))
            keys.insert(k);
    }
    return keys;
}

} // namespace

// Tests that need a store build their own, so keys start at 0 in each and the literal keys below
// hold whatever order the tests run in.
class RunDataStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void runsAndSeriesShareOneKeyCounter()
    {
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        CDataFolder* run = store.CreateDataFolder();
        QCOMPARE(run->Key(), 0);
        QCOMPARE(run->Name(), QStringLiteral("Run 1"));
        // The first run took key 0, so the series gets 1 and the next run gets 2: a key identifies
        // one object across both kinds.
        QCOMPARE(store.CreateDataBranch(-1, 1.0, 0, 0, run->Key()), 1);
        QCOMPARE(store.CreateDataFolder()->Key(), 2);
        QCOMPARE(store.GetNumDataFolders(), 2);
        QCOMPARE(store.GetNumDataBranches(), 1);
    }

    void runNameCountsTheRunsHeld()
    {
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        const int first = store.CreateDataFolder()->Key();
        store.CreateDataFolder();
        store.DeleteDataFolder(first);
        CDataFolder* third = store.CreateDataFolder();
        // One run is left when this one is made, so its name is 1 + 1 = "Run 2", the same as the
        // run still held. Names can repeat, so code must identify runs by key; the key goes on to
        // 2 and does not reuse the deleted 0.
        QCOMPARE(third->Name(), QStringLiteral("Run 2"));
        QCOMPARE(third->Key(), 2);
    }

    void catalogueSeriesTakesNameUnitAndRateFromTheCatalogueAndSetup()
    {
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        storeParts.catalogue.LoadSensorInfo();
        // The setup is filled in before the series is created, since the rate code and the chosen
        // ion are taken from it at that moment.
        storeParts.setup.SetRateCode(9);
        // Position 2 here must match the list index 2 passed when the ion series is created below;
        // that index selects which ion names it.
        storeParts.setup.SetIseSubSensor(2, 5003);
        CDataBranch* b = store.GetDataBranch(store.CreateDataBranch(PressureSlot, 0.5, 1, PressureInKiloPascal, 0));
        QCOMPARE(b->Name(), QStringLiteral("Pressure"));
        QCOMPARE(b->Unit(), QStringLiteral("kPa"));
        QCOMPARE(b->UnitPrefix(), short(1));
        QCOMPARE(b->RateCode(), 9);
        QCOMPARE(b->SampleInterval(), 0.5);
        QCOMPARE(b->SensorListIndex(), 1);
        QCOMPARE(b->MeasurementIndex(), PressureInKiloPascal);
        QCOMPARE(b->OwnerKey(), 0);
        QVERIFY(b->Color().isValid());

        // An ion-selective electrode's series is named after the ion chosen at its list position.
        CDataBranch* ion = store.GetDataBranch(store.CreateDataBranch(130, 0.5, 2, 0, 0));
        QCOMPARE(ion->Name(), storeParts.catalogue.getISEName(5003));
        // Without this check the comparison above could pass with two empty names, or with the
        // slot's general name used in place of the ion's.
        QVERIFY(!ion->Name().isEmpty() && ion->Name() != storeParts.catalogue.Slot(130)->m_Name);
        QCOMPARE(ion->Unit(), QStringLiteral("ppm"));

        // A measurement the slot does not have leaves the series unnamed.
        CDataBranch* missing = store.GetDataBranch(store.CreateDataBranch(PressureSlot, 0.5, 1, 7, 0));
        QVERIFY(missing->Name().isEmpty());

        CDataBranch* special = store.GetDataBranch(store.CreateDataBranch(SpecialSensorFunction, 0.5, -1, -1, 0));
        // Series of the special kinds have no catalogue entry, so their name and unit stay null
        // until somebody sets them.
        QVERIFY(special->Name().isNull());
        QVERIFY(special->Unit().isNull());
        QCOMPARE(special->Kind(), int(SpecialSensorFunction));
    }

    // Callers may look things up before any run exists: objects come back as null and positions as
    // -1, and a null run is accepted when asking for the largest X.
    void lookupsOnAnEmptyStoreGiveNothing()
    {
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        QVERIFY(!store.GetLastDataFolder());
        QVERIFY(!store.GetLastFolderDataBranch(5));
        QVERIFY(!store.GetXManualBranch());
        QVERIFY(!store.GetDataBranch(0));
        QVERIFY(!store.GetDataFolder(0));
        QVERIFY(!store.GetDataFolderByIndex(-1));
        QVERIFY(!store.GetDataFolderByIndex(0));
        QVERIFY(!store.GetDataFolderByBranch(0));
        QCOMPARE(store.GetBranchPostion(3), -1);
        QCOMPARE(store.GetLargestXIndexOnFolder(nullptr), -1);
    }

    void newestRunIsSearchedByKind()
    {
        RunWithSeries s;
        CDataFolder* second = s.store.CreateDataFolder();
        const int timing = s.store.CreateDataBranch(SpecialSensorTimer, 1.0, 0, 0, second->Key());
        const int manual = s.store.CreateDataBranch(SpecialSensorManualX, 1.0, -1, -1, second->Key());
        second->AddBranchKey(99); // a key without a series is passed over
        second->AddBranchKey(timing);
        second->AddBranchKey(manual);
        QCOMPARE(s.store.GetLastDataFolder(), second);
        QCOMPARE(s.store.GetLastFolderDataBranch(SpecialSensorTimer)->Key(), timing);
        QCOMPARE(s.store.GetXManualBranch()->Key(), manual);
        // Kind 5 is absent from the newest run, and the search gives null.
        QVERIFY(!s.store.GetLastFolderDataBranch(5));
        QCOMPARE(s.store.GetDataFolderByBranch(s.series), s.run);
        QCOMPARE(s.store.GetDataFolderByIndex(1), second);
        QCOMPARE(s.store.GetBranchPostion(manual), 2);
        s.store.GetDataBranch(timing)->AddSample(41.7, 0);
        // The largest X is returned as a whole number with the fraction cut off: 41.7 gives 41.
        QCOMPARE(s.store.GetLargestXIndexOnFolder(second), 41);
        QCOMPARE(s.store.GetLargestXIndexOnFolder(s.run), 109);
    }

    void descendantsAreListedDepthFirst()
    {
        RunWithSeries s;
        const auto [function, fit] = s.derive(s.series);
        const int grandchild = s.store.CreateDataBranch(SpecialSensorFunction, 0.1, -1, -1, function);
        s.store.AddChildBranch(grandchild, function);
        // The list starts with an unrelated entry to show that the call appends to what the caller
        // passes in and does not clear it.
        QList<int> keys {-5};
        s.store.GetAllBranchChildren(s.store.GetDataBranch(s.series), keys);
        // With the keys of this fixture that is 2, 4, 3: the grandchild comes straight after its
        // parent, ahead of the fit that was created before it. The series asked about is not
        // listed itself.
        QCOMPARE(keys, (QList<int> {-5, function, grandchild, fit}));

        QList<int> all;
        s.store.GetAllFolderAssociatedKeys(s.run->Key(), all);
        // Asked for a run, the list does include the run's own series, each followed by its
        // descendants, but not the key of the run.
        QCOMPARE(all, (QList<int> {s.series, function, grandchild, fit}));
        QList<int> none;
        s.store.GetAllFolderAssociatedKeys(1234, none);
        QVERIFY(none.isEmpty());
    }

    void deletingASeriesDeletesEverythingDerivedFromIt()
    {
        RunWithSeries s;
        const auto [function, fit] = s.derive(s.series);
        const int grandchild = s.store.CreateDataBranch(SpecialSensorFunction, 0.1, -1, -1, function);
        s.store.AddChildBranch(grandchild, function);
        s.store.DeleteDataBranch(s.series);
        QCOMPARE(s.store.GetNumDataBranches(), 0);
        // The run has to lose the key as well, otherwise it would list a series that no longer
        // exists.
        QCOMPARE(s.run->GetNumberBranches(), 0);
        for (int k : {s.series, function, fit, grandchild})
            QVERIFY(!s.store.GetDataBranch(k));
        // Nothing may mention any of the four deleted keys, neither a list nor a remaining series.
        QVERIFY(allKeysListed(s.store).isEmpty());
    }

    void deletingAFittedCurveUnlinksItFromItsSource()
    {
        RunWithSeries s;
        const auto [function, fit] = s.derive(s.series);
        s.store.DeleteDataBranch(fit);
        CDataBranch* source = s.store.GetDataBranch(s.series);
        // Deleting a child works upwards only as far as the links: the source drops the fit from
        // its child list and fit list, but the source and its other child stay.
        QCOMPARE(source->ChildKeys().GetRange(0), QVector<int> {function});
        QCOMPARE(source->FitKeys().GetSize(), 0);
        QCOMPARE(s.store.GetNumDataBranches(), 2);
        QCOMPARE(allKeysListed(s.store), (QSet<int> {s.series, function}));
    }

    void deletingARunDeletesItsSeriesAndTheirDescendants()
    {
        RunWithSeries s;
        s.derive(s.series);
        // Listed second in the same run, so the deletion must go on after the first series and its
        // two descendants are gone.
        const int second = s.store.CreateDataBranch(5, 0.1, 1, 0, s.run->Key());
        s.run->AddBranchKey(second);
        CDataFolder* other = s.store.CreateDataFolder();
        const int kept = s.store.CreateDataBranch(5, 0.1, 0, 0, other->Key());
        other->AddBranchKey(kept);

        // An unknown key changes nothing.
        s.store.DeleteDataFolder(1234);
        QCOMPARE(s.store.GetNumDataFolders(), 2);
        s.store.DeleteDataFolder(s.run->Key());
        QCOMPARE(s.store.GetNumDataFolders(), 1);
        // Four series go with the run: the measured one, its function and fit, and the second one.
        // The other run keeps its own.
        QCOMPARE(s.store.GetNumDataBranches(), 1);
        QCOMPARE(s.store.GetDataBranch(kept)->Key(), kept);
    }

    // A run that lists a series owned elsewhere (possible in a damaged file)
    // still empties its list, and every series it listed goes.
    void deletingARunWithAForeignKeyEnds()
    {
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        CDataFolder* a = store.CreateDataFolder();
        CDataFolder* b = store.CreateDataFolder();
        // This series is owned by b but listed by a as well, and 777 below has no series at all. A
        // deletion that relied on each series removing itself from its owner's list would never
        // see a's list become empty.
        const int foreign = store.CreateDataBranch(-1, 1.0, 0, 0, b->Key());
        b->AddBranchKey(foreign);
        const int own = store.CreateDataBranch(-1, 1.0, 0, 0, a->Key());
        a->AddBranchKey(foreign);
        a->AddBranchKey(777);
        a->AddBranchKey(own);
        store.DeleteDataFolder(a->Key());
        QCOMPARE(store.GetNumDataFolders(), 1);
        // The series owned by b is deleted too, because being listed by the deleted run is enough.
        QCOMPARE(store.GetNumDataBranches(), 0);
    }

    void childLinksThatFormACycleStillEnd()
    {
        RunWithSeries s;
        const auto [function, fit] = s.derive(s.series);
        Q_UNUSED(fit);
        // The links now run from the series to the function and back, and the next line makes the
        // function its own child. A walk that did not remember the keys it had visited would never
        // end.
        s.store.AddChildBranch(s.series, function);
        s.store.AddChildBranch(function, function);
        QList<int> keys;
        s.store.GetAllBranchChildren(s.store.GetDataBranch(s.series), keys);
        QCOMPARE(keys.count(function), 1);
        // The walk starts at this series, so meeting it again through the cycle must not add it as
        // its own descendant.
        QVERIFY(!keys.contains(s.series));
        s.store.DeleteDataBranch(s.series);
        QCOMPARE(s.store.GetNumDataBranches(), 0);
    }

    void emptyingTheStoreRestartsKeysWithoutCollisions()
    {
        RunWithSeries s;
        const auto [function, fit] = s.derive(s.series);
        Q_UNUSED(fit);
        // A crop of a derived series belongs to no run.
        const int orphan = s.store.CropDataBranch(function, 0, 1);
        QVERIFY(orphan >= 0);
        for (int run = 0; run < 4; ++run)
            s.store.CountRunOpened();

        s.store.ClearAllData();
        QCOMPARE(s.store.GetNumDataFolders(), 0);
        QCOMPARE(s.store.GetNumDataBranches(), 0);
        QCOMPARE(s.store.RunCounter(), short(0));
        CDataFolder* run = s.store.CreateDataFolder();
        QCOMPARE(run->Key(), 0);
        QCOMPARE(run->Name(), QStringLiteral("Run 1"));
        // The orphan had key 4, since the fixture used 0 to 3. Creating 6 series after the run
        // gives keys 1 to 6, which passes over 4, so an orphan that survived would share its key
        // with a new series.
        for (int i = 0; i < orphan + 2; ++i)
            s.store.CreateDataBranch(-1, 1.0, 0, 0, run->Key());
        QSet<int> keys;
        for (CDataBranch* b : s.store.AllBranches())
            keys.insert(b->Key());
        // A set drops duplicates, so it is smaller than the number of series as soon as two of
        // them share a key.
        QCOMPARE(keys.size(), s.store.GetNumDataBranches());
    }

    // Runs and series are looked up by key in an index of their own: every
    // lookup finds what a scan of the lists finds (the first listed with the
    // key, null for none), whatever came and went before it: runs and series
    // made, derived, cropped and deleted, run and series records read with
    // new, taken and repeated keys, and the store emptied.
    void lookupsByKeyFindWhatTheListsHold()
    {
        TestStore parts;
        CDataManager& store = parts.store;
        // The fixed seed makes the sequence the same each time, so a step number in a failure
        // message can be reached again.
        QRandomGenerator random(41);
        auto anyRun = [&]() -> CDataFolder* {
            const QVector<CDataFolder*> runs = store.AllFolders();
            return runs.isEmpty() ? nullptr : runs.at(random.bounded(runs.size()));
        };
        auto anySeries = [&]() -> CDataBranch* {
            const QVector<CDataBranch*> series = store.AllBranches();
            return series.isEmpty() ? nullptr : series.at(random.bounded(series.size()));
        };
        // A run or series record of that key, read as a workspace reads it.
        auto load = [&](bool run, int key) {
            QByteArray bytes;
            {
                // The inner block ends the writing stream before the bytes are read back.
                QDataStream out(&bytes, QIODevice::WriteOnly);
                if (run) {
                    CDataFolder record;
                    record.SetKey(key);
                    record.SaveToFile(&out);
                } else {
                    CDataBranch record;
                    record.SetKey(key);
                    const double y = 1.0;
                    record.AppendSamples(0.0, 1.0, &y, 1);
                    record.SaveToFile(&out);
                }
            }
            QDataStream in(bytes);
            return run ? store.LoadFolderFromFile(&in, QString()) : store.LoadBranchFromFile(&in);
        };
        // The highest counter value seen so far. It is not lowered when the store is emptied and
        // the counter restarts, so keys from before that are still looked up and must give null if
        // nothing holds them.
        int largest = 0;
        for (int step = 0; step < 400; ++step) {
            // Out of 100 steps about 15 make runs, 25 series, 10 derived series and 5 crops; 10
            // delete a series, 7 a run, 23 load a record and 2 empty the store. The remaining 3
            // change nothing and simply repeat the check.
            const int what = random.bounded(100);
            if (what < 15) {
                store.CreateDataFolder();
            } else if (what < 40) {
                if (CDataFolder* run = anyRun())
                    run->AddBranchKey(store.CreateDataBranch(-1, 0.1, 0, 0, run->Key()));
            } else if (what < 50) {
                if (CDataBranch* source = anySeries()) {
                    // A derived series is linked to its source but entered in no run, so some
                    // series can be reached through child links alone.
                    const int derived = store.CreateDataBranch(SpecialSensorFunction, 0.1, -1, -1, source->Key());
                    store.AddChildBranch(derived, source->Key());
                }
            } else if (what < 55) {
                if (CDataBranch* source = anySeries())
                    store.CropDataBranch(source->Key(), 0, 1);
            } else if (what < 65) {
                if (CDataBranch* series = anySeries())
                    store.DeleteDataBranch(series->Key());
            } else if (what < 72) {
                if (CDataFolder* run = anyRun())
                    store.DeleteDataFolder(run->Key());
            } else if (what < 95) {
                // New keys, keys in use and keys used before, for runs and series.
                load(random.bounded(2) == 0, random.bounded(largest + 6));
            } else if (what < 97) {
                store.ClearAllData();
            }
            largest = qMax(largest, store.NextKey());

            const QVector<CDataBranch*> series = store.AllBranches();
            const QVector<CDataFolder*> runs = store.AllFolders();
            // The range goes past both ends: -1 is no key at all, and the keys from the counter
            // upwards have normally not been given out, so null is checked as well as hits.
            for (int key = -1; key <= largest + 2; ++key) {
                CDataBranch* listedSeries = nullptr;
                for (CDataBranch* b : series)
                    if (b->Key() == key) {
                        listedSeries = b;
                        // Loaded records can repeat a key, and the first in the list is the one
                        // that counts; without stopping here the scan would settle on the last.
                        break;
                    }
                CDataFolder* listedRun = nullptr;
                for (CDataFolder* f : runs)
                    if (f->Key() == key) {
                        listedRun = f;
                        break;
                    }
                QVERIFY2(store.GetDataBranch(key) == listedSeries,
                    qPrintable(QStringLiteral("step %1: series %2").arg(step).arg(key)));
                QVERIFY2(store.GetDataFolder(key) == listedRun,
                    qPrintable(QStringLiteral("step %1: run %2").arg(step).arg(key)));
            }
        }
    }

    void cropKeepsTheChosenSamples_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QVector<double>>("xs");
        // Both positions are included: 2 to 4 keeps three samples.
        QTest::newRow("inner") << 2 << 4 << QVector<double> {102, 103, 104};
        // An end beyond the last sample is cut to it, here 50 to 9, and the next row shows a
        // negative start raised to 0.
        QTest::newRow("end past the series") << 2 << 50 << QVector<double> {102, 103, 104, 105, 106, 107, 108, 109};
        QTest::newRow("negative start") << -5 << 4 << QVector<double> {100, 101, 102, 103, 104};
        // A range wholly beyond the data still makes a series, just one without samples; it is not
        // treated as a failure.
        QTest::newRow("start past the series") << 12 << 20 << QVector<double> {};
        QTest::newRow("whole series") << 0 << 9 << QVector<double> {100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    }

    void cropKeepsTheChosenSamples()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QVector<double>, xs);
        RunWithSeries s;
        const int crop = s.store.CropDataBranch(s.series, from, to);
        QVERIFY(crop >= 0);
        CDataBranch* c = s.store.GetDataBranch(crop);
        QCOMPARE(c->XArray().GetRange(0), xs);
        QCOMPARE(c->YArray().GetSize(), xs.size());
        for (int i = 0; i < xs.size(); ++i)
            QCOMPARE(c->GetYSample(i), xs.at(i) - 100);
    }

    // The crop holds the source's X values exactly: kept as a first value and a
    // step where its part of the source is regular, written out where not.
    void cropKeepsEveryXValue_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("implicit");
        QTest::newRow("regular part") << 0 << 4 << true;
        // Samples 3 to 8 have the X values 3, 4, 5.5, 6, 7, 8, which no single step describes;
        // samples 6 to 9 are evenly spaced again.
        QTest::newRow("across the odd sample") << 3 << 8 << false;
        QTest::newRow("after it") << 6 << 9 << true;
    }

    void cropKeepsEveryXValue()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, implicit);
        RunWithSeries s;
        const QVector<double> xs {0, 1, 2, 3, 4, 5.5, 6, 7, 8, 9};
        const int odd = s.store.CreateDataBranch(5, 0.1, 0, 0, s.run->Key());
        s.run->AddBranchKey(odd);
        for (int i = 0; i < xs.size(); ++i)
            s.store.GetDataBranch(odd)->AddSample(xs.at(i), -i);
        // The one odd value makes the whole source irregular, so a regular crop below must come
        // from looking at the chosen part and not from copying the source's state.
        QVERIFY(!s.store.GetDataBranch(odd)->HasImplicitX());

        const CDataBranch* c = s.store.GetDataBranch(s.store.CropDataBranch(odd, from, to));
        QVERIFY(c);
        QCOMPARE(c->HasImplicitX(), implicit);
        QVector<double> x;
        QVector<double> y;
        // With 0 and -1 the call copies all samples, X and Y together.
        c->CopySamples(0, -1, &x, &y);
        QCOMPARE(x, xs.mid(from, to - from + 1));
        QCOMPARE(y.first(), double(-from));
        QCOMPARE(y.last(), double(-to));

        // A crop of the regular series stays regular.
        const CDataBranch* regular = s.store.GetDataBranch(s.store.CropDataBranch(s.series, from, to));
        QVERIFY(regular->HasImplicitX());
        QCOMPARE(regular->GetXSample(0), 100.0 + from);
    }

    void cropJoinsTheSourceRunAndRebuildsTheHistory()
    {
        RunWithSeries s;
        CDataBranch* source = s.store.GetDataBranch(s.series);
        source->SetColor(Qt::red);
        source->SetDescription(QStringLiteral("fit text"));
        // The history rebuilds on the notice: by then the crop is complete.
        QColor colourAtNotice;
        // The lambda runs inside CropDataBranch, while the notice is being sent, so it records
        // what a listener would see at that moment. Anything set on the crop after the notice
        // would be missed by the history.
        QObject::connect(&s.storeParts.hub, &CPradovalSignals::runSeriesChanged, [&] {
            colourAtNotice = s.store.AllBranches().last()->Color();
        });
        const int crop = s.store.CropDataBranch(s.series, 2, 4);
        QCOMPARE(colourAtNotice, QColor(Qt::red));
        CDataBranch* c = s.store.GetDataBranch(crop);
        QCOMPARE(c->Name(), QStringLiteral("crop of Pressure"));
        QCOMPARE(c->Unit(), QStringLiteral("kPa"));
        QCOMPARE(c->UnitPrefix(), short(1));
        QCOMPARE(c->Color(), QColor(Qt::red));
        QCOMPARE(c->OwnerKey(), s.run->Key());
        QCOMPARE(c->Kind(), PressureSlot);
        // The description belongs to the source's own samples and is not carried over, unlike the
        // name, unit and colour.
        QVERIFY(c->Description().isNull());
        QCOMPARE(c->ChildKeys().GetSize(), 0);
        QCOMPARE(s.run->BranchKeys().GetRange(0), (QVector<int> {s.series, crop}));
        // One crop sends one notice, with the run's key as its first argument.
        QCOMPARE(s.historyNotices.size(), 1);
        QCOMPARE(s.historyNotices.at(0).at(0).toInt(), s.run->Key());
        // A crop is an independent series beside its source, not a child of it, so deleting the
        // source does not take the crop along through child links.
        QCOMPARE(source->ChildKeys().GetSize(), 0);
    }

    void cropOfADerivedSeriesJoinsNoRun()
    {
        RunWithSeries s;
        const auto [function, fit] = s.derive(s.series);
        Q_UNUSED(fit);
        CDataBranch* f = s.store.GetDataBranch(function);
        f->Rename(QStringLiteral("Derivative"));
        f->SetUnit(QStringLiteral("mV/s"));
        // The prefix is set by hand because this series has no catalogue entry from which it could
        // be worked out again; the crop has to copy it.
        f->SetUnitPrefix(2);
        f->AddSample(0, 1);
        f->AddSample(1, 2);
        const int crop = s.store.CropDataBranch(function, 0, 1);
        CDataBranch* c = s.store.GetDataBranch(crop);
        QCOMPARE(c->Name(), QStringLiteral("crop of Derivative"));
        QCOMPARE(c->OwnerKey(), s.series);
        // The copied unit text keeps its prefix code.
        QCOMPARE(c->UnitPrefix(), short(2));
        QCOMPARE(s.run->GetNumberBranches(), 1);
        // No run's list changed, so no history has to be rebuilt and no notice is sent.
        QCOMPARE(s.historyNotices.size(), 0);
    }

    void cropNeedsTwoPositionsAndAnExistingSeries()
    {
        RunWithSeries s;
        // The end must lie after the start, so a single position is refused although both ends are
        // included.
        QCOMPARE(s.store.CropDataBranch(s.series, 3, 3), -1);
        QCOMPARE(s.store.CropDataBranch(s.series, 5, 2), -1);
        QCOMPARE(s.store.CropDataBranch(1234, 0, 5), -1);
        QCOMPARE(s.store.GetNumDataBranches(), 1);
        // The run has key 0 and the series key 1, so a next key of 2 shows that the refused crops
        // used up no key.
        QCOMPARE(s.store.NextKey(), 2);
    }

    void cropOfASeriesBeingFilledHasEqualLengths()
    {
        RunWithSeries s;
        CDataBranch* source = s.store.GetDataBranch(s.series);
        std::atomic<bool> stop {false};
        std::thread writer([&] {
            // The limit keeps the series from growing without end if the main thread is slow to
            // set the flag.
            for (int i = 0; !stop && i < 1000000; ++i)
                source->AddSample(i, i);
        });
        bool equalLengths = true;
        for (int i = 0; i < 50; ++i) {
            // The end position is far beyond the data, so the crop takes whatever is there. X and
            // Y must be read as one step: a sample added between two separate reads would leave
            // one column longer.
            const int crop = s.store.CropDataBranch(s.series, 0, INT_MAX);
            CDataBranch* c = s.store.GetDataBranch(crop);
            // The result is collected and checked after the join. A failing QVERIFY returns from
            // the function at once, and destroying a std::thread that is still joinable ends the
            // program.
            equalLengths = equalLengths && c->XArray().GetSize() == c->YArray().GetSize();
            s.store.DeleteDataBranch(crop);
        }
        // The flag must be set before joining, or the join would wait for all million samples.
        stop = true;
        writer.join();
        QVERIFY(equalLengths);
    }

    void keysStayUniqueWhenTwoThreadsCreate()
    {
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        auto create = [&store] {
            for (int i = 0; i < 3000; ++i) {
                if (i % 10 == 0)
                    store.CreateDataFolder();
                else
                    store.CreateDataBranch(-1, 1.0, 0, 0, -1);
            }
        };
        std::thread other(create);
        create();
        other.join();
        QSet<int> keys;
        for (CDataBranch* b : store.AllBranches())
            keys.insert(b->Key());
        for (CDataFolder* f : store.AllFolders())
            keys.insert(f->Key());
        // Each thread makes 300 runs and 2700 series, so 2 × 3000 distinct keys are expected. The
        // counter standing at exactly 6000 also shows that none was skipped.
        QCOMPARE(keys.size(), 6000);
        QCOMPARE(store.NextKey(), 6000);
    }

    // Photogate timing values of the sensor-link family go into the first
    // series of the newest run, and nowhere when that run has no series.
    void timingValueGoesToTheFirstSeriesOfTheNewestRun()
    {
        RunWithSeries s;
        QVERIFY(s.store.AppendToFirstSeriesOfLastRun(0.5, 1.25));
        QCOMPARE(s.store.GetDataBranch(s.series)->GetSampleCount(), 11);
        // The value is added at the end even though 0.5 is less than the previous X of 109; the
        // series is not sorted.
        QCOMPARE(s.store.GetDataBranch(s.series)->GetXSample(10), 0.5);
        QCOMPARE(s.store.GetDataBranch(s.series)->GetYSample(10), 1.25);

        s.store.CreateDataFolder();
        // The new run is empty, and the value is refused, not passed on to the older run that does
        // have a series.
        QVERIFY(!s.store.AppendToFirstSeriesOfLastRun(0.75, 2.0));
        QCOMPARE(s.store.GetDataBranch(s.series)->GetSampleCount(), 11);

        TestStore empty;
        QVERIFY(!empty.store.AppendToFirstSeriesOfLastRun(0.5, 1.0));
    }

    // A crossing level kept from the last run never counts in the next one.
    void runStartForgetsThePreviousCrossingValue()
    {
        TestStore storeParts;
        CRunRecorder& recorder = storeParts.store.Recorder();
        recorder.SetPreviousCrossingValue(812);
        QCOMPARE(recorder.PreviousCrossingValue(), short(812));
        // The preparation for a run accepts a null argument and puts the level back to -1, which
        // stands for no previous value.
        recorder.InitBeforRun(nullptr);
        QCOMPARE(recorder.PreviousCrossingValue(), short(-1));
    }

    void closestFrameMember_data()
    {
        // The column type is long, so the rows need the L suffix: QTest requires the streamed type
        // to match the column.
        QTest::addColumn<long>("position");
        QTest::addColumn<int>("sample");
        QTest::newRow("before the first") << 50L << -1;
        QTest::newRow("after the last") << 400L << 9;
        QTest::newRow("on a pair") << 200L << 5;
        // 180 is 80 away from the frame at 100 and 20 away from the one at 200, so the sample of
        // the latter, 5, is chosen.
        QTest::newRow("nearer the second") << 180L << 5;
        QTest::newRow("nearer the first") << 120L << 0;
    }

    void closestFrameMember()
    {
        QFETCH(long, position);
        QFETCH(int, sample);
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        const QList<QPair<long, int>> frames {{100L, 0}, {200L, 5}, {300L, 9}};
        QCOMPARE(store.FindClosestMemberInFrameList(position, frames), sample);
        // An empty list gives -2, kept apart from the -1 for a position before the first frame, so
        // callers can tell the two cases apart.
        QCOMPARE(store.FindClosestMemberInFrameList(position, {}), -2);
    }
};

QTEST_MAIN(RunDataStoreTest)
#include "tst_run_data_store.moc"
