// The online functions frame by frame on a store: every function of a live
// source gives, from the run's first sample to its last, the points the stored
// function gives after the run, however the samples arrive; and what a record
// without its sources, a division by zero or a zero interval gives.
#include "AnalysisFixture.h"
#include "core/FunctionIds.h"
#include "core/OnLineFunctions.h"
#include "core/OnLineFunctionsInfo.h"

#include <QSet>
#include <QTest>
#include <cmath>

namespace {

class OnlineFixture : public AnalysisFixture
{
public:
    CCalculateOnLineFunctions calculator {store};

    // An empty live series, as a run opens it.
    CDataBranch* LiveSeries(const QString& name, double interval = 0.01)
    {
        const int key = store.CreateDataBranch(SpecialSensorNone, interval, 0, 0, -1);
        CDataBranch* series = store.GetDataBranch(key);
        series->Rename(name);
        series->SetUnit(QStringLiteral("V"));
        return series;
    }
    // Registers a function and binds it to the series as a run start does;
    // gives its output series.
    CDataBranch* Bind(short id, CDataBranch* g1, CDataBranch* g2, double A, double B, double C, bool g1IsTime = false,
        bool g2IsTime = false)
    {
        const int index = store.OnLineFunctions().Count();
        if (calculator.AddOnLineFunction(0, g2 ? 1 : -1, 0, g2 ? 0 : -1, QStringLiteral("f"), QStringLiteral("u"), 0,
                id, A, B, C, g1IsTime, g2IsTime)
            != 1)
            return nullptr;
        OnLineFunctionsInfo record = store.OnLineFunctions().Record(index);
        const int outputKey = store.CreateDataBranch(SpecialSensorFunction, 0.01, -1, -1, -1);
        record.G1Key = g1 ? g1->Key() : -1;
        record.G2Key = g2 ? g2->Key() : -1;
        record.OutputKey = outputKey;
        record.ResetProgress();
        store.OnLineFunctions().SetRecord(index, record);
        return store.GetDataBranch(outputKey);
    }
    // Appends the samples first ... first + count - 1 of values to series.
    static void Feed(CDataBranch* series, const QVector<double>& values, int first, int count)
    {
        QVector<double> x;
        for (int i = first; i < first + count; ++i)
            x.append(i);
        series->AppendSamples(x.constData(), values.constData() + first, count);
    }
    // A run of values1 into g1 and values2 into g2, chunk samples a frame set,
    // each set passed over, then the end of the run. G2's frames lag one set
    // behind G1's, as two inputs of a frame may be stored apart.
    void Run(
        CDataBranch* g1, const QVector<double>& values1, CDataBranch* g2, const QVector<double>& values2, int chunk)
    {
        const int n = values1.size();
        for (int first = 0; first < n; first += chunk) {
            const int count = qMin(chunk, n - first);
            Feed(g1, values1, first, count);
            if (first > 0)
                Feed(g2, values2, first - chunk, chunk);
            calculator.CalculateOnLineFunctions();
        }
        const int fed2 = g2->GetSampleCount();
        Feed(g2, values2, fed2, values2.size() - fed2);
        calculator.CalculateOnLineFunctions();
        calculator.FinishOnLineFunctions();
    }
};

bool TakesTwoSeries(int id)
{
    return id == FunctionIdAdd || id == FunctionIdSubtract || id == FunctionIdMultiply || id == FunctionIdDivide;
}

// Values 1.00, 1.01, ... of a second source.
QVector<double> Ramp(int n)
{
    QVector<double> values;
    for (int i = 0; i < n; ++i)
        values.append(1.0 + 0.01 * i);
    return values;
}

// A signal with peaks and valleys of differing heights, all values above 0.
QVector<double> Signal(int n)
{
    QVector<double> values;
    for (int i = 0; i < n; ++i)
        values.append(5.0 + 2.0 * std::sin(0.31 * i) + 0.7 * std::sin(0.047 * i * i / 10.0));
    return values;
}

} // namespace

class OnlineFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFunctionEqualsTheStoredOneOverTheRun_data();
    void everyFunctionEqualsTheStoredOneOverTheRun();
    void everyIdReachesTheStoredAndTheLivePath_data();
    void everyIdReachesTheStoredAndTheLivePath();
    void aRecordWithoutItsSourceSkipsOnlyItself();
    void divisionByZeroGivesNoPoint();
    void zeroIntervalGivesNoDerivative();
    void theTableHoldsTenFunctions();
    void aDeletedSourceStopsItsFunction();
};

