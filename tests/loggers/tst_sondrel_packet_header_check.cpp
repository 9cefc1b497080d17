// The wireless reader's check of a data packet's header against the packets
// the run or download expects: a header the logger gave up part-way (the next
// frame's bytes in its place) or a packet sent twice is refused, one fault per
// condition; every packet a logger really sends for the run passes, the last
// one short or full size, and only the run's instants of it are stored.

#include "loggers/sondrel/SondrelReplyHandler.h"

#include <QTest>

class TestSondrelPacketHeaderCheck : public QObject
{
    Q_OBJECT

private slots:
    void eachConditionRefusesItsFault_data();
    void eachConditionRefusesItsFault();
};

void TestSondrelPacketHeaderCheck::eachConditionRefusesItsFault_data()
{
    // A run of 95 instants, 10 to a packet, come to instant 40 unless said:
    // its packets begin at 0, 10, ... 90, the last of 5 instants.
    QTest::addColumn<int>("perPacket"); // the layout's; 0 for any
    QTest::addColumn<int>("total"); // 0: a run without an end
    QTest::addColumn<int>("next"); // the counter expected next; -1 for any
    QTest::addColumn<int>("counter"); // the header's
    QTest::addColumn<int>("count"); // the header's
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("runInstants"); // of a packet that fits

    QTest::newRow("the next packet") << 10 << 95 << 40 << 40 << 10 << true << 10;
    QTest::newRow("after a lost packet") << 10 << 95 << 40 << 60 << 10 << true << 10;
    QTest::newRow("the short last packet") << 10 << 95 << 90 << 90 << 5 << true << 5;
    QTest::newRow("the short last packet after a lost one") << 10 << 95 << 80 << 90 << 5 << true << 5;
    QTest::newRow("the last packet sent full size") << 10 << 95 << 90 << 90 << 10 << true << 5;
    QTest::newRow("a run without an end") << 10 << 0 << -1 << 1234 << 10 << true << 10;
    QTest::newRow("packets of any count (manual sampling, snapshot)") << 0 << 0 << -1 << 7 << 3 << true << 3;

    // One condition broken in each, the others kept.
    QTest::newRow("count: more instants than the run's packets") << 10 << 95 << 40 << 40 << 11 << false << 0;
    QTest::newRow("count: no instant") << 10 << 95 << 40 << 95 << 0 << false << 0;
    QTest::newRow("fewer instants before the run's end") << 10 << 95 << 40 << 40 << 5 << false << 0;
    QTest::newRow("counter order: a packet sent twice") << 10 << 95 << 40 << 30 << 10 << false << 0;
    QTest::newRow("counter order: the run's first packet again") << 10 << 95 << 40 << 0 << 10 << false << 0;
    QTest::newRow("past the run's end, not the next packet") << 10 << 95 << 80 << 90 << 10 << false << 0;
    QTest::newRow("past the run's end, far") << 10 << 95 << 40 << 15799 << 10 << false << 0;
}

void TestSondrelPacketHeaderCheck::eachConditionRefusesItsFault()
{
    QFETCH(int, perPacket);
    QFETCH(int, total);
    QFETCH(int, next);
    QFETCH(int, counter);
    QFETCH(int, count);
    QFETCH(bool, fits);
    QFETCH(int, runInstants);

    SondrelPacketLayout layout;
    layout.instantBytes = 4;
    layout.samplesPerPacket = perPacket;
    layout.totalSamples = total;
    layout.nextSample = next;
    SondrelPacketHeader header;
    header.sampleCounter = quint32(counter);
    header.samplesPerPacket = qint16(count);

    QCOMPARE(SondrelHeaderFits(layout, header), fits);
    if (fits)
        QCOMPARE(SondrelRunInstants(layout, header), runInstants);
}

QTEST_MAIN(TestSondrelPacketHeaderCheck)
#include "tst_sondrel_packet_header_check.moc"
