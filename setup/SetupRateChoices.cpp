/*
 * Works out the sampling rates and sample counts the set-up can offer. BuildRates collects
 * candidate codes, narrows a lower and an upper limit by the active measurements, and keeps the
 * codes between them; BuildDurations fills a fixed list by logger family. Each call replaces its
 * own lists, so it must run again after a change of logger, active sensors or language.
 */
#include "setup/SetupRateChoices.h"

#include "core/RateCodes.h"
#include "core/SetupInfo.h"
#include "loggerapi/ILogger.h"
#include "sensors/SensorInfo.h"

#include <QCoreApplication>

namespace {

// Texts of the rate codes 1 to 14, index = code.
const char* const RateCodeTexts[] = {
    nullptr,
    QT_TRANSLATE_NOOP("CSetupWindow", "Every hour"),
    QT_TRANSLATE_NOOP("CSetupWindow", "Every 30 minutes"),
    QT_TRANSLATE_NOOP("CSetupWindow", "Every 10 minutes"),
    QT_TRANSLATE_NOOP("CSetupWindow", "Every minute"),
    QT_TRANSLATE_NOOP("CSetupWindow", "Every 10 seconds"),
    QT_TRANSLATE_NOOP("CSetupWindow", "Every second"),
    QT_TRANSLATE_NOOP("CSetupWindow", "10 samples per second"),
    QT_TRANSLATE_NOOP("CSetupWindow", "25 samples per second"),
    QT_TRANSLATE_NOOP("CSetupWindow", "50 samples per second"),
    QT_TRANSLATE_NOOP("CSetupWindow", "100 samples per second"),
    QT_TRANSLATE_NOOP("CSetupWindow", "500 samples per second"),
    QT_TRANSLATE_NOOP("CSetupWindow", "1000 samples per second"),
    QT_TRANSLATE_NOOP("CSetupWindow", "10000 samples per second"),
    QT_TRANSLATE_NOOP("CSetupWindow", "100000 samples per second"),
};

// The logger's whole rate shared by its recording sensors: the number varies,
// and the words take its form.
QString PerSensorRate(int samplesPerSecond)
{
    return QCoreApplication::translate("CSetupWindow", "%n samples per second", nullptr, samplesPerSecond);
}

// Numbers of samples offered to every logger, then the family's longest runs.
const int CommonDurations[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 15000, 20000};

} // namespace

void CSetupRateChoices::BuildRates(CSetupInfo& setup, const CSensorInfo& catalogue, double loggerType)
{
    m_rateCodes.clear();
    m_rateTexts.clear();
    const int active = setup.GetActiveSensorsCount();
    const bool lowRate = setup.LowRateModel();

    // The logger's total rate is shared by the sensors that record.
    int budget = lowRate ? 1000 : 100000;
    // With no active sensor the whole rate stays on offer, and the test also avoids a division by
    // zero.
    if (active != 0)
        budget /= active;
    QList<int> candidates;
    for (int code = 1; code <= 10; ++code)
        candidates.append(code);
    // On the low-rate model one active sensor leaves 1000, so codes 11 and 12 both come in; two
    // leave 500 and admit only 11; three leave 333 and admit neither.
    if (budget > 499)
        candidates.append(11);
    if (budget > 999)
        candidates.append(12);
    int upper = 12;
    if (!lowRate) {
        candidates << 13 << 14 << 15;
        upper = 15;
    }
    int lower = 1;

    // Every recorded measurement narrows the range to what its sensor allows;
    // 999 stands for the sensor's own limit.
    {
        // The lock covers the walk through the sensor list and is released before the texts are
        // built.
        CSetupInfo::Locker lock(&setup);
        for (const CSesnorProperties* entry : setup.SelectedSensorList()) {
            if (!entry || entry->SensorSlot() < 0 || entry->SensorSlot() >= SensorSlotCount)
                continue;
            const CSensorParametersInfo& sensor = *catalogue.Slot(entry->SensorSlot());
            for (int i = 0; i < entry->GetNumMeasurements() && i < SensorMeasurementCount; ++i) {
                if (!entry->GetMeasurement(i) || !entry->GetMeasurement(i)->active)
                    continue;
                const int most = sensor.m_Measurements[i].m_MaxRateCode;
                // Both branches can only lower the limit. From 15, a measurement limit of 12 gives
                // 12; a following 999 on a sensor limited to 10 gives 10.
                if (most == 999 || most >= upper)
                    upper = qMin(upper, int(sensor.m_MaxRateCode));
                else
                    upper = most;
                // The mirror of the step above: the lower limit can only rise. If it ends above
                // the upper one, no rate passes the loop below and the lists stay empty.
                const int least = sensor.m_Measurements[i].m_MinRateCode;
                if (least == 999 || lower >= least)
                    lower = qMax(lower, int(sensor.m_MinRateCode));
                else
                    lower = least;
            }
        }
    }

    // The family sets its own ceiling, and the measurements can pull it down further: a ceiling of
    // 13 with an upper limit of 12 offers codes up to 12.
    int cap = lowRate ? 12 : (loggerType == LoggerTypeSondrel ? 14 : 13);
    cap = qMin(cap, upper);
    for (int code : candidates) {
        if (code < lower || code > cap)
            continue;
        if (code <= 12) {
            AddRate(code, QCoreApplication::translate("CSetupWindow", RateCodeTexts[code]));
        } else if (code == 13) {
            if (active == 0 || loggerType != LoggerTypeCordax) {
                AddRate(13, QCoreApplication::translate("CSetupWindow", RateCodeTexts[13]));
            } else {
                // The shared rate gets the special code instead of 13, as its number depends on
                // the sensors: three active ones show 3333 samples per second.
                AddRate(UiRateLoggerMaximum, PerSensorRate(10000 / active));
            }
        } else if (code == 14) {
            if (active == 0) {
                AddRate(14, QCoreApplication::translate("CSetupWindow", RateCodeTexts[14]));
            } else {
                // Only LoggerTypeSondrel has a ceiling that reaches code 14. Four active sensors
                // show 25000 samples per second.
                AddRate(UiRateLoggerMaximum, PerSensorRate(100000 / active));
            }
        }
    }
}

void CSetupRateChoices::BuildDurations(double loggerType)
{
    m_durations.clear();
    m_durationTexts.clear();
    for (int samples : CommonDurations)
        m_durations.append(samples);
    if (loggerType == LoggerTypeCordax)
        m_durations << 32000;
    else
        m_durations << 100000 << 250000;
    for (int samples : m_durations)
        m_durationTexts.append(QString::number(samples));
}

// Appends to both lists together, so that a position in one always matches the same position in
// the other.
void CSetupRateChoices::AddRate(int code, const QString& text)
{
    m_rateCodes.append(code);
    m_rateTexts.append(text);
}