void OnlineFunctionsTest::everyFunctionEqualsTheStoredOneOverTheRun_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("C");
    QTest::addColumn<bool>("ofTime");
    QTest::addColumn<int>("chunk"); // samples per frame set

    const struct {
        const char* name;
        int id;
        double A, B, C;
        bool time;
    } rows[] = {
        {"absolute", FunctionIdAbsolute, 2, -1, 0, false},
        {"add", FunctionIdAdd, 1, 2, 0, false},
        {"add of times", FunctionIdAdd, 1, 1, 0, true},
        {"arccosine", FunctionIdArcCos, 1, 0.1, 0, false},
        {"arcsine", FunctionIdArcSin, 1, 0.1, 0, false},
        {"cosine", FunctionIdCos, 2, 1, 0.5, false},
        {"delta Y", FunctionIdDeltaY, 0, 0, 0, false},
        {"derivative", FunctionIdDerivative, 0, 0, 0, false},
        {"derivative of time", FunctionIdDerivative, 0, 0, 0, true},
        {"divide", FunctionIdDivide, 3, 2, 0, false},
        {"lower envelope", FunctionIdLowerEnvelope, 5, 0, 0, false},
        {"upper envelope", FunctionIdUpperEnvelope, 5, 0, 0, false},
        {"upper envelope, no gap", FunctionIdUpperEnvelope, 0, 0, 0, false},
        {"exp", FunctionIdExp, 1, 0.1, 1, false},
        {"frequency", FunctionIdFrequency, 5, 0, 0, false},
        {"integral", FunctionIdIntegral, 1, 2, 0, false},
        {"integral of time", FunctionIdIntegral, 0, 1, 0, true},
        {"kinetic energy", FunctionIdKineticEnergy, 2, 0, 0, false},
        {"linear", FunctionIdLinear, 2, 1, 0, false},
        {"linear of time", FunctionIdLinear, 2, 1, 0, true},
        {"ln", FunctionIdLn, 1, 2, 0, false},
        {"log10", FunctionIdLog10, 1, 2, 0, false},
        {"multiply", FunctionIdMultiply, 2, 3, 0, false},
        {"quadratic", FunctionIdQuadratic, 1, -2, 3, false},
        {"reciprocal", FunctionIdReciprocal, 1, 1, 0, false},
        {"sine", FunctionIdSin, 1, 2, 0, false},
        {"square", FunctionIdSquare, 1, 2, 0, false},
        {"square root", FunctionIdSquareRoot, 2, 1, 0, false},
        {"subtract", FunctionIdSubtract, 1, 1, 0, false},
        {"tan", FunctionIdTan, 1, 0.1, 0, false},
    };
    for (const auto& row : rows)
        for (int chunk : {1, 3, 16, 400})
            QTest::addRow("%s, %d a set", row.name, chunk) << row.id << row.A << row.B << row.C << row.time << chunk;
}

void OnlineFunctionsTest::everyFunctionEqualsTheStoredOneOverTheRun()
{
    QFETCH(int, id);
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, C);
    QFETCH(bool, ofTime);
    QFETCH(int, chunk);
    OnlineFixture f;
    const int n = 400;
    CDataBranch* g1 = f.LiveSeries(QStringLiteral("Voltage"));
    CDataBranch* g2 = f.LiveSeries(QStringLiteral("Current"));
    const bool two = TakesTwoSeries(id);
    CDataBranch* output = f.Bind(short(id), g1, two ? g2 : nullptr, A, B, C, ofTime, ofTime);
    QVERIFY(output);
    f.Run(g1, Signal(n), g2, Ramp(n), chunk);

    const CDataBranch* stored = f.functions.QuickFunctions(short(id), g1->Key(), ofTime, -1, -1, two ? g2->Key() : -1,
        ofTime, -1, A, B, C, QStringLiteral("f"), QStringLiteral("u"), 2);
    QVERIFY(stored);
    // The same formulas over the same samples: the same doubles.
    COMPARE_SAMPLES(output, AnalysisFixture::Xs(stored), AnalysisFixture::Ys(stored), 0.0);
    if (id == FunctionIdLinear || id == FunctionIdIntegral || id == FunctionIdDerivative || id == FunctionIdAdd) {
        QCOMPARE(output->GetXSample(0), 0.0);
        QCOMPARE(output->GetXSample(output->GetSampleCount() - 1), double(n - 1));
    }
}

