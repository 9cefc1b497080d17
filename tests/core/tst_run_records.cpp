// Run and series records of the workspace file: byte layout, byte-identical
// round trips (null and empty strings kept apart), the same bytes whether a
// series keeps its X values or a first value and a step, loaded X values read
// back exactly, error codes for damaged records, and the checks on what a file
// may claim (keys, counts, text lengths, video paths).
#include "AllocationProbe.h"
#include "HubSpy.h"
#include "SeriesValues.h"
#include "TestStore.h"
#include "core/GlobalConstants.h"

#include <QDataStream>
#include <QTest>
#include <cstring>

namespace {

// Lets the expected bytes be written in groups as they appear in the file. Numbers are big-endian,
// the default of QDataStream, so "02BD 00000005" is the 16-bit tag 701 followed by the 32-bit
// value 5.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text)); // spaces are skipped
}

// Gives the bytes of one record as its SaveToFile writes them. The top-level tag is not among
// them: the store writes 000A before a run and 000C before a series, so tests that go through
// loadStore have to put it in front themselves.
template <typename Record> QByteArray saved(const Record& record)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    record.SaveToFile(&stream);
    return bytes;
}

QByteArray savedStore(const CDataManager& store)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    store.SaveAllBranchesAndFoldersToFile(&stream);
    return bytes;
}

// The workspace reader's loop over top-level tags; results are collected in order.
QList<int> loadStore(CDataManager& store, const QByteArray& bytes)
{
    QList<int> results;
    QDataStream stream(bytes);
    // A refused record leaves the stream where its reading stopped, and the next two bytes are
    // then taken as a tag. Anything but the two known tags ends the loop, so the list holds one
    // result for each record that was tried, refused ones included.
    while (!stream.atEnd()) {
        qint16 tag = 0;
        stream >> tag;
        if (tag == DataFolderTag)
            results << store.LoadFolderFromFile(&stream, QString());
        else if (tag == DataBranchTag)
            results << store.LoadBranchFromFile(&stream);
        else
            break;
    }
    return results;
}

// Builds a series record with its top-level tag, holding a key and child keys and otherwise the
// defaults of a new series. Records can be joined with + to make a file for loadStore, and the
// keys may be ones that a store would refuse.
QByteArray seriesRecord(int key, const QVector<int>& children)
{
    CDataBranch b;
    b.SetKey(key);
    for (int c : children)
        b.LinkChild(c);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint16(DataBranchTag);
    b.SaveToFile(&stream);
    return bytes;
}

// Expects a record without its top-level tag, as saved() returns it. The result is the error code
// of LoadFromFile, with 0 for success.
int loadSeries(CDataBranch& b, const QByteArray& bytes, int keyOffset = 0)
{
    QDataStream stream(bytes);
    return b.LoadFromFile(&stream, keyOffset);
}

// A sample block as the writer has always written it, from plain values.
QByteArray sampleBlock(qint16 tag, const QVector<double>& values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // For the tag 806 and the single value 1.0 this gives 0326 03E8 00000001 03E9
    // 3FF0000000000000. The count is cast to 32 bits because the width of size() would otherwise
    // decide the layout.
    stream << tag << qint16(1000) << qint32(values.size()) << qint16(1001);
    for (double v : values)
        stream << v;
    return bytes;
}

QVector<double> xsOf(const CDataBranch& b)
{
    QVector<double> x;
    // The range from 0 to -1 takes in every sample, and the null pointer leaves Y out.
    b.CopySamples(0, -1, &x, nullptr);
    return x;
}

// Compares bit patterns because == takes -0.0 and 0.0 as equal, and a lost sign would change the
// saved bytes. The sizes are compared first so that memcmp never reads past the shorter vector.
bool sameBits(const QVector<double>& a, const QVector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(double)) == 0;
}

} // namespace

