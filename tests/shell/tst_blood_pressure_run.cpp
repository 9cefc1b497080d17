// A blood-pressure run on the simulated wireless logger: the cuff is pumped
// above 170 mmHg and let down below 50, the run stops by itself, and the
// program shows the analysis of the run's pressure series.

#include "HubSpy.h"
#include "LoggerSession.h"
#include "SimulatedLogger.h"

#include <QTest>
#include <cmath>

namespace {

constexpr int CuffSlot = 94; // the wireless blood-pressure cuff
constexpr int Rate = 100; // samples a second (rate code 10)

// The cuff's raw reading of a pressure: raw = (mmHg / 126.26 + 0.132) / 3 x 4095.
quint32 RawOf(double mmHg)
{
    return quint32(std::lround((mmHg / 126.26 + 0.132) / 3.0 * 4095.0));
}

// Pumped to 190 mmHg in 5 s, let down at 3 mmHg/s, the pulse (72 bpm) riding
// on it with an amplitude largest at 110 mmHg. By 50 mmHg, where the cycle
// ends, the pulse has died down (1 % of its largest), as a measurement that
// reached the diastolic pressure has: how many readings past the end are
// stored before the analysis runs then changes nothing.
double Pressure(quint32 sample)
{
    const double t = double(sample) / Rate;
    if (t < 5.0)
        return 190.0 * t / 5.0;
    const double p = 190.0 - 3.0 * (t - 5.0);
    return qMax(0.0, p + 3.0 * std::exp(-0.5 * std::pow((p - 110.0) / 20.0, 2.0)) * std::sin(2.0 * M_PI * 1.2 * t));
}

} // namespace

class BloodPressureRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void aCuffCycleEndsTheRunWithTheAnalysisShown()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        {
            CSensorInfo catalogue;
            catalogue.LoadSensorInfo();
            CSondrelCatalogue sensors;
            FillSondrelCatalogue(sensors, catalogue);
            logger.wireless.SetSensors({SimSensorFromCatalogue(sensors, 1, CuffSlot)});
        }
        logger.wireless.SetValueSource([](int, quint32 sample) { return RawOf(Pressure(sample)); });
        logger.wireless.SetFastStreaming(true);
        ShellFixture f;
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f, 10, 100000));
        HubSpy messages(&f.hub(), &CPradovalSignals::GuiModallessMsg);
        HubSpy ended(&f.hub(), &CPradovalSignals::LoggerExperimentEnd);

        QVERIFY(PressRun(f));
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const QList<QVariant>& message : messages.Rows())
                    if (message.at(0).toString() == QLatin1String("Blood Pressure"))
                        return true;
                return false;
            },
            30000));
        QString text;
        for (const QList<QVariant>& message : messages.Rows())
            if (message.at(0).toString() == QLatin1String("Blood Pressure")) {
                text = message.at(1).toString();
                // A report to read, closed with its OK button.
                QVERIFY(message.at(2).toBool());
            }
        QVERIFY2(text.startsWith(QStringLiteral("Systolic Pressure  ")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("[bpm]")), qPrintable(text));
        // The cuff alone: the cycle's end stopped the run.
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 10000);
    }
};

QTEST_MAIN(BloodPressureRunTest)
#include "tst_blood_pressure_run.moc"
