// Where a sensor-link run's packets go when they carry no number: by their
// count, with a hole for each packet seen cut short; and, where packets leave
// the logger 100 ms apart or more, by when they came, so that a packet the
// reader never saw leaves its hole at its own place and noise that looked
// like a packet leaves none. The arrival times are given, as the receive
// thread notes them.

#include "loggers/cordax/CordaxRunPlaces.h"

#include "TestMetaType.h"

#include <QTest>

namespace {

// A frame of the run as it came: whole ('w') or cut short ('c'), and when.
struct Frame {
    char kind;
    qint64 ms;
};

// Whole packets 0, 100, ... ms for the given numbers (from 0), at `period`.
QVector<Frame> Whole(const QVector<int>& packets, double period = 100.0, double late = 0.0)
{
    QVector<Frame> frames;
    for (int n : packets)
        frames.append({'w', qint64(n * period + late)});
    return frames;
}

QVector<int> Upto(int count, const QVector<int>& without = {})
{
    QVector<int> packets;
    for (int n = 0; n < count; ++n)
        if (!without.contains(n))
            packets.append(n);
    return packets;
}

using Frames = QVector<Frame>;

} // namespace

VELMO_TEST_OWN_METATYPE(Frames)

class TestCordaxRunPlaces : public QObject
{
    Q_OBJECT

private slots:
    void eachPacketGoesToItsOwnPlace_data()
    {
        QTest::addColumn<double>("packetMs");
        QTest::addColumn<int>("perPacket");
        QTest::addColumn<QVector<Frame>>("frames");
        QTest::addColumn<QVector<qint64>>("firstSamples"); // of each whole packet
        QTest::addColumn<QString>("missing"); // as the message names them, when the run ends

        const QVector<int> ten = Upto(10);
        QTest::newRow("slow, clean") << 100.0 << 1 << Whole(ten) << QVector<qint64> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}
                                     << QString();
        QTest::newRow("slow, packet 4 never sent")
            << 100.0 << 1 << Whole(Upto(10, {3})) << QVector<qint64> {0, 1, 2, 4, 5, 6, 7, 8, 9} << "4";
        QTest::newRow("slow, packets 4 and 5 never sent")
            << 100.0 << 1 << Whole(Upto(10, {3, 4})) << QVector<qint64> {0, 1, 2, 5, 6, 7, 8, 9} << "4–5";
        QVector<Frame> cut = Whole(Upto(10, {3}));
        cut.insert(3, {'c', 300});
        QTest::newRow("slow, packet 4 cut short")
            << 100.0 << 1 << cut << QVector<qint64> {0, 1, 2, 4, 5, 6, 7, 8, 9} << "4";
        QVector<Frame> noise = Whole(ten);
        noise.insert(3, {'c', 292});
        QTest::newRow("slow, noise like a packet just before packet 4")
            << 100.0 << 1 << noise << QVector<qint64> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << QString();
        QVector<Frame> first = Whole(Upto(10, {0}));
        first.prepend({'c', 0});
        QTest::newRow("slow, the first packet cut short")
            << 100.0 << 1 << first << QVector<qint64> {1, 2, 3, 4, 5, 6, 7, 8, 9} << "1";
        QVector<Frame> last = Whole(Upto(9));
        last.append({'c', 900});
        QTest::newRow("slow, the last packet cut short")
            << 100.0 << 1 << last << QVector<qint64> {0, 1, 2, 3, 4, 5, 6, 7, 8} << "10";
        QVector<Frame> twoCuts = Whole(Upto(10, {3, 4}));
        twoCuts.insert(3, {'c', 400});
        twoCuts.insert(3, {'c', 300});
        QTest::newRow("slow, packets 4 and 5 cut short")
            << 100.0 << 1 << twoCuts << QVector<qint64> {0, 1, 2, 5, 6, 7, 8, 9} << "4, 5";
        // A machine that reads a packet late moves it no place, up to three
        // quarters of a period; and the packet after it comes on time.
        QVector<Frame> lateRead = Whole(ten);
        lateRead[4].ms += 70;
        QTest::newRow("slow, one packet read 70 ms late")
            << 100.0 << 1 << lateRead << QVector<qint64> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << QString();
        // The logger's clock 1 % slower than the host's: after 80 packets
        // they come 80 ms later than the first packet's schedule says.
        QVector<qint64> eighty;
        for (int n = 0; n < 80; ++n)
            eighty.append(n);
        QTest::newRow("slow, the logger's clock drifting") << 100.0 << 1 << Whole(Upto(80), 101.0) << eighty
                                                           << QString();
        // Seven samples a packet, one packet a second.
        QTest::newRow("slow, seven a packet, packet 3 never sent")
            << 1000.0 << 7 << Whole(Upto(5, {2}), 1000.0) << QVector<qint64> {0, 7, 21, 28} << "15–21";
        // Packets 10 ms apart: the line's delays hide a gap; only a cut packet leaves one.
        QTest::newRow("fast, a gap in time moves nothing")
            << 10.0 << 1 << Whole(Upto(10, {3}), 10.0) << QVector<qint64> {0, 1, 2, 3, 4, 5, 6, 7, 8} << QString();
        QVector<Frame> fastCut = Whole(Upto(10, {3}), 10.0);
        fastCut.insert(3, {'c', 30});
        QTest::newRow("fast, packet 4 cut short")
            << 10.0 << 1 << fastCut << QVector<qint64> {0, 1, 2, 4, 5, 6, 7, 8, 9} << "4";
        QVector<Frame> unknownTimes = Whole(Upto(10, {3}));
        for (Frame& frame : unknownTimes)
            frame.ms = -1;
        QTest::newRow("slow, but when they came is not known")
            << 100.0 << 1 << unknownTimes << QVector<qint64> {0, 1, 2, 3, 4, 5, 6, 7, 8} << QString();
    }

    void eachPacketGoesToItsOwnPlace()
    {
        QFETCH(double, packetMs);
        QFETCH(int, perPacket);
        QFETCH(QVector<Frame>, frames);
        QFETCH(QVector<qint64>, firstSamples);
        QFETCH(QString, missing);

        const CSharedTimings<CordaxTimings> timings;
        CCordaxRunPlaces places(timings);
        places.Begin(perPacket, packetMs, 0);
        QVector<qint64> placed;
        for (const Frame& frame : frames) {
            if (frame.kind == 'c') {
                places.PacketCut(frame.ms);
                continue;
            }
            places.PacketCame(frame.ms);
            placed.append(places.Next());
            for (int i = 0; i < perPacket; ++i)
                places.Stored();
        }
        QCOMPARE(placed, firstSamples);
        const SampleShortfall shortfall = places.Shortfall(false, false);
        QCOMPARE(SampleRangesText(shortfall.missing), missing);
        QCOMPARE(shortfall.unplaced, qint64(0));
    }

    void aRunShortAtItsEndNamesItsLastPacketOnlyWhereTimesTell_data()
    {
        QTest::addColumn<double>("packetMs");
        QTest::addColumn<bool>("tailUnplaced");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<qint64>("unplaced");
        // Ten packets of a run of eleven came, the run ended silent: a slow
        // run's times show no gap before its end, so its last packet is the
        // one missing; a fast run's cannot tell.
        QTest::newRow("slow") << 100.0 << false << "11" << qint64(0);
        QTest::newRow("fast") << 10.0 << true << "" << qint64(1);
    }

    void aRunShortAtItsEndNamesItsLastPacketOnlyWhereTimesTell()
    {
        QFETCH(double, packetMs);
        QFETCH(bool, tailUnplaced);
        QFETCH(QString, missing);
        QFETCH(qint64, unplaced);
        const CSharedTimings<CordaxTimings> timings;
        CCordaxRunPlaces places(timings);
        places.Begin(1, packetMs, 11);
        QCOMPARE(places.ByArrival(), !tailUnplaced);
        for (const Frame& frame : Whole(Upto(10), packetMs)) {
            places.PacketCame(frame.ms);
            places.Stored();
        }
        QVERIFY(!places.Full());
        const SampleShortfall shortfall = places.Shortfall(true, tailUnplaced);
        QCOMPARE(shortfall.announced, qint64(11));
        QCOMPARE(SampleRangesText(shortfall.missing), missing);
        QCOMPARE(shortfall.unplaced, unplaced);
    }
};

QTEST_MAIN(TestCordaxRunPlaces)
#include "tst_cordax_run_places.moc"