// The tests work at two levels. Those using saved() and loadSeries look at a single record on its
// own, while those using savedStore and loadStore look at what a CDataManager accepts, which adds
// the checks on keys and the key counter. Tests that reload a store read into a second TestStore,
// so nothing left in the first one can make a failed load look right.
class RunRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void runWithoutSeriesOrVideo()
    {
        CDataFolder f;
        f.SetKey(5);
        // A null text is written as the length FFFFFFFF with no characters after it. Both the name
        // and the video file are null here, and a run without series or pairs writes no tags for
        // them at all.
        QCOMPARE(saved(f), hex("02BC FFFFFFFF  02BD 00000005  02C2 00  02C3 FFFFFFFF  000B"));
    }

    void runWithKeysAndVideoPairs()
    {
        CDataFolder f;
        f.SetName(QStringLiteral("A"));
        f.SetKey(3);
        f.AddBranchKey(7);
        f.AddBranchKey(8);
        f.AddVideoFrameAndSampleIndex(100, 0);
        f.AddVideoFrameAndSampleIndex(200, 5);
        f.SetVideoAnalysis(true);
        f.SetVideoFile(QLatin1String(""));
        // The name "A" has the length 2 because the count is in bytes and each character takes
        // two. Each branch key gets its own tag 02BE, while the pairs stand between 02BF and 02C1,
        // each behind 02C0. The empty video file has the length 0, which keeps it apart from a
        // null one.
        const QByteArray expected = hex("02BC 00000002 0041  02BD 00000003  02BE 00000007  02BE 00000008"
                                        "02BF  000002C0 00000064 00000000  000002C0 000000C8 00000005  02C1"
                                        "02C2 01  02C3 00000000  000B");
        QCOMPARE(saved(f), expected);

        CDataFolder back;
        QDataStream stream(expected);
        QCOMPARE(back.LoadFromFile(&stream, 0, QString()), 0);
        QCOMPARE(back.Name(), QStringLiteral("A"));
        QCOMPARE(back.Key(), 3);
        QCOMPARE(back.BranchKeys().GetRange(0), (QVector<int> {7, 8}));
        QCOMPARE(back.VideoFrames(), (QList<QPair<int, int>> {{100, 0}, {200, 5}}));
        QVERIFY(back.IsVideoAnalysis());
        // Null and empty are tested separately because == takes a null QString and an empty one as
        // equal, so a plain comparison would not notice if one turned into the other.
        QVERIFY(!back.VideoFile().isNull());
        QVERIFY(back.VideoFile().isEmpty());
    }

    void seriesWithoutSamples()
    {
        CDataBranch b;
        b.SetKey(1);
        b.SetSampleInterval(0.5);
        // The interval stands in the record twice, behind 0321 and again behind 0335. The X and Y
        // blocks are written even with a count of 0, while fits, children and peaks have no tags
        // when there are none.
        const QByteArray expected = hex("0320 FFFFFFFF  0321 3FE0000000000000  0322 FFFFFFFF  0324 FFFFFFFF"
                                        "0334 0000  0326 03E8 00000000 03E9  0327 03E8 00000000 03E9"
                                        "0329 00000001  032F FFFFFFFF  0331 FFFFFFFF  0333 FFFFFFFF"
                                        "0335 3FE0000000000000  000D");
        QCOMPARE(saved(b), expected);
    }

    void seriesWithSamplesKeysAndPeaks()
    {
        CDataBranch b;
        b.Rename(QStringLiteral("V"));
        b.SetUnit(QLatin1String(""));
        b.SetKind(7);
        b.SetUnitPrefix(2);
        b.SetKey(4);
        b.SetParentKey(2);
        b.SetOwnerKey(0);
        b.SetDescription(QLatin1String(""));
        b.AddSample(1.0, -2.0);
        b.LinkFit(9);
        b.LinkChild(9);
        b.LinkChild(10);
        b.MarkPeaks({3}, 1);
        // The owner key 0 is written behind 0331 and the parent key 2 behind 032F. Key 9 appears
        // under both 0330 and 0332, since it was linked as a fit and as a child. Child keys keep
        // the order in which they were linked.
        const QByteArray expected = hex("0320 00000002 0056  0321 0000000000000000  0322 00000007  0324 00000000"
                                        "0334 0002  0326 03E8 00000001 03E9 3FF0000000000000"
                                        "0327 03E8 00000001 03E9 C000000000000000"
                                        "0329 00000004  032F 00000002  0330 00000009  0331 00000000"
                                        "0332 00000009  0332 0000000A  0333 00000000  0335 0000000000000000"
                                        "0337 03E8 00000001 03E9 00000003  0338 00000001  000D");
        QCOMPARE(saved(b), expected);
    }

    void manualXSeriesAlwaysWritesItsElapsedTimes()
    {
        CDataBranch b;
        b.SetKind(SpecialSensorManualX);
        QVERIFY(saved(b).endsWith(hex("0335 0000000000000000  0336 03E8 00000000 03E9  000D")));
        b.AddElapsedTime(1.0);
        QVERIFY(saved(b).endsWith(hex("0336 03E8 00000001 03E9 3FF0000000000000  000D")));
        // The elapsed time added above is still held, but the record of any other kind ends right
        // after 0335, so the kind alone decides whether the 0336 block is written. For the manual
        // kind the block is there even when empty.
        b.SetKind(5);
        QVERIFY(saved(b).endsWith(hex("0335 0000000000000000  000D")));
    }

    void emptyStoreWritesNothing()
    {
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        QVERIFY(savedStore(store).isEmpty());
    }

    void storeWritesRunsThenSeries()
    {
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        CDataFolder* run = store.CreateDataFolder();
        const int key = store.CreateDataBranch(-1, 1.0, 0, 0, run->Key());
        run->AddBranchKey(key);
        // Runs come before series, each behind its own top-level tag. The store adds nothing else,
        // neither a count nor an end mark, so a reader has to go on until the stream ends.
        const QByteArray expected = hex("000A") + saved(*run) + hex("000C") + saved(*store.GetDataBranch(key));
        QCOMPARE(savedStore(store), expected);
    }

    // Everything the records hold comes back and is written again byte for byte.
    void workspaceRoundTripIsByteIdentical()
    {
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        CDataFolder* run = store.CreateDataFolder();
        // loadStore gives no workspace file, and then a loaded video name is cut down to its last
        // part. A bare name passes through that unchanged, while one with a folder would make the
        // second save differ.
        run->SetVideoFile(QStringLiteral("clip.mp4"));
        run->AddVideoFrameAndSampleIndex(40, 1);
        CDataFolder* empty = store.CreateDataFolder();
        empty->SetName(QLatin1String(""));
        const int measured = store.CreateDataBranch(3, 0.01, 0, 0, run->Key());
        run->AddBranchKey(measured);
        CDataBranch* m = store.GetDataBranch(measured);
        m->Rename(QStringLiteral("Temperature"));
        m->SetUnit(QStringLiteral("°C"));
        for (int i = 0; i < 100; ++i)
            m->AddSample(i, 20.0 + i / 7.0);
        const int manual = store.CreateDataBranch(SpecialSensorManualX, 1.0, -1, -1, run->Key());
        run->AddBranchKey(manual);
        CDataBranch* x = store.GetDataBranch(manual);
        x->Rename(QLatin1String(""));
        x->AddSample(0, 3.5);
        x->AddElapsedTime(0.0);
        const int derived = store.CreateDataBranch(SpecialSensorFunction, 0.01, -1, 0, measured);
        store.AddChildBranch(derived, measured);
        CDataBranch* d = store.GetDataBranch(derived);
        d->SetDescription(QStringLiteral("d/dt"));
        d->MarkPeaks({4, 17}, measured);
        const QByteArray first = savedStore(store);

        TestStore loadedParts;
        CDataManager& loaded = loadedParts.store;
        // Two runs and three series give five results.
        QCOMPARE(loadStore(loaded, first), (QList<int> {0, 0, 0, 0, 0}));
        // Comparing the two saves covers every field the record holds. The checks below add what
        // equal bytes cannot show: how null and empty texts look after loading, and values that
        // are not in the record.
        QCOMPARE(savedStore(loaded), first);
        QVERIFY(loaded.GetDataFolder(empty->Key())->Name().isEmpty());
        QVERIFY(!loaded.GetDataFolder(empty->Key())->Name().isNull());
        QVERIFY(loaded.GetDataFolder(empty->Key())->VideoFile().isNull());
        QVERIFY(loaded.GetDataBranch(manual)->Name().isEmpty());
        QVERIFY(!loaded.GetDataBranch(manual)->Name().isNull());
        QVERIFY(loaded.GetDataBranch(manual)->Description().isNull());
        QVERIFY(loaded.GetDataBranch(derived)->Color().isValid());
        // Not kept: its interval of 0.01 s gives 100 a second.
        QCOMPARE(loaded.GetDataBranch(derived)->RateCode(), 10);
        // The position in the sensor list is not part of the record, so a loaded series has none.
        QCOMPARE(loaded.GetDataBranch(measured)->SensorListIndex(), -1);
    }

    // A series that keeps X as a first value and a step writes the same record
    // as one that stores every X, and both hold the X block the values give.
    // With a step given, X is the progression the bulk append defines; without,
    // the samples are appended one by one.
    void keptAndWrittenOutXWriteTheSameBytes_data()
    {
        QTest::addColumn<QVector<double>>("xs");
        QTest::addColumn<double>("step");
        QVector<double> frames;
        QVector<double> hundredths;
        QVector<double> manyFrames;
        for (int i = 0; i < 300; ++i) {
            frames << i;
            hundredths << 2.5 + i * 0.01;
        }
        // Blocks pass the stream in batches of 8192 values.
        for (int i = 0; i < 20000; ++i)
            manyFrames << i;
        // NaN in the step column stands for "no step given", which sends the row through AddSample
        // one value at a time.
        QTest::newRow("frame numbers") << frames << qQNaN();
        QTest::newRow("frame numbers in one packet") << frames << 1.0;
        // The values use the same formula as the bulk append, first + i * step. Adding 0.01
        // repeatedly would round differently, and the X blocks would then not match bit for bit.
        QTest::newRow("hundredths from 2.5 in one packet") << hundredths << 0.01;
        // 20000 values make two full batches of 8192 and a last one of 3616, so both the change
        // between batches and a partly filled one are covered.
        QTest::newRow("more than a batch of frame numbers") << manyFrames << 1.0;
        // A progression that starts at -0.0 must keep the sign of its first value, because 0.0 and
        // -0.0 are written as different bytes.
        QTest::newRow("negative zero first") << QVector<double> {-0.0, 1.0, 2.0} << qQNaN();
        QTest::newRow("two samples") << QVector<double> {4.0, 9.0} << qQNaN();
        QTest::newRow("empty") << QVector<double> {} << qQNaN();
    }

    void keptAndWrittenOutXWriteTheSameBytes()
    {
        QFETCH(QVector<double>, xs);
        QFETCH(double, step);
        QVector<double> ys;
        for (int i = 0; i < xs.size(); ++i)
            ys << 20.0 + i / 7.0;
        CDataBranch kept;
        CDataBranch written;
        for (CDataBranch* b : {&kept, &written}) {
            b->SetKey(3);
            b->Rename(QStringLiteral("T"));
            // qIsNaN is needed because NaN compares unequal to everything, itself included. The
            // test also keeps xs.first() away from the empty row, which has no step.
            if (b == &kept && !qIsNaN(step)) {
                kept.AppendSamples(xs.first(), step, ys.constData(), ys.size());
                continue;
            }
            for (int i = 0; i < xs.size(); ++i)
                b->AddSample(xs.at(i), ys.at(i));
        }
        QVERIFY(kept.HasImplicitX());
        // The edit changes the sample at index 1, so the empty row has nothing to edit and
        // compares two series that were built alike.
        if (xs.size() > 1) {
            // An edit and its undoing leave X written out with the same values.
            QVERIFY(written.SetXSample(1, 1e9));
            // Putting the old value back does not bring the kept form back: X stays stored value
            // by value. That gives two series with equal values held in different ways, which is
            // what the comparison needs.
            QVERIFY(written.SetXSample(1, xs.at(1)));
            QVERIFY(!written.HasImplicitX());
        }
        const QByteArray bytes = saved(kept);
        QCOMPARE(bytes, saved(written));
        // Equal records could still share the same mistake, so the X and Y blocks are also looked
        // for as sampleBlock builds them from the plain values. 806 is the tag 0326 and 807 is
        // 0327, and Y follows X directly.
        QVERIFY(bytes.contains(sampleBlock(806, xs) + sampleBlock(807, ys)));
    }

    // Streams of other settings than the workspace file's still read back what
    // they wrote, a value at a time where the batches cannot serve them.
    void streamsOfOtherSettingsReadBackTheirSamples_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("precision");
        QTest::newRow("little-endian") << int(QDataStream::LittleEndian) << int(QDataStream::DoublePrecision);
        QTest::newRow("single precision") << int(QDataStream::BigEndian) << int(QDataStream::SinglePrecision);
    }
    void streamsOfOtherSettingsReadBackTheirSamples()
    {
        QFETCH(int, order);
        QFETCH(int, precision);
        CDataBranch b;
        for (int i = 0; i < 10000; ++i)
            b.AddSample(i * 0.5 + (i % 3) * 0.01, 1.0 / (i + 1));
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setByteOrder(QDataStream::ByteOrder(order));
            out.setFloatingPointPrecision(QDataStream::FloatingPointPrecision(precision));
            b.SaveToFile(&out);
        }
        QDataStream in(bytes);
        // The record carries no mark of its byte order or precision, so the reading stream must be
        // set up exactly as the writing one was.
        in.setByteOrder(QDataStream::ByteOrder(order));
        in.setFloatingPointPrecision(QDataStream::FloatingPointPrecision(precision));
        CDataBranch back;
        QCOMPARE(back.LoadFromFile(&in, 0), 0);
        QVector<double> x, y, backX, backY;
        b.CopySamples(0, -1, &x, &y);
        back.CopySamples(0, -1, &backX, &backY);
        QCOMPARE(backX.size(), x.size());
        for (int i = 0; i < x.size(); ++i) {
            const bool single = precision == QDataStream::SinglePrecision;
            // At single precision the stream writes doubles as 4-byte floats, so what comes back
            // is the value rounded to float and not the one that was stored.
            QCOMPARE(backX[i], single ? double(float(x[i])) : x[i]);
            QCOMPARE(backY[i], single ? double(float(y[i])) : y[i]);
        }
    }

    // A loaded series reads back every X it was given, and keeps only what it must.
    void loadedSeriesKeepsItsXValues_data()
    {
        QTest::addColumn<QVector<double>>("xs");
        QTest::addColumn<bool>("implicit");
        QVector<double> regular;
        QVector<double> jittered;
        for (int i = 0; i < 5000; ++i) {
            regular << 100 + i;
            // The disturbance is at most 4 millionths on a step of 0.02. X has to come back with
            // it intact, so such a series may not be taken for a regular one.
            jittered << i * 0.02 + (i % 5) * 1e-6;
        }
        QTest::newRow("regular") << regular << true;
        QTest::newRow("jittered") << jittered << false;
        // X goes 100 to 109 and then on from 120. The step is 1 on both sides of the gap, so a
        // check of only the first or last values would miss it.
        QTest::newRow("regular with a gap") << (regular.mid(0, 10) + regular.mid(20)) << false;
        QTest::newRow("negative zero first") << QVector<double> {-0.0, 1.0} << true;
    }

    void loadedSeriesKeepsItsXValues()
    {
        QFETCH(QVector<double>, xs);
        QFETCH(bool, implicit);
        CDataBranch b;
        for (int i = 0; i < xs.size(); ++i)
            b.AddSample(xs.at(i), -i);
        const QByteArray bytes = saved(b);
        CDataBranch back;
        QCOMPARE(loadSeries(back, bytes), 0);
        QCOMPARE(back.HasImplicitX(), implicit);
        QVERIFY(sameBits(xsOf(back), xs));
        // Y is the negated index, so the last of 5000 samples must be -4999. This shows that X and
        // Y still belong together at the end of the series.
        QCOMPARE(back.GetYSample(xs.size() - 1), double(-(xs.size() - 1)));
        QCOMPARE(saved(back), bytes);
    }

    // The record keeps no rate code: a series read back takes the code of its
    // interval (timer and manual-X series count, code 0), never a default.
    void loadedSeriesTakesTheRateOfItsInterval_data()
    {
        QTest::addColumn<double>("interval");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        // Faster rates have larger codes in these rows: an interval of 0.1 s is 10 a second and
        // has code 7, 0.01 s has code 10 and 0.001 s has code 12.
        QTest::newRow("10 a second") << 0.1 << 88 << 7;
        QTest::newRow("100 a second") << 0.01 << 88 << 10;
        QTest::newRow("1000 a second") << 0.001 << 88 << 12;
        QTest::newRow("every 10 seconds") << 10.0 << 88 << 5;
        QTest::newRow("a function of 50 a second") << 0.02 << int(SpecialSensorFunction) << 9;
        // The interval of 1.0 s plays no part here, because the kind is decisive for timer and
        // manual X series.
        QTest::newRow("a timer series") << 1.0 << int(SpecialSensorTimer) << 0;
        QTest::newRow("manual X values") << 1.0 << int(SpecialSensorManualX) << 0;
    }
    void loadedSeriesTakesTheRateOfItsInterval()
    {
        QFETCH(double, interval);
        QFETCH(int, kind);
        QFETCH(int, code);
        CDataBranch b;
        b.SetSampleInterval(interval);
        b.SetKind(kind);
        b.SetRateCode(3); // what the set-up said: not kept
        b.AddSample(0, 1);
        CDataBranch back;
        QCOMPARE(loadSeries(back, saved(b)), 0);
        QCOMPARE(back.RateCode(), code);
    }

    // X and Y blocks become pairs when the record ends; values of the longer
    // block without a partner are dropped, and repeated blocks are appended.
    void sampleBlocksBecomePairs_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QVector<double>>("xs");
        QTest::addColumn<QVector<double>>("ys");
        // X holds 1, 2, 3 and Y holds 10, 20, so the pairs are (1, 10) and (2, 20) and the 3 is
        // dropped. The record has neither name nor key, which is no error.
        QTest::newRow("more X than Y") << hex("0326 03E8 00000003 03E9 3FF0000000000000 4000000000000000 "
                                              "4008000000000000  0327 03E8 00000002 03E9 4024000000000000 "
                                              "4034000000000000  000D")
                                       << QVector<double> {1, 2} << QVector<double> {10, 20};
        QTest::newRow("Y without X") << hex("0327 03E8 00000001 03E9 4024000000000000  000D") << QVector<double> {}
                                     << QVector<double> {};
        // The second X block is added to the first, giving 1, 3 beside 10, 20. If pairs were made
        // after each block, the Y value 20 would be lost before its X had arrived.
        QTest::newRow("X block in two parts") << hex("0326 03E8 00000001 03E9 3FF0000000000000 "
                                                     "0327 03E8 00000002 03E9 4024000000000000 4034000000000000 "
                                                     "0326 03E8 00000001 03E9 4008000000000000  000D")
                                              << QVector<double> {1, 3} << QVector<double> {10, 20};
    }

    void sampleBlocksBecomePairs()
    {
        QFETCH(QByteArray, record);
        QFETCH(QVector<double>, xs);
        QFETCH(QVector<double>, ys);
        CDataBranch back;
        QCOMPARE(loadSeries(back, record), 0);
        QVector<double> x;
        QVector<double> y;
        back.CopySamples(0, -1, &x, &y);
        QCOMPARE(x, xs);
        QCOMPARE(y, ys);
        QCOMPARE(XValues(back).size(), YValues(back).size());
    }

    // Read into a series that already holds samples, a record's samples follow them.
    void recordIsAppendedToTheSamplesHeld()
    {
        CDataBranch source;
        source.AddSample(2, 20);
        source.AddSample(3, 30);
        CDataBranch b;
        b.AddSample(0, 0);
        b.AddSample(1, 10);
        QCOMPARE(loadSeries(b, saved(source)), 0);
        QCOMPARE(xsOf(b), (QVector<double> {0, 1, 2, 3}));
        QCOMPARE(YValues(b), (QVector<double> {0, 10, 20, 30}));
        // The loaded X values 2 and 3 carry on the step of 1 from the 0 and 1 already held, so the
        // joined series still needs no stored X values.
        QVERIFY(b.HasImplicitX());
    }

    void keyOffsetIsAddedToKeysOnly()
    {
        CDataBranch b;
        b.SetKey(4);
        b.SetKind(5);
        b.SetOwnerKey(1);
        b.SetParentKey(2);
        b.LinkChild(6);
        b.LinkFit(6);
        b.MarkPeaks({0}, 3);
        CDataBranch back;
        // The offset 100 turns key 4 into 104, owner 1 into 101, parent 2 into 102, and the child
        // and fit key 6 into 106. The kind 5 is a plain number and stays, and the peak source key
        // comes back as 3.
        QCOMPARE(loadSeries(back, saved(b), 100), 0);
        QCOMPARE(back.Key(), 104);
        QCOMPARE(back.OwnerKey(), 101);
        QCOMPARE(back.ParentKey(), 102);
        QCOMPARE(back.ChildKeys().GetRange(0), QVector<int> {106});
        QCOMPARE(back.FitKeys().GetRange(0), QVector<int> {106});
        QCOMPARE(back.Kind(), 5);
        QCOMPARE(back.PeakSourceKey(), 3);
    }

    // Every cut through a series record reports the stream's end and adds nothing.
    void seriesRecordCutAnywhereEndsTheStream()
    {
        CDataBranch b;
        b.Rename(QStringLiteral("cut"));
        b.SetKey(2);
        b.AddSample(1, 2);
        b.AddSample(3, 4);
        b.LinkChild(5);
        b.MarkPeaks({1}, -1);
        const QByteArray full = saved(b);
        // The loop stops one byte short of the full record, so even the longest cut lacks half of
        // the closing tag 000D. A series counts as read only when that tag has arrived.
        for (int length = 0; length < full.size(); ++length) {
            CDataBranch back;
            QCOMPARE(loadSeries(back, full.left(length)), int(DataRecordStreamEnded));
            TestStore storeParts;
            CDataManager& store = storeParts.store;
            QCOMPARE(loadStore(store, hex("000C") + full.left(length)), QList<int> {DataRecordStreamEnded});
            QCOMPARE(store.GetNumDataBranches(), 0);
            // A refused series must not use up a key either, so the counter stays where it was in
            // an empty store.
            QCOMPARE(store.NextKey(), 0);
        }
    }

    void seriesRecordCutAfterItsYBlock()
    {
        CDataBranch b;
        b.AddSample(1, 2);
        const QByteArray full = saved(b);
        // 0329 is the tag of the key, which follows the Y block. The cut therefore falls between
        // two complete fields, where only the missing closing tag shows that the record is not
        // whole.
        const int end = full.indexOf(hex("0329"));
        CDataBranch back;
        QCOMPARE(loadSeries(back, full.left(end)), int(DataRecordStreamEnded));
    }

    void runRecordCutShortKeepsWhatWasRead()
    {
        CDataFolder f;
        f.SetName(QStringLiteral("Kept"));
        f.SetKey(6);
        f.AddBranchKey(7);
        f.AddVideoFrameAndSampleIndex(1, 2);
        const QByteArray full = saved(f);
        for (int length = 0; length < full.size(); ++length) {
            CDataFolder back;
            QDataStream stream(full.left(length));
            QCOMPARE(back.LoadFromFile(&stream, 0, QString()), int(DataRecordStreamEnded));
        }
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        const int cut = full.indexOf(hex("02BF"));
        QCOMPARE(loadStore(store, hex("000A") + full.left(cut)), QList<int> {DataRecordStreamEnded});
        // Unlike a cut series, a cut run stays in the store with the fields that came before the
        // cut, although its result reports the stream's end. Its key 6 counts as taken, so the
        // next key is 7.
        QCOMPARE(store.GetNumDataFolders(), 1);
        QCOMPARE(store.GetDataFolder(6)->Name(), QStringLiteral("Kept"));
        QCOMPARE(store.NextKey(), 7);
    }

    void damagedSampleBlock_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("result");
        QTest::newRow("block without 1000") << hex("0326 03E7 00000000 03E9 000D") << int(DataRecordNoBlockStart);
        QTest::newRow("count without 1001") << hex("0326 03E8 00000000 03EA 000D") << int(DataRecordNoBlockValues);
        // A count of -1 is read as an empty block, not as damage, and reading goes on with the
        // closing tag.
        QTest::newRow("negative count") << hex("0326 03E8 FFFFFFFF 03E9 000D") << int(DataRecordOk);
        QTest::newRow("peak block without 1000") << hex("0337 0000 000D") << int(DataRecordNoBlockStart);
        // The tags 0400 and 0401 are passed over as two bytes each, with no value behind them. Key
        // 3 after them is therefore still read at the right place.
        QTest::newRow("unknown tags are passed over") << hex("0400 0401 0329 00000003 000D") << int(DataRecordOk);
    }

    void damagedSampleBlock()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, result);
        CDataBranch back;
        QCOMPARE(loadSeries(back, record), result);
    }

    // The reader goes on with the next top-level tag after a refused series.
    void damagedSeriesIsLeftOutAndTheNextOneLoads()
    {
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        // Reading stops right after 03E7, which stands where 1000 should be, so the tag of the
        // next record lies exactly where the loop goes on. With more bytes of the damaged record
        // behind it, the loop would take those for a tag.
        const QByteArray bytes = hex("000C 0326 03E7") + seriesRecord(3, {});
        QCOMPARE(loadStore(store, bytes), (QList<int> {DataRecordNoBlockStart, 0}));
        QCOMPARE(store.GetNumDataBranches(), 1);
        QVERIFY(store.GetDataBranch(3));
    }

    // A count far beyond the stream's bytes must not be taken as an allocation size.
    void hugeBlockCountAllocatesOnlyWhatArrives()
    {
        CDataBranch back;
        // The count claims 2147483647 doubles, about 16 GiB, while only two arrive.
        const QByteArray record = hex("0326 03E8 7FFFFFFF 03E9 3FF0000000000000 4000000000000000");
        QCOMPARE(loadSeries(back, record), int(DataRecordStreamEnded));
        // A failed record leaves no half-read samples behind.
        QCOMPARE(back.GetSampleCount(), 0);
        QVERIFY(back.GetSampleBytes() < 1024);

        CDataBranch peaks;
        QCOMPARE(loadSeries(peaks, hex("0337 03E8 7FFFFFFF 03E9 00000001")), int(DataRecordStreamEnded));
        // Peak indexes behave differently from samples here: the one value that arrived before the
        // stream ended stays in the list.
        QVERIFY(peaks.PeakIndexes().size() == 1);
    }

    // A text whose byte count goes beyond what the file still holds fails the
    // record at once, without taking room for the claim first.
    void textsClaimingMoreThanTheFileHoldsFail_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("run");
        QTest::newRow("a series' name claiming 2 GB") << hex("0320 80000000 0041 0042") << false;
        // FFFFFFFE is the largest length that can be claimed, since FFFFFFFF stands for a null
        // text.
        QTest::newRow("a series' unit claiming 4 GB") << hex("0324 FFFFFFFE 0041") << false;
        // All three claimed bytes are there, so this one fails not for lack of data but because
        // characters take two bytes each and 3 is odd.
        QTest::newRow("a series' description of an odd count") << hex("0333 00000003 004100") << false;
        QTest::newRow("a run's name claiming 2 GB") << hex("02BC 80000000 0041") << true;
        QTest::newRow("a run's video file claiming 2 GB") << hex("02C3 80000000 0041") << true;
    }
    void textsClaimingMoreThanTheFileHoldsFail()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, run);
        QDataStream stream(record);
        int result = 0;
        // The probe is created after the test data and the stream but before the object that
        // reads, so its limit of 64 KiB is measured against the loading. Taking room for even one
        // of the 2 GB claims would go far beyond it.
        AllocationProbe probe;
        if (run) {
            CDataFolder back;
            result = back.LoadFromFile(&stream, 0, QString());
        } else {
            CDataBranch back;
            result = back.LoadFromFile(&stream, 0);
        }
        QCOMPARE(result, int(DataRecordStreamEnded));
        QVERIFY2(probe.Largest() < 64 * 1024, qPrintable(QString::number(probe.Largest())));
    }

    // Only the part after the last slash or backslash is kept and placed in the folder of the
    // workspace file, so "../../etc/clip.mp4" becomes /data/ws/clip.mp4. When no usable name is
    // left, as with ".." or "videos/", the result is empty. Without a workspace file the bare name
    // stands alone.
    void storedVideoNameStaysInTheWorkspaceFolder_data()
    {
        QTest::addColumn<QString>("workspace");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("loaded");
        const QString ws = QStringLiteral("/data/ws/lab.pvw");
        auto row = [](const char* name, const QString& workspace, const char* stored, const char* loaded) {
            QTest::newRow(name) << workspace << QString::fromUtf8(stored) << QString::fromUtf8(loaded);
        };
        row("bare name", ws, "clip.mp4", "/data/ws/clip.mp4");
        row("rebased by an earlier load", ws, "/old/place\\clip.mp4", "/data/ws/clip.mp4");
        row("climbing out", ws, "../../etc/clip.mp4", "/data/ws/clip.mp4");
        row("absolute path", ws, "/etc/passwd", "/data/ws/passwd");
        row("drive path", ws, "C:\\Videos\\clip.mp4", "/data/ws/clip.mp4");
        row("only a parent reference", ws, "..", "");
        row("folder without a name", ws, "videos/", "");
        row("empty stays empty", ws, "", "");
        row("no workspace file known", QString(), "/x/clip.mp4", "clip.mp4");
    }

    void storedVideoNameStaysInTheWorkspaceFolder()
    {
        QFETCH(QString, workspace);
        QFETCH(QString, stored);
        QFETCH(QString, loaded);
        CDataFolder f;
        f.SetVideoFile(stored);
        CDataFolder back;
        QDataStream stream(saved(f));
        QCOMPARE(back.LoadFromFile(&stream, 0, workspace), 0);
        QCOMPARE(back.VideoFile(), loaded);
    }

    void videoAnalysisRunsContinueTheTrackingNumbering()
    {
        TestStore sourceParts;
        CDataManager& source = sourceParts.store;
        source.CreateDataFolder()->SetVideoAnalysis(true);
        source.CreateDataFolder();
        source.CreateDataFolder()->SetVideoAnalysis(true);
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        // The spy watches the hub of the receiving store. Two of the three runs are marked as
        // video analysis, so the signal must come twice, and not for the plain run between them.
        HubSpy tracked(&storeParts.hub, &CPradovalSignals::videoAnalysisRunLoaded);
        loadStore(store, savedStore(source));
        QCOMPARE(tracked.size(), 2);
        QCOMPARE(store.GetDataFolderByIndex(0)->GetIconName(),
            QStringLiteral("://images/History/Video-Analysis-folder.png"));
    }

    // Runs 0 and 3, series 1 and 2 (run 3 lost its series): new keys start at 4.
    void keyCounterEndsAboveTheLargestLoadedKey()
    {
        TestStore sourceParts;
        CDataManager& source = sourceParts.store;
        CDataFolder* run = source.CreateDataFolder();
        run->AddBranchKey(source.CreateDataBranch(-1, 1.0, 0, 0, run->Key()));
        run->AddBranchKey(source.CreateDataBranch(-1, 1.0, 0, 0, run->Key()));
        source.CreateDataFolder();
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        // The file holds runs 0 and 3 first and then series 1 and 2. The last key loaded is
        // therefore 2, and a counter that simply followed it would give out 3 again, which a run
        // already has.
        QCOMPARE(loadStore(store, savedStore(source)), (QList<int> {0, 0, 0, 0}));
        QCOMPARE(store.NextKey(), 4);
        QCOMPARE(store.CreateDataFolder()->Key(), 4);
    }

    void keyCounterIsNeverLoweredByALoad()
    {
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        // Key 7 raises the counter to 8. Key 2 comes later and would ask only for 3, so the
        // counter must stay.
        QCOMPARE(loadStore(store, seriesRecord(7, {}) + seriesRecord(2, {})), (QList<int> {0, 0}));
        QCOMPARE(store.NextKey(), 8);
    }

    void loadedKeysAreChecked_data()
    {
        QTest::addColumn<QVector<QVector<int>>>("series"); // key, then child keys
        QTest::addColumn<QList<int>>("results");
        const int bad = DataRecordBadKeys;
        QTest::newRow("own child") << QVector<QVector<int>> {{1, 1}} << QList<int> {bad};
        // Series 1 may name child 2 before that one is loaded. The cycle exists only once series 2
        // names 1 in return, so the record that closes it is refused and the earlier one stays.
        QTest::newRow("two-series cycle") << QVector<QVector<int>> {{1, 2}, {2, 1}} << QList<int> {0, bad};
        QTest::newRow("three-series cycle") << QVector<QVector<int>> {{1, 2}, {2, 3}, {3, 1}} << QList<int> {0, 0, bad};
        QTest::newRow("duplicate key") << QVector<QVector<int>> {{1}, {1, 5}} << QList<int> {0, bad};
        QTest::newRow("no key") << QVector<QVector<int>> {{-1}} << QList<int> {bad};
        // INT_MAX is refused because the counter has to end one above the largest key, and an int
        // cannot hold that.
        QTest::newRow("largest int key") << QVector<QVector<int>> {{INT_MAX}} << QList<int> {bad};
        QTest::newRow("shared child") << QVector<QVector<int>> {{1, 3}, {2, 3}, {3}} << QList<int> {0, 0, 0};
        QTest::newRow("chain loaded backwards") << QVector<QVector<int>> {{3}, {2, 3}, {1, 2}} << QList<int> {0, 0, 0};
    }

    void loadedKeysAreChecked()
    {
        QFETCH(QVector<QVector<int>>, series);
        QFETCH(QList<int>, results);
        QByteArray bytes;
        for (const QVector<int>& s : series)
            bytes += seriesRecord(s.first(), s.mid(1));
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        QCOMPARE(loadStore(store, bytes), results);
        // Each 0 among the results stands for one accepted series, so refused ones must have left
        // nothing in the store.
        QCOMPARE(store.GetNumDataBranches(), int(results.count(0)));
        // Whatever was accepted can be walked and deleted.
        for (const QVector<int>& s : series) {
            QList<int> keys;
            // The loop goes through refused keys too, and through series that an earlier turn may
            // have removed. Child keys that formed a cycle are what could keep this walk from
            // ending.
            store.GetAllBranchChildren(store.GetDataBranch(s.first()), keys);
            store.DeleteDataBranch(s.first());
        }
        QCOMPARE(store.GetNumDataBranches(), 0);
    }

    void seriesMayNotTakeARunsKey()
    {
        TestStore sourceParts;
        CDataManager& source = sourceParts.store;
        source.CreateDataFolder(); // key 0
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        // Runs and series draw their keys from one common counter, so a key must be unique across
        // both. The run is read first and holds key 0, which leaves the series with that key
        // refused.
        QCOMPARE(loadStore(store, savedStore(source) + seriesRecord(0, {})), (QList<int> {0, DataRecordBadKeys}));
        QCOMPARE(store.GetNumDataBranches(), 0);
    }

    void runMayNotTakeAnExistingKey()
    {
        TestStore sourceParts;
        CDataManager& source = sourceParts.store;
        source.CreateDataFolder(); // key 0
        TestStore storeParts;
        CDataManager& store = storeParts.store;
        const QByteArray run = savedStore(source);
        // The same file read twice over gives the second run a key that is already taken. It is
        // left out and not renumbered, and the first run stays.
        QCOMPARE(loadStore(store, run + run), (QList<int> {0, DataRecordBadKeys}));
        QCOMPARE(store.GetNumDataFolders(), 1);
    }
};

QTEST_MAIN(RunRecordsTest)
#include "tst_run_records.moc"
