// The Fourier transform: the one-sided amplitude spectrum of small signals
// against their known spectra and against the transform's defining sum, any
// length; the spectrum and frequency series it stores, their values, units
// and titles; and the ranges it refuses. Rows marked "differs" give the
// mended result and say what the original rule gave.
#include "AnalysisFixture.h"
#include "analysis/FourierTransform.h"

#include <QTest>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

using V = QVector<double>;

// The one-sided amplitude spectrum by the defining sum in long double:
// |X_0| / N, then 2 |X_k| / N for 0 < k < N / 2.
V DirectSpectrum(const V& y)
{
    const int n = y.size();
    const long double pi = 3.141592653589793238462643383279502884L;
    V amplitudes;
    for (int k = 0; k <= (n - 1) / 2; ++k) {
        long double re = 0.0L;
        long double im = 0.0L;
        for (int i = 0; i < n; ++i) {
            const long double angle = 2.0L * pi * ((static_cast<long long>(k) * i) % n) / n;
            re += y.at(i) * std::cos(angle);
            im -= y.at(i) * std::sin(angle);
        }
        const long double magnitude = std::sqrt(re * re + im * im) / n;
        amplitudes.append(double(k == 0 ? magnitude : 2.0L * magnitude));
    }
    return amplitudes;
}

V Signal(int n, const std::function<double(int)>& value)
{
    V y;
    for (int i = 0; i < n; ++i)
        y.append(value(i));
    return y;
}

double Largest(const V& values)
{
    double largest = 0.0;
    for (double v : values)
        largest = qMax(largest, std::fabs(v));
    return largest;
}

} // namespace

class FourierTransformTest : public QObject
{
    Q_OBJECT

private slots:
    void spectraOfSmallSignals_data();
    void spectraOfSmallSignals();
    void anyLengthMatchesTheDefiningSum_data();
    void anyLengthMatchesTheDefiningSum();
    void spectrumAndFrequencySeriesAreStoredWithTheirUnitsAndTitle();
    void titleShowsTheHighestFrequency_data();
    void titleShowsTheHighestFrequency();
    void rangeOfALongerSeriesIsTransformedAlone();
    void rangesWithoutASpectrumAreRefused_data();
    void rangesWithoutASpectrumAreRefused();
    void longRangesGiveTheSpectrumOfTheirPresentValues_data();
    void longRangesGiveTheSpectrumOfTheirPresentValues();
    void transformsOfOtherLengthsInTurnGiveWhatFreshOnesGive();
    void plansMadeAheadGiveWhatPlansMadeOnTheRoomGive();
    void threadsPlanningAheadAndTransformingAtOnceGetTheirSpectra();
};

void FourierTransformTest::spectraOfSmallSignals_data()
{
    QTest::addColumn<V>("y");
    QTest::addColumn<V>("expected");

    QTest::newRow("constant -3") << V(8, -3.0) << V {3, 0, 0, 0};
    QTest::newRow("3 samples: two points") << V {1, 1, 1} << V {1, 0};
    QTest::newRow("sine of amplitude 2 at bin 3 (differs: showed 1)")
        << Signal(16, [](int i) { return 2.0 * std::sin(2.0 * M_PI * 3 * i / 16); }) << V {0, 0, 0, 2, 0, 0, 0, 0};
    QTest::newRow("cosine of amplitude 1.5 at bin 2 on an offset, prime length") << Signal(
        13, [](int i) { return 0.5 + 1.5 * std::cos(2.0 * M_PI * 2 * i / 13); }) << V {0.5, 0, 1.5, 0, 0, 0, 0};
    // A ramp 0 ... N-1: mean (N-1)/2, and 2 |X_k| / N = 1 / sin(pi k / N).
    QTest::newRow("ramp of 8") << Signal(8, [](int i) {
        return double(i);
    }) << V {3.5, 1.0 / std::sin(M_PI / 8), 1.0 / std::sin(2 * M_PI / 8), 1.0 / std::sin(3 * M_PI / 8)};
    QTest::newRow("ramp of 5") << Signal(5, [](int i) { return double(i); })
                               << V {2.0, 1.0 / std::sin(M_PI / 5), 1.0 / std::sin(2 * M_PI / 5)};
}