// Every id there is, one added later included: the stored path makes its
// series and the live path the same points, but for the functions with an
// entry point of their own (no stored series) and those without an online
// form (an empty output). An id that a dispatch misses makes nothing there.
void OnlineFunctionsTest::everyIdReachesTheStoredAndTheLivePath_data()
{
    QTest::addColumn<int>("id");
    for (int id = 0; id < FunctionIdCount; ++id)
        QTest::addRow("id %d", id) << id;
}

void OnlineFunctionsTest::everyIdReachesTheStoredAndTheLivePath()
{
    QFETCH(int, id);
    // The Fourier transform makes two series through its own entry point; the
    // blood-pressure analysis reports through the hub.
    const QSet<int> noStoredSeries {FunctionIdFourier, FunctionIdBloodPressure};
    const QSet<int> fits {FunctionIdLinearFit, FunctionIdQuadraticFit, FunctionIdPolynomialFit, FunctionIdPowerFit,
        FunctionIdExponentialFit};
    OnlineFixture f;
    const int n = 200;
    CDataBranch* g1 = f.LiveSeries(QStringLiteral("Voltage"));
    CDataBranch* g2 = f.LiveSeries(QStringLiteral("Current"));
    const bool two = TakesTwoSeries(id);
    // Coefficients inside every function's domain for these values (3 to 8 and 1 to 3).
    const double A = 2.0;
    const double B = 0.1;
    const double C = 0.5;
    CDataBranch* output = f.Bind(short(id), g1, two ? g2 : nullptr, A, B, C);
    QVERIFY(output);
    f.Run(g1, Signal(n), g2, Ramp(n), 16);

    const CDataBranch* stored = f.functions.QuickFunctions(short(id), g1->Key(), false, -1, -1, two ? g2->Key() : -1,
        false, -1, A, B, C, QStringLiteral("f"), QStringLiteral("u"), 2);
    if (noStoredSeries.contains(id)) {
        QVERIFY(!stored);
        QCOMPARE(output->GetSampleCount(), 0);
        return;
    }
    QVERIFY(stored);
    QVERIFY(stored->GetSampleCount() > 0);
    if (fits.contains(id))
        QCOMPARE(output->GetSampleCount(), 0);
    else
        COMPARE_SAMPLES(output, AnalysisFixture::Xs(stored), AnalysisFixture::Ys(stored), 0.0);
}

void OnlineFunctionsTest::aRecordWithoutItsSourceSkipsOnlyItself()
{
    OnlineFixture f;
    CDataBranch* g1 = f.LiveSeries(QStringLiteral("Voltage"));
    CDataBranch* unbound = f.Bind(FunctionIdLinear, nullptr, nullptr, 1, 0, 0);
    CDataBranch* missingG2 = f.Bind(FunctionIdAdd, g1, nullptr, 1, 1, 0);
    CDataBranch* linear = f.Bind(FunctionIdLinear, g1, nullptr, 2, 1, 0);
    OnlineFixture::Feed(g1, {1, 2, 3}, 0, 3);
    f.calculator.CalculateOnLineFunctions();
    QCOMPARE(unbound->GetSampleCount(), 0);
    QCOMPARE(missingG2->GetSampleCount(), 0);
    COMPARE_SAMPLES(linear, QVector<double>({0, 1, 2}), QVector<double>({3, 5, 7}), 0.0);
}

void OnlineFunctionsTest::divisionByZeroGivesNoPoint()
{
    OnlineFixture f;
    CDataBranch* g1 = f.LiveSeries(QStringLiteral("Voltage"));
    CDataBranch* g2 = f.LiveSeries(QStringLiteral("Current"));
    CDataBranch* quotient = f.Bind(FunctionIdDivide, g1, g2, 1, 1, 0);
    CDataBranch* zeroB = f.Bind(FunctionIdDivide, g1, g2, 1, 0, 0);
    OnlineFixture::Feed(g1, {4, 6, 8, 10}, 0, 4);
    OnlineFixture::Feed(g2, {2, 0, 4, 5}, 0, 4);
    f.calculator.CalculateOnLineFunctions();
    COMPARE_SAMPLES(quotient, QVector<double>({0, 2, 3}), QVector<double>({2, 2, 2}), 0.0);
    QCOMPARE(zeroB->GetSampleCount(), 0);
}

