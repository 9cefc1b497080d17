// The words that name a run's missing samples.

#include "loggers/KeptSamples.h"
#include "TestMetaType.h"

#include <QString>
#include <QTest>
#include <QVector>

// Checks the exact sentence MissingSamplesText makes of a list of sample ranges: each data row
// pairs the ranges with their expected text, and the test compares the two.
VELMO_TEST_METATYPE(QVector<SampleRange>)

class KeptSamplesTest : public QObject
{
    Q_OBJECT

private slots:
    void theMissingSamplesAreNamedInOneSentence_data()
    {
        QTest::addColumn<QVector<SampleRange>>("ranges");
        QTest::addColumn<QString>("text");
        // A range is a start counted from 0 and a length, but the text counts from 1: {6, 1} reads
        // 7, and {100, 100} below reads 101–200.
        QTest::newRow("one sample") << QVector<SampleRange> {{6, 1}} << QStringLiteral("Missing samples: 7.");
        QTest::newRow("a range and a sample")
            << QVector<SampleRange> {{100, 100}, {5000, 1}} << QStringLiteral("Missing samples: 101–200, 5001.");
        QVector<SampleRange> all;
        QVector<SampleRange> more;
        // The last range, {80, 1}, goes into more, so sample 81 is what the ellipsis stands for.
        // The texts below spell out eight numbers and match only while MaxNamedRanges is 8.
        for (int i = 0; i < MaxNamedRanges + 1; ++i)
            (i < MaxNamedRanges ? all : more) << SampleRange {qint64(i) * 10, 1};
        QTest::newRow("as many as are named")
            << all << QStringLiteral("Missing samples: 1, 11, 21, 31, 41, 51, 61, 71.");
        // The ellipsis ends the sentence: no full stop after it.
        QTest::newRow("more than are named")
            << (all + more) << QStringLiteral("Missing samples: 1, 11, 21, 31, 41, 51, 61, 71, …");
    }
    void theMissingSamplesAreNamedInOneSentence()
    {
        QFETCH(QVector<SampleRange>, ranges);
        QFETCH(QString, text);
        QCOMPARE(MissingSamplesText(ranges), text);
    }
};

QTEST_GUILESS_MAIN(KeptSamplesTest)
#include "tst_kept_samples.moc"