void FourierTransformTest::spectraOfSmallSignals()
{
    QFETCH(V, y);
    QFETCH(V, expected);
    const V spectrum = AnalysisMath::AmplitudeSpectrum(y.constData(), y.size());
    QCOMPARE(spectrum.size(), expected.size());
    for (int k = 0; k < spectrum.size(); ++k)
        QVERIFY2(std::fabs(spectrum.at(k) - expected.at(k)) < 1e-13 * qMax(1.0, Largest(expected)),
            qPrintable(QStringLiteral("bin %1: %2, expected %3").arg(k).arg(spectrum.at(k)).arg(expected.at(k))));
}

void FourierTransformTest::anyLengthMatchesTheDefiningSum_data()
{
    QTest::addColumn<int>("n");
    for (int n : {4, 7, 64, 97, 100, 1009, 1024, 1155})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void FourierTransformTest::anyLengthMatchesTheDefiningSum()
{
    QFETCH(int, n);
    const V y = Signal(n, [](int i) { return std::sin(0.37 * i) + 0.25 * std::cos(1.9 * i + 0.3) + 0.01 * i; });
    const V expected = DirectSpectrum(y);
    const V spectrum = AnalysisMath::AmplitudeSpectrum(y.constData(), n);
    QCOMPARE(spectrum.size(), expected.size());
    const double scale = Largest(expected);
    for (int k = 0; k < spectrum.size(); ++k)
        QVERIFY2(std::fabs(spectrum.at(k) - expected.at(k)) < 1e-12 * scale,
            qPrintable(QStringLiteral("bin %1: %2, expected %3").arg(k).arg(spectrum.at(k)).arg(expected.at(k))));
}

void FourierTransformTest::spectrumAndFrequencySeriesAreStoredWithTheirUnitsAndTitle()
{
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries(Signal(8, [](int i) { return 1.0 + std::cos(2.0 * M_PI * i / 4); }), 0.01);
    source->SetUnit(QStringLiteral("mV"));
    source->SetUnitPrefix(UnitPrefixMilli);
    CDataBranch* frequency = nullptr;
    const CDataBranch* spectrum
        = f.functions.FunctionFourier(source, -1, -1, QStringLiteral("FFT1"), QStringLiteral("typed unit"), &frequency);
    QVERIFY(spectrum);
    QVERIFY(frequency);
    QVERIFY(f.prompts.messages.isEmpty());

    // df = 1 / (8 * 0.01 s) = 12.5 Hz; one point per sample. Differs: its unit was the source's.
    QCOMPARE(frequency->Name(), QStringLiteral("Frequency(0 - 50Hz) for FFT1"));
    QCOMPARE(frequency->Description(), frequency->Name());
    QCOMPARE(frequency->Unit(), QStringLiteral("Hz"));
    QCOMPARE(frequency->UnitPrefix(), short(UnitPrefixNone));
    COMPARE_SAMPLES(frequency, (V {0, 1, 2, 3, 4, 5, 6, 7}), (V {0, 12.5, 25, 37.5, 50, 62.5, 75, 87.5}), 1e-15);

    // The mean 1 and a cosine of amplitude 1 at 25 Hz; the Nyquist bin is not part of it.
    QCOMPARE(spectrum->Name(), QStringLiteral("FFT1"));
    QCOMPARE(spectrum->Description(), QStringLiteral("FFT1"));
    QCOMPARE(spectrum->Unit(), QStringLiteral("mV"));
    QCOMPARE(spectrum->UnitPrefix(), short(UnitPrefixNone));
    COMPARE_SAMPLES(spectrum, (V {0, 1, 2, 3}), (V {1, 0, 1, 0}), 1e-14);

    for (const CDataBranch* result : {static_cast<const CDataBranch*>(frequency), spectrum}) {
        QCOMPARE(result->Kind(), int(SpecialSensorFunction));
        QCOMPARE(result->OwnerKey(), source->Key());
        QCOMPARE(result->SampleInterval(), 0.01);
    }
    QCOMPARE(source->ChildKeys().GetRange(0), (QVector<int> {frequency->Key(), spectrum->Key()}));
}

void FourierTransformTest::titleShowsTheHighestFrequency_data()
{
    QTest::addColumn<double>("interval");
    QTest::addColumn<QString>("title");
    QTest::newRow("1 ms") << 0.001 << "Frequency(0 - 500Hz) for S";
    QTest::newRow("0.3 s") << 0.3 << "Frequency(0 - 1.667Hz) for S";
    QTest::newRow("1 min") << 60.0 << "Frequency(0 - 0.008Hz) for S";
}

void FourierTransformTest::titleShowsTheHighestFrequency()
{
    QFETCH(double, interval);
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries({1, 2, 3, 4, 5}, interval);
    CDataBranch* frequency = nullptr;
    QVERIFY(f.functions.FunctionFourier(source, -1, -1, QStringLiteral("S"), QString(), &frequency));
    QVERIFY(frequency);
    QTEST(frequency->Name(), "title");
}

void FourierTransformTest::rangeOfALongerSeriesIsTransformedAlone()
{
    // Samples 100 to 107 hold 4 + 2 sin at bin 1; the rest of the series is far away.
    V y(120, 1000.0);
    for (int i = 0; i < 8; ++i)
        y[100 + i] = 4.0 + 2.0 * std::sin(2.0 * M_PI * i / 8);
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries(y, 0.5);
    CDataBranch* frequency = nullptr;
    const CDataBranch* spectrum = f.functions.FunctionFourier(source, 107, 100, "S", "", &frequency);
    QVERIFY(spectrum);
    // Both at the X of the series' first samples; df = 1 / (8 * 0.5 s).
    COMPARE_SAMPLES(frequency, (V {0, 1, 2, 3, 4, 5, 6, 7}), (V {0, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75}), 1e-15);
    COMPARE_SAMPLES(spectrum, (V {0, 1, 2, 3}), (V {4, 2, 0, 0}), 1e-13);
}

void FourierTransformTest::rangesWithoutASpectrumAreRefused_data()
{
    QTest::addColumn<V>("y");
    QTest::addColumn<double>("interval");
    QTest::addColumn<QString>("text");

    const QString tooFew = QStringLiteral("Too few samples.");
    QTest::newRow("one sample (differs: no message)") << V {5} << 0.1 << tooFew;
    QTest::newRow("two samples (differs: no message)") << V {5, 6} << 0.1 << tooFew;
    QTest::newRow("no sample") << V {} << 0.1 << tooFew;
    QTest::newRow("taken by hand: no interval (differs: divided by zero)") << V {1, 2, 3,
        4} << 0.0 << "These samples were taken by hand, without a sample interval, so they have no frequency spectrum.";
}

void FourierTransformTest::rangesWithoutASpectrumAreRefused()
{
    QFETCH(V, y);
    QFETCH(double, interval);
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries(y, interval);
    const int before = f.store.GetNumDataBranches();
    CDataBranch* frequency = nullptr;
    QVERIFY(!f.functions.FunctionFourier(source, -1, -1, "S", "", &frequency));
    QVERIFY(!frequency);
    QCOMPARE(f.store.GetNumDataBranches(), before);
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.prompts.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(f.prompts.messages.first().title, QString());
    QTEST(f.prompts.messages.first().text, "text");
}

void FourierTransformTest::longRangesGiveTheSpectrumOfTheirPresentValues_data()
{
    QTest::addColumn<bool>("storedX");
    QTest::addColumn<QVector<int>>("missing");
    // Samples missing either side of the storage's piece ends (262,128 is the
    // end of its last growing piece, then a piece every 262,144).
    const QVector<int> ends {15, 16, 262127, 262128, 524271, 524272, 786416, 1048559, 1048560, 1100000};
    QTest::newRow("missing samples at the pieces' ends, X a progression") << false << ends;
    QTest::newRow("missing samples, X stored") << true << ends;
}

// A range long enough to be transformed on the thread pool (2^20 samples and
// more) is read where the series keeps it, piece by piece: the spectrum is
// that of its present values, bit for bit, and both series sit at the X of
// the series' first samples.
void FourierTransformTest::longRangesGiveTheSpectrumOfTheirPresentValues()
{
    QFETCH(bool, storedX);
    QFETCH(QVector<int>, missing);
    const int count = (1 << 20) + (1 << 16);
    V y(count);
    V x(count);
    for (int i = 0; i < count; ++i) {
        y[i] = std::sin(0.013 * i) + 0.3 * std::cos(0.71 * i) + 1e-3 * (i % 97);
        x[i] = storedX ? i * 0.5 + (i % 3) * 0.125 : double(i);
    }
    for (int i : missing)
        y[i] = Gap;
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries(y, 0.001, x);
    QCOMPARE(source->HasImplicitX(), !storedX);
    CDataBranch* frequency = nullptr;
    const CDataBranch* spectrum = f.functions.FunctionFourier(source, -1, -1, "S", "", &frequency);
    QVERIFY(spectrum);
    QVERIFY(frequency);

    V present;
    for (double v : y)
        if (v != Gap)
            present.append(v);
    const int n = present.size();
    const V expected = AnalysisMath::AmplitudeSpectrum(present.constData(), n);
    const V amplitudes = AnalysisFixture::Ys(spectrum);
    QCOMPARE(amplitudes.size(), expected.size());
    QVERIFY(std::memcmp(amplitudes.constData(), expected.constData(), size_t(expected.size()) * sizeof(double)) == 0);
    const V frequencies = AnalysisFixture::Ys(frequency);
    QCOMPARE(frequencies.size(), n);
    const double df = 1.0 / (n * 0.001);
    for (int j : {0, 1, 262143, 262144, n - 1})
        QCOMPARE(frequencies.at(j), j * df);
    QCOMPARE(AnalysisFixture::Xs(frequency), x.mid(0, n));
    QCOMPARE(AnalysisFixture::Xs(spectrum), x.mid(0, expected.size()));
}

// The plans for the last few lengths are kept: a transform after a longer
// or a shorter one, with its plan kept or made again, gives bit for bit
// what the first one of its length gave.
void FourierTransformTest::transformsOfOtherLengthsInTurnGiveWhatFreshOnesGive()
{
    // More lengths than plans are kept, so some are planned again.
    const int lengths[] = {300000, 70001, 1 << 18, 1155, 524287, 97};
    QVector<V> inputs;
    QVector<V> fresh;
    for (int n : lengths) {
        inputs.append(
            Signal(n, [n](int i) { return std::sin(0.37 * i) + 0.25 * std::cos(1.9 * i + 0.3) + i / double(n); }));
        fresh.append(AnalysisMath::AmplitudeSpectrum(inputs.last().constData(), n));
        QCOMPARE(fresh.last().size(), (n - 1) / 2 + 1);
    }
    for (int round = 0; round < 2; ++round) {
        for (int i = inputs.size() - 1; i >= 0; --i) {
            const V spectrum = AnalysisMath::AmplitudeSpectrum(inputs.at(i).constData(), inputs.at(i).size());
            QCOMPARE(spectrum.size(), fresh.at(i).size());
            QVERIFY2(
                std::memcmp(spectrum.constData(), fresh.at(i).constData(), size_t(spectrum.size()) * sizeof(double))
                    == 0,
                qPrintable(QStringLiteral("length %1, round %2").arg(inputs.at(i).size()).arg(round)));
        }
    }
}

// A plan made ahead, on the thread pool and on a model of the room,
// transforms the room as a plan made on the room itself does, bit for bit.
// The lengths are this test's own, so their first plans are made ahead.
void FourierTransformTest::plansMadeAheadGiveWhatPlansMadeOnTheRoomGive()
{
    const int lengths[] = {250007, 1 << 17, 40000, 999};
    QVector<V> inputs;
    QVector<V> ahead;
    for (int n : lengths) {
        inputs.append(Signal(n, [n](int i) { return std::cos(0.11 * i) + 0.5 * std::sin(2.3 * i) - i / double(n); }));
        AnalysisMath::PlanSpectrum(n);
        ahead.append(AnalysisMath::AmplitudeSpectrum(inputs.last().constData(), n));
        QCOMPARE(ahead.last().size(), (n - 1) / 2 + 1);
    }
    // More other lengths than plans are kept: the plans made ahead go.
    for (int n : {1001, 1003, 1005, 1007, 1009})
        QVERIFY(!AnalysisMath::AmplitudeSpectrum(Signal(n, [](int i) { return i % 3; }).constData(), n).isEmpty());
    for (int i = 0; i < inputs.size(); ++i) {
        const V onRoom = AnalysisMath::AmplitudeSpectrum(inputs.at(i).constData(), inputs.at(i).size());
        QCOMPARE(onRoom.size(), ahead.at(i).size());
        QVERIFY2(std::memcmp(onRoom.constData(), ahead.at(i).constData(), size_t(onRoom.size()) * sizeof(double)) == 0,
            qPrintable(QStringLiteral("length %1").arg(inputs.at(i).size())));
    }
}

// Threads that plan ahead and transform at once, some of them the same
// lengths, more lengths than plans are kept (so plans go while others are
// made and used): every one gets its own spectrum, as a transform alone
// gives it.
void FourierTransformTest::threadsPlanningAheadAndTransformingAtOnceGetTheirSpectra()
{
    const int lengths[] = {30011, 65536, 30011, 12345, 65536, 7919, 4099, 20000};
    constexpr int Threads = int(sizeof lengths / sizeof lengths[0]);
    QVector<V> inputs;
    QVector<V> alone;
    for (int n : lengths) {
        inputs.append(Signal(n, [n](int i) { return std::sin(0.05 * i) * (1.0 + i / double(n)); }));
        alone.append(AnalysisMath::AmplitudeSpectrum(inputs.last().constData(), n));
    }
    // The threads find none of these lengths planned.
    for (int n : {1011, 1013, 1015, 1017, 1019})
        QVERIFY(!AnalysisMath::AmplitudeSpectrum(Signal(n, [](int i) { return i % 5; }).constData(), n).isEmpty());
    std::vector<V> spectra(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            const V& y = inputs.at(t);
            for (int round = 0; round < 3; ++round) {
                AnalysisMath::PlanSpectrum(y.size());
                spectra[size_t(t)] = AnalysisMath::AmplitudeSpectrum(y.constData(), y.size());
                if (std::memcmp(spectra[size_t(t)].constData(), alone.at(t).constData(),
                        size_t(alone.at(t).size()) * sizeof(double))
                    != 0)
                    return;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < Threads; ++t) {
        QCOMPARE(spectra[size_t(t)].size(), alone.at(t).size());
        QVERIFY2(std::memcmp(spectra[size_t(t)].constData(), alone.at(t).constData(),
                     size_t(alone.at(t).size()) * sizeof(double))
                == 0,
            qPrintable(QStringLiteral("thread %1, length %2").arg(t).arg(lengths[t])));
    }
}

QTEST_GUILESS_MAIN(FourierTransformTest)
#include "tst_fourier_transform.moc"
