#pragma once

// The steps of fitting a logger's status report to the set-up that need no
// windows: comparing the report with the active sensor list, bringing the
// settings file's per-channel choices up to date, and remembering which report
// the manual list was built from.

#include "core/SetupInfo.h"

#include <QList>
#include <QVector>

class CSensorInfo;
class CSettings;

// Whether every listed channel reports what it lists: the channels match from
// the first on, up to the list's or the report's end, and the list ends first
// or with the report. A listed sensor whose id the logger is about to rewrite
// (writable) matches whatever the logger reports. False for an empty list or
// report.
bool ListMatchesReport(
    const QList<CLoggerChannel>& reported, const QVector<int>& listedSlots, const QVector<bool>& listedWritable);

// The settings file follows the report: a channel whose sensor changed starts
// with the catalogue's measurements, one whose sensor stayed keeps the user's
// last choice, and the channels past the report that the list (of listed
// channels) held go back to their defaults. Saved once, when anything changed.
void FollowReportInSettings(
    CSettings& settings, const CSensorInfo& catalogue, const QList<CLoggerChannel>& reported, int listed);

// The report the manual list was last built from; none while the list was not
// built from one (automatic detection, a switch by hand, a new logger).
class CManualReport
{
public:
    void Remember(const QList<CLoggerChannel>& reported)
    {
        m_report = reported;
        m_valid = true;
    }
    void Forget() { m_valid = false; }
    // The list (of listed entries, one per manual channel) was built from
    // exactly this report: same sensors at the same ports.
    bool Follows(const QList<CLoggerChannel>& reported, int listed, int manualChannels) const;

private:
    QList<CLoggerChannel> m_report;
    bool m_valid = false;
};