void OnlineFunctionsTest::zeroIntervalGivesNoDerivative()
{
    OnlineFixture f;
    CDataBranch* g1 = f.LiveSeries(QStringLiteral("Voltage"), 0.5);
    CDataBranch* slope = f.Bind(FunctionIdDerivative, g1, nullptr, 0, 0, 0);
    // Samples 0 and 1 share an X: the one-sided slope at sample 0 has no
    // interval; the central ones at 1 and 2 and the one-sided one at the end do.
    QVector<double> x {0, 0, 1, 2};
    QVector<double> y {0, 1, 2, 3};
    g1->AppendSamples(x.constData(), y.constData(), 3);
    f.calculator.CalculateOnLineFunctions();
    g1->AppendSamples(x.constData() + 3, y.constData() + 3, 1);
    f.calculator.CalculateOnLineFunctions();
    f.calculator.FinishOnLineFunctions();
    // Over the times 0, 0, 0.5, 1: (2 - 0) / 0.5, (3 - 1) / 1, (3 - 2) / 0.5.
    COMPARE_SAMPLES(slope, QVector<double>({0, 1, 2}), QVector<double>({4, 2, 2}), 1e-12);

    // Samples taken by hand have no interval at all.
    CDataBranch* manual = f.LiveSeries(QStringLiteral("By hand"), 0.0);
    CDataBranch* none = f.Bind(FunctionIdDerivative, manual, nullptr, 0, 0, 0);
    OnlineFixture::Feed(manual, {1, 2, 4}, 0, 3);
    f.calculator.CalculateOnLineFunctions();
    f.calculator.FinishOnLineFunctions();
    QCOMPARE(none->GetSampleCount(), 0);
}

void OnlineFunctionsTest::theTableHoldsTenFunctions()
{
    OnlineFixture f;
    for (int i = 0; i < MaxOnLineFunctions; ++i)
        QCOMPARE(f.calculator.AddOnLineFunction(0, -1, 0, -1, QString::number(i), QString(), 0, FunctionIdLinear, 1, 0,
                     0, false, false),
            1);
    QCOMPARE(f.calculator.AddOnLineFunction(
                 0, -1, 0, -1, QStringLiteral("eleventh"), QString(), 0, FunctionIdLinear, 1, 0, 0, false, false),
        0);
    QCOMPARE(int(f.store.OnLineFunctions().Count()), MaxOnLineFunctions);
    QCOMPARE(f.store.OnLineFunctions().Record(9).Name, QStringLiteral("9"));

    f.store.OnLineFunctions().SetCount(0);
    QCOMPARE(f.calculator.AddOnLineFunction(
                 1, -1, 2, -1, QStringLiteral("again"), QString(), 0, FunctionIdSin, 1, 0, 0, true, false),
        1);
    const OnLineFunctionsInfo first = f.store.OnLineFunctions().Record(0);
    QCOMPARE(first.Name, QStringLiteral("again"));
    QCOMPARE(first.G1SensorIndex, 1);
    QCOMPARE(first.G1MeasurementIndex, 2);
    QVERIFY(first.G1IsTime);
    QCOMPARE(first.G1Key, -1);
}

void OnlineFunctionsTest::aDeletedSourceStopsItsFunction()
{
    OnlineFixture f;
    CDataBranch* g1 = f.LiveSeries(QStringLiteral("Voltage"));
    CDataBranch* linear = f.Bind(FunctionIdLinear, g1, nullptr, 1, 0, 0);
    const int outputKey = linear->Key();
    OnlineFixture::Feed(g1, {1, 2}, 0, 2);
    f.calculator.CalculateOnLineFunctions();
    f.store.DeleteDataBranch(g1->Key());
    f.calculator.CalculateOnLineFunctions();
    f.calculator.FinishOnLineFunctions();
    QCOMPARE(f.store.OnLineFunctions().Record(0).G1Key, -1);
    QCOMPARE(f.store.GetDataBranch(outputKey)->GetSampleCount(), 2);
}

QTEST_GUILESS_MAIN(OnlineFunctionsTest)
#include "tst_online_functions.moc"
