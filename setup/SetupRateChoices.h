#pragma once

#include <QList>
#include <QStringList>

class CSensorInfo;
class CSetupInfo;

// The sampling rates and numbers of samples the set-up offers for the
// connected logger, as rate codes and sample counts with the texts the
// choosers show.
class CSetupRateChoices
{
public:
    // The rates the logger (of family loggerType) offers for the set-up's
    // recorded measurements: the family's range, shared among the active
    // sensors, narrowed by every measurement's own limits in the catalogue.
    void BuildRates(CSetupInfo& setup, const CSensorInfo& catalogue, double loggerType);
    // The numbers of samples every logger offers, then the family's longest runs.
    void BuildDurations(double loggerType);

    const QList<int>& RateCodes() const { return m_rateCodes; }
    const QStringList& RateTexts() const { return m_rateTexts; }
    const QList<int>& Durations() const { return m_durations; }
    const QStringList& DurationTexts() const { return m_durationTexts; }

private:
    void AddRate(int code, const QString& text);

    QList<int> m_rateCodes;
    QStringList m_rateTexts;
    QList<int> m_durations;
    QStringList m_durationTexts;
};
