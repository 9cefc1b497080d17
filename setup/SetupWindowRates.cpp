// Which sampling rates and numbers of samples the set-up offers, how the user's
// choices reach the model, and the experiment length shown under them.

#include "setup/SetupWindow.h"

#include "core/RateCodes.h"
#include "loggers/LogicManager.h"
#include "setup/ExperimentLength.h"
#include "setup/SetupHost.h"

namespace {

// Texts of the rate codes 1 to 14, index = code.
const char* const RateTexts[] = {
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

// Numbers of samples offered to every logger, then the family's longest runs.
const int CommonDurations[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 15000, 20000};

} // namespace

void CSetupWindow::createRateList(double loggerType)
{
    m_rateCodes.clear();
    m_rateTexts.clear();
    const int active = m_setup.GetActiveSensorsCount();
    const bool lowRate = m_setup.m_LowRateModel;

    // The logger's total rate is shared by the sensors that record.
    int budget = lowRate ? 1000 : 100000;
    if (active != 0)
        budget /= active;
    QList<int> candidates;
    for (int code = 1; code <= 10; ++code)
        candidates.append(code);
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
    const CSensorInfo& catalogue = Catalogue();
    {
        CSetupInfo::Locker lock(&m_setup);
        for (const CSesnorProperties* entry : m_setup.m_SelectedSensorList) {
            if (!entry || entry->m_SensorSlot < 0 || entry->m_SensorSlot >= SensorSlotCount)
                continue;
            const CSensorParametersInfo& sensor = catalogue.m_Sensors[entry->m_SensorSlot];
            for (int i = 0; i < entry->GetNumMeasurements() && i < SensorMeasurementCount; ++i) {
                if (!entry->GetMeasurement(i) || !entry->GetMeasurement(i)->active)
                    continue;
                const int most = sensor.m_Measurements[i].m_MaxRateCode;
                if (most == 999 || most >= upper)
                    upper = qMin(upper, int(sensor.m_MaxRateCode));
                else
                    upper = most;
                const int least = sensor.m_Measurements[i].m_MinRateCode;
                if (least == 999 || lower >= least)
                    lower = qMax(lower, int(sensor.m_MinRateCode));
                else
                    lower = least;
            }
        }
    }

    int cap = lowRate ? 12 : (loggerType == LoggerTypeSondrel ? 14 : 13);
    cap = qMin(cap, upper);
    const QString perSecond = tr("samples per second");
    for (int code : candidates) {
        if (code < lower || code > cap)
            continue;
        if (code <= 12) {
            m_rateCodes.append(code);
            m_rateTexts.append(tr(RateTexts[code]));
        } else if (code == 13) {
            if (active == 0 || loggerType != LoggerTypeCordax) {
                m_rateCodes.append(13);
                m_rateTexts.append(tr(RateTexts[13]));
            } else {
                m_rateCodes.append(UiRateLoggerMaximum);
                m_rateTexts.append(QStringLiteral("%1 %2").arg(10000 / active).arg(perSecond));
            }
        } else if (code == 14) {
            if (active == 0) {
                m_rateCodes.append(14);
                m_rateTexts.append(tr(RateTexts[14]));
            } else {
                m_rateCodes.append(UiRateLoggerMaximum);
                m_rateTexts.append(QStringLiteral("%1 %2").arg(100000 / active).arg(perSecond));
            }
        }
    }
}

void CSetupWindow::createDurationList(double loggerType)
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

void CSetupWindow::rateChanged(int comboIndex)
{
    // An index the list does not hold leaves the rate as it is.
    if (comboIndex >= 0 && comboIndex < m_rateCodes.size()) {
        CSetupInfo::Locker lock(&m_setup);
        m_setup.m_RateCode = m_rateCodes[comboIndex];
    }
    updateDurationLabel();
}

void CSetupWindow::durationChanged(int comboIndex)
{
    {
        CSetupInfo::Locker lock(&m_setup);
        m_setup.m_NumberOfSamples = comboIndex >= 0 && comboIndex < m_durations.size() ? m_durations[comboIndex] : 0;
    }
    updateDurationLabel();
}

void CSetupWindow::samplingTypeChanged(int comboIndex)
{
    const bool manual = comboIndex != 1;
    if (!manual) {
        m_host.ShowManualSampleButton(false);
        const int rate = m_windows->CurrentRate();
        if (rate < 0)
            return; // no rate on offer: the stored one stays
        {
            CSetupInfo::Locker lock(&m_setup);
            m_setup.m_RateCode = rate;
        }
        m_windows->SetControlEnabled(SetupControl::Rate, true);
    } else {
        // A timing run samples on the gates' events, never by hand.
        if (m_logic.CurrentRunMode() != 1)
            m_host.ShowManualSampleButton(true);
        {
            CSetupInfo::Locker lock(&m_setup);
            m_setup.m_RateCode = UiRateManual;
        }
        m_windows->SetControlEnabled(SetupControl::Rate, false);
    }
    m_windows->SetControlEnabled(SetupControl::ManualValues, manual);
    m_windows->UpdateXAxisCombo();
    m_windows->UpdateManualX(comboIndex == 0);
    updateDurationLabel();
}

void CSetupWindow::updateDurationLabel()
{
    int samples = 0;
    int rate = 0;
    {
        CSetupInfo::Locker lock(&m_setup);
        samples = m_setup.m_NumberOfSamples;
        rate = m_setup.m_RateCode;
    }
    if (samples < 0)
        return;
    ILogger* logger = m_logic.GetActiveLogger();
    if (!logger || rate == UiRateManual) {
        m_windows->SetDurationText(QString());
        return;
    }
    const ExperimentInterval interval = m_logic.GetExperimentInterval(static_cast<short>(rate),
        static_cast<short>(m_setup.GetActiveSensorsCount()), static_cast<short>(int(logger->GetType())));
    const float seconds = float(samples * interval.seconds);
    m_windows->SetDurationText(ExperimentLengthText(seconds));
}
