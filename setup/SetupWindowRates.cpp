// Which sampling rates and numbers of samples the set-up offers, how the user's
// choices reach the model, and the experiment length shown under them.

#include "setup/SetupWindow.h"

#include "core/RateCodes.h"
#include "loggers/LogicManager.h"
#include "setup/ExperimentLength.h"
#include "setup/SetupHost.h"

void CSetupWindow::createRateList(double loggerType)
{
    m_rates.BuildRates(m_setup, Catalogue(), loggerType);
}

void CSetupWindow::createDurationList(double loggerType)
{
    m_rates.BuildDurations(loggerType);
}

void CSetupWindow::rateChanged(int comboIndex)
{
    // An index the list does not hold leaves the rate as it is.
    if (comboIndex >= 0 && comboIndex < m_rates.RateCodes().size()) {
        CSetupInfo::Locker lock(&m_setup);
        m_setup.m_RateCode = m_rates.RateCodes()[comboIndex];
    }
    updateDurationLabel();
}

void CSetupWindow::durationChanged(int comboIndex)
{
    {
        CSetupInfo::Locker lock(&m_setup);
        m_setup.m_NumberOfSamples
            = comboIndex >= 0 && comboIndex < m_rates.Durations().size() ? m_rates.Durations()[comboIndex] : 0;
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
