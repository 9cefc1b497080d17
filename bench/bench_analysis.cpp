// Speed of the analysis functions on stored series: each function of the
// functions list on 1,000,000 samples, from reading its sources to creating
// its result series, and the X-Y pairing and sorting on 10,000,000 pairs.
// Goals: each function under 100 ms on one core; SortXY of 10,000,000 pairs
// under 3 s.
#include "analysis/Functions.h"
#include "tests/ScriptedPrompts.h"
#include "tests/core/TestStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Samples = 1000000;
constexpr int Pairs = 10000000;
constexpr int Runs = 3;

struct Case {
    const char* name;
    short id;
    bool ofTime;
    bool twoSeries;
    bool againstXAxis;
    double A;
    double B;
    double C;
};

// A stored series of n samples at 1 ms: a slow sine on an offset, with noise,
// so that every function finds values in its domain and peaks to scan.
int AddSignal(CDataManager& store, int n, double offset, quint32 seed)
{
    QRandomGenerator random(seed);
    QVector<double> y(n);
    for (int i = 0; i < n; ++i)
        y[i] = offset + std::sin(2.0 * M_PI * i / 1000.0) + 0.01 * (random.generateDouble() - 0.5);
    const int key = store.CreateDataBranch(SpecialSensorNone, 0.001, 0, 0, -1);
    CDataBranch* series = store.GetDataBranch(key);
    series->m_Name = QStringLiteral("Signal");
    series->m_Unit = QStringLiteral("V");
    series->AppendSamples(0.0, 1.0, y.constData(), n);
    return key;
}

double Milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestStore parts;
    CScriptedPrompts prompts;
    CFunctions functions(CFunctionsParts {parts.store, prompts, parts.hub});
    CDataManager& store = parts.store;

    const int g1 = AddSignal(store, Samples, 2.0, 1);
    const int g2 = AddSignal(store, Samples, 3.0, 2);
    const int axis = AddSignal(store, Samples, 0.0, 3);

    const Case cases[] = {
        {"Absolute", FunctionIdAbsolute, false, false, false, 1, 1, 0},
        {"Add", FunctionIdAdd, false, true, false, 1, 1, 0},
        {"Arccosine", FunctionIdArcCos, false, false, false, 1, 0.3, 0},
        {"Arcsine", FunctionIdArcSin, false, false, false, 1, 0.3, 0},
        {"Cosine", FunctionIdCos, false, false, false, 1, 1, 0},
        {"Cosine of time", FunctionIdCos, true, false, false, 1, 1, 0},
        {"Delta Y", FunctionIdDeltaY, false, false, false, 0, 0, 0},
        {"Derivative", FunctionIdDerivative, false, false, false, 0, 0, 0},
        {"Derivative against an X series", FunctionIdDerivative, false, false, true, 0, 0, 0},
        {"Divide", FunctionIdDivide, false, true, false, 1, 1, 0},
        {"Envelope (lower)", FunctionIdLowerEnvelope, false, false, false, 10, 0, 0},
        {"Envelope (upper)", FunctionIdUpperEnvelope, false, false, false, 10, 0, 0},
        {"Exp.", FunctionIdExp, false, false, false, 1, 1, 0},
        {"Frequency", FunctionIdFrequency, false, false, false, 10, 0, 0},
        {"Integral", FunctionIdIntegral, false, false, false, 0, 1, 0},
        {"Integral over an X series", FunctionIdIntegral, false, false, true, 0, 1, 0},
        {"Kinetic Energy", FunctionIdKineticEnergy, false, false, false, 1, 0, 0},
        {"Linear", FunctionIdLinear, false, false, false, 2, 1, 0},
        {"Ln", FunctionIdLn, false, false, false, 1, 1, 0},
        {"Log10", FunctionIdLog10, false, false, false, 1, 1, 0},
        {"Multiply", FunctionIdMultiply, false, true, false, 1, 1, 0},
        {"Quadratic", FunctionIdQuadratic, false, false, false, 1, 1, 1},
        {"Reciprocal (1/X)", FunctionIdReciprocal, false, false, false, 1, 0, 0},
        {"Sine", FunctionIdSin, false, false, false, 1, 1, 0},
        {"Square (X^2)", FunctionIdSquare, false, false, false, 1, 1, 0},
        {"Square root", FunctionIdSquareRoot, false, false, false, 1, 1, 0},
        {"Subtract", FunctionIdSubtract, false, true, false, 1, 1, 0},
        {"Tan", FunctionIdTan, false, false, false, 1, 0.5, 0},
    };

    std::printf(
        "Analysis functions on %d samples, read to result series, best of %d (goal: under 100 ms):\n", Samples, Runs);
    for (const Case& c : cases) {
        double best = 1e300;
        int produced = 0;
        for (int run = 0; run < Runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            CDataBranch* result = functions.QuickFunctions(c.id, g1, c.ofTime, -1, -1, c.twoSeries ? g2 : -1, false,
                c.againstXAxis ? axis : -1, c.A, c.B, c.C, QStringLiteral("R"), QString(), 2);
            best = std::min(best, Milliseconds(timer));
            if (result) {
                produced = result->GetSampleCount();
                store.DeleteDataBranch(result->m_Key);
            }
        }
        std::printf("  %-34s %8.1f ms  (%d samples)\n", c.name, best, produced);
    }
    if (!prompts.messages.isEmpty())
        std::printf("  unexpected message: %s\n", qPrintable(prompts.messages.first().text));

    // Pairing: a main series and an X-axis series of one run, the X axis
    // lacking every 100th sample, X-axis values in random order.
    std::printf("\nX-Y pairing and sorting of %d pairs, best of %d (goal: under 3 s):\n", Pairs, Runs);
    QRandomGenerator random(4);
    QVector<double> mainX(Pairs);
    QVector<double> mainY(Pairs);
    QVector<double> axisX;
    QVector<double> axisY;
    axisX.reserve(Pairs);
    axisY.reserve(Pairs);
    for (int i = 0; i < Pairs; ++i) {
        mainX[i] = i;
        mainY[i] = random.generateDouble();
        if (i % 100 != 99) {
            axisX.append(i);
            axisY.append(std::floor(random.generateDouble() * 1e6)); // equal values occur
        }
    }
    double bestPairing = 1e300;
    int pairs = 0;
    for (int run = 0; run < Runs; ++run) {
        QVector<double> numbers;
        QVector<double> xValues;
        QVector<double> yValues;
        QElapsedTimer timer;
        timer.start();
        pairs = CFunctions::SortXY(mainY, mainX, axisY, axisX, numbers, xValues, yValues);
        bestPairing = std::min(bestPairing, Milliseconds(timer));
    }
    std::printf("  SortXY, pair by sample number and sort by X value  %8.1f ms  (%d pairs)\n", bestPairing, pairs);

    double bestSort = 1e300;
    for (int run = 0; run < Runs; ++run) {
        QVector<double> keys = axisY;
        QVector<double> values = axisX;
        QElapsedTimer timer;
        timer.start();
        CFunctions::SortXY(keys, values);
        bestSort = std::min(bestSort, Milliseconds(timer));
    }
    std::printf("  SortXY, keys with their values                     %8.1f ms  (%d keys)\n", bestSort, axisY.size());

    double bestInOrder = 1e300;
    for (int run = 0; run < Runs; ++run) {
        QVector<double> keys = mainX;
        QVector<double> values = mainY;
        QElapsedTimer timer;
        timer.start();
        CFunctions::SortXY(keys, values);
        bestInOrder = std::min(bestInOrder, Milliseconds(timer));
    }
    std::printf("  SortXY, keys already in order                      %8.1f ms  (%d keys)\n", bestInOrder, Pairs);

    double bestPlain = 1e300;
    for (int run = 0; run < Runs; ++run) {
        QVector<double> values = mainY;
        QElapsedTimer timer;
        timer.start();
        CFunctions::SortQSort(values.data(), values.size());
        bestPlain = std::min(bestPlain, Milliseconds(timer));
    }
    std::printf("  SortQSort, plain values                            %8.1f ms  (%d values)\n", bestPlain, Pairs);
    return 0;
}
