// Blood pressure by the oscillometric method: a synthetic cuff-pressure signal
// with known systolic, diastolic and pulse values, signals that allow no
// measurement (a failure message, never a value), and the moving average with
// its edges.
#include "AnalysisFixture.h"
#include "HubSpy.h"

#include <QTest>
#include <cmath>

namespace {

const QString Failure = QStringLiteral("Improper blood pressure measurement.");

// A cuff pumped to 190 mmHg in 5 s, then let down at 3 mmHg/s to 30, with the
// pulse (1.2 Hz, 72 bpm) riding on it. The pulse's amplitude follows the cuff
// pressure P as exp(-((P - 95) / 25)² / 2) mmHg: 55 % of the largest at
// 95 + 25 sqrt(-2 ln 0.55) = 122.3 mmHg (systolic), 60 % at
// 95 - 25 sqrt(-2 ln 0.6) = 69.7 mmHg (diastolic); MAP (2 dia + sys) / 3 = 87.2.
// flat: the amplitude does not change with the pressure (no threshold is crossed).
QVector<double> Cuff(int rate, double peak = 190.0, bool flat = false)
{
    QVector<double> y;
    const double dt = 1.0 / rate;
    for (int i = 0;; ++i) {
        const double t = i * dt;
        double p = t < 5.0 ? peak * t / 5.0 : peak - 3.0 * (t - 5.0);
        if (t >= 5.0 && p < 30.0)
            break;
        if (t >= 5.0) {
            const double envelope = flat ? 1.0 : std::exp(-0.5 * std::pow((p - 95.0) / 25.0, 2.0));
            p += envelope * std::sin(2.0 * M_PI * 1.2 * t);
        }
        y.append(p);
    }
    return y;
}

// The numbers of a result text, in order.
QVector<int> Numbers(const QString& text)
{
    QVector<int> numbers;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString value = line.section(QStringLiteral("  "), 1).section(QLatin1Char('['), 0, 0);
        numbers.append(value.toInt());
    }
    return numbers;
}

} // namespace

class BloodPressureTest : public QObject
{
    Q_OBJECT

private slots:
    void aCuffSignalGivesItsPressuresAndPulse();
    void signalsWithoutAMeasurementFail_data();
    void signalsWithoutAMeasurementFail();
    void theFunctionsListRunsIt();
    void movingAverageWithItsEdges();
};

void BloodPressureTest::aCuffSignalGivesItsPressuresAndPulse()
{
    AnalysisFixture f;
    const int rate = 100;
    const CDataBranch* cuff = f.AddSeries(Cuff(rate), 1.0 / rate);
    HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
    f.functions.FunctionBloodPressure(cuff);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("Blood Pressure"));
    const QString text = messages.first().at(1).toString();
    QVERIFY2(text.startsWith(QStringLiteral("Systolic Pressure  ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("[mmHg]\nDiastolic Pressure  ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("[mmHg]\nMAP (Mean Arterial Pressure)  ")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("[bpm]")), qPrintable(text));
    const QVector<int> numbers = Numbers(text);
    QCOMPARE(numbers.size(), 4);
    // Beats are read a few samples after their turn and amplitudes smoothed
    // over ten beats (2.8 s of deflation, 8 mmHg), so a pressure lands within
    // a few mmHg of the envelope's; the pulse is read from two whole beats.
    QVERIFY2(std::abs(numbers[0] - 122) <= 6, qPrintable(text));
    QVERIFY2(std::abs(numbers[1] - 70) <= 6, qPrintable(text));
    // The mean of the pressures before they were cut to whole numbers.
    QVERIFY2(std::abs(numbers[2] - (2 * numbers[1] + numbers[0]) / 3) <= 1, qPrintable(text));
    QVERIFY2(std::abs(numbers[3] - 72) <= 2, qPrintable(text));
}

void BloodPressureTest::signalsWithoutAMeasurementFail_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("rate");
    QTest::newRow("never pumped to 170") << Cuff(100, 169.9) << 100;
    QTest::newRow("no amplitude threshold crossed") << Cuff(100, 190.0, true) << 100;
    QTest::newRow("too few samples a second") << Cuff(5) << 5;
    QVector<double> shortRun(100 + 9 * 100, 200.0); // the top at 0, then exactly nine seconds
    QTest::newRow("nine seconds after the top") << shortRun << 100;
    QTest::newRow("empty") << QVector<double>() << 100;
}

void BloodPressureTest::signalsWithoutAMeasurementFail()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, rate);
    AnalysisFixture f;
    const CDataBranch* cuff = f.AddSeries(values, 1.0 / rate);
    HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
    f.functions.FunctionBloodPressure(cuff);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("Blood Pressure"));
    QCOMPARE(messages.first().at(1).toString(), Failure);
    f.functions.FunctionBloodPressure(nullptr);
    QCOMPARE(messages.count(), 1);
}

void BloodPressureTest::theFunctionsListRunsIt()
{
    AnalysisFixture f;
    const CDataBranch* cuff = f.AddSeries(Cuff(100), 0.01);
    HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
    const int series = f.store.GetNumDataBranches();
    QVERIFY(!f.functions.QuickFunctions(
        FunctionIdBloodPressure, cuff->Key(), false, -1, -1, -1, false, -1, 0, 0, 0, QString(), QString(), 2));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(f.store.GetNumDataBranches(), series);
}

void BloodPressureTest::movingAverageWithItsEdges()
{
    QVector<double> ramp;
    for (int i = 0; i < 30; ++i)
        ramp.append(i);
    QVector<double> expected;
    for (int i = 0; i < 30; ++i)
        expected.append(i <= 6 ? 6 : (i >= 24 ? 23 : i));
    const QVector<double> smoothed = CFunctions::SmoothGraphWithMovingAvarage(ramp, 10);
    for (int i = 0; i < 30; ++i)
        QVERIFY2(std::fabs(smoothed.at(i) - expected.at(i)) < 1e-12, qPrintable(QString::number(i)));

    // Window 0: the values, with the first replaced by the second and the
    // last by the second to last.
    QCOMPARE(CFunctions::SmoothGraphWithMovingAvarage({4, 7, 1, 9, 3}, 0), QVector<double>({7, 7, 1, 9, 9}));
    // Shorter than the window: no value read past the ends.
    QCOMPARE(CFunctions::SmoothGraphWithMovingAvarage({2, 2}, 10).size(), 2);
    QVERIFY(CFunctions::SmoothGraphWithMovingAvarage({}, 10).isEmpty());
}

QTEST_MAIN(BloodPressureTest)
#include "tst_blood_pressure.moc"
