// The sample counter of the wireless logger's data packets: a lost packet shows
// as a jump, the samples after it keep their numbers, and a run is complete
// with its last sample; counters that cannot be right are not believed.

#include "loggers/sondrel/SondrelSampleSequence.h"

#include <QTest>

// Feeds a sample sequence packets as pairs of counter and sample count, and checks how many
// instants it reports lost before each one, whether the run is complete, and which number comes
// next. The table rows each drive a fresh sequence through Start and then Accept in packet order,
// since every result depends on the position the earlier packets left. A separate case reuses one
// sequence for two runs.
class TestSondrelSampleSequence : public QObject
{
    Q_OBJECT

private slots:
    void packetsOfARun_data();
    void packetsOfARun();
    void aNewStartForgetsTheLastRun();
};

void TestSondrelSampleSequence::packetsOfARun_data()
{
    // 0 stands for a run with no known end, which no packet completes.
    QTest::addColumn<int>("total");
    QTest::addColumn<QVector<int>>("counters");
    QTest::addColumn<QVector<int>>("samples");
    // Counts only the instants missing right before that packet, not a running sum: counters 0,
    // 60, 80 with 20 samples each give 0, 40, 0.
    QTest::addColumn<QVector<int>>("lost"); // expected, per packet
    QTest::addColumn<QVector<int>>("complete"); // expected, per packet
    QTest::addColumn<int>("next"); // the number the next instant would take

    QTest::newRow("in order") << 60 << QVector<int> {0, 20, 40} << QVector<int> {20, 20, 20}
                              << QVector<int> {0, 0, 0} << QVector<int> {0, 0, 1} << 60;
    QTest::newRow("the second packet lost") << 60 << QVector<int> {0, 40} << QVector<int> {20, 20}
                                            << QVector<int> {0, 20} << QVector<int> {0, 1} << 60;
    QTest::newRow("the first packet lost") << 60 << QVector<int> {20, 40} << QVector<int> {20, 20}
                                           << QVector<int> {20, 0} << QVector<int> {0, 1} << 60;
    QTest::newRow("two packets lost in a row") << 100 << QVector<int> {0, 60, 80} << QVector<int> {20, 20, 20}
                                               << QVector<int> {0, 40, 0} << QVector<int> {0, 0, 1} << 100;
    QTest::newRow("a shorter last packet") << 50 << QVector<int> {0, 20, 40} << QVector<int> {20, 20, 10}
                                           << QVector<int> {0, 0, 0} << QVector<int> {0, 0, 1} << 50;
    QTest::newRow("one instant a packet, one lost") << 5 << QVector<int> {0, 1, 3, 4} << QVector<int> {1, 1, 1, 1}
                                                    << QVector<int> {0, 0, 1, 0} << QVector<int> {0, 0, 0, 1} << 5;
    // 5000 + 20 exceeds 60, so the packet is placed at 20 with no loss; 5020 then follows at 40
    // and ends the run at 60.
    QTest::newRow("a jump past the run's end is not believed")
        << 60 << QVector<int> {0, 5000, 5020} << QVector<int> {20, 20, 20} << QVector<int> {0, 0, 0}
        << QVector<int> {0, 0, 1} << 60;
    QTest::newRow("a counter that runs back follows the packet before")
        << 80 << QVector<int> {0, 20, 0} << QVector<int> {20, 20, 20} << QVector<int> {0, 0, 0}
        << QVector<int> {0, 0, 0} << 60;
    // The first counter, 100, becomes instant 0, so 160 is instant 60; 40 was due, hence 20 lost
    // and 80 next.
    QTest::newRow("a run without an end starts where its counter does")
        << 0 << QVector<int> {100, 120, 160} << QVector<int> {20, 20, 20} << QVector<int> {0, 0, 20}
        << QVector<int> {0, 0, 0} << 80;
}

void TestSondrelSampleSequence::packetsOfARun()
{
    QFETCH(int, total);
    QFETCH(QVector<int>, counters);
    QFETCH(QVector<int>, samples);
    QFETCH(QVector<int>, lost);
    QFETCH(QVector<int>, complete);
    QFETCH(int, next);

    CSondrelSampleSequence sequence;
    sequence.Start(total);
    // Only counters bounds the loop, so the other three lists of a row need the same length.
    for (int i = 0; i < counters.size(); ++i) {
        const CSondrelSampleSequence::Step step = sequence.Accept(quint32(counters[i]), samples[i]);
        QCOMPARE(int(step.lost), lost[i]);
        QCOMPARE(int(step.complete), complete[i]);
    }
    QCOMPARE(int(sequence.NextSample()), next);
}

void TestSondrelSampleSequence::aNewStartForgetsTheLastRun()
{
    CSondrelSampleSequence sequence;
    sequence.Start(40);
    sequence.Accept(0, 20);
    QVERIFY(sequence.Accept(20, 20).complete);
    sequence.Start(40);
    QCOMPARE(int(sequence.NextSample()), 0);
    // A position left at 40 would make counter 20 look like one running back, with no loss
    // reported.
    const CSondrelSampleSequence::Step step = sequence.Accept(20, 20);
    QCOMPARE(int(step.lost), 20);
    QVERIFY(step.complete);
}

QTEST_GUILESS_MAIN(TestSondrelSampleSequence)
#include "tst_sondrel_sample_sequence.moc"
