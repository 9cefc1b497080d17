#pragma once

// What a run or a download kept of its samples, as the user is told it when it
// ended short: a logger lost or silent during a run, a live run or a download
// whose packets did not all arrive whole. One way of naming it for every such
// message: the newest run by its name, and its measured series' samples: their
// number when every series kept as many, else the largest with "up to" (a
// sensor that went out of range stops its series early); with the number
// expected when known, and the samples missed.

#include <QString>
#include <QVector>
#include <QtGlobal>

class CDataManager;

// A stretch of samples: the number of its first (from 0) and how many.
struct SampleRange {
    qint64 first = 0;
    qint64 count = 0;
};

// A run or download that ended without every sample it was to bring.
struct SampleShortfall {
    qint64 announced = 0; // the samples it was to bring for each series
    QVector<SampleRange> missing; // in order
    // Samples that never came at a place nobody can tell (a packet that
    // carries no number lost where the packets' times cannot show it): the
    // samples after that place may sit this many places early.
    qint64 unplaced = 0;
    bool Empty() const { return missing.isEmpty() && unplaced <= 0; }
};

// The samples of a run or download that never came, or came damaged, kept as
// they are found (by the thread that handles its packets).
class CMissedSamples
{
public:
    void Missed(const SampleRange& range);
    void Forget() { m_missing.clear(); }
    // What was missed, and so forgotten here, with the samples from nextSample
    // (the number the next sample would have had) up to `announced` when that
    // is larger. announced < 0: the run was to end where it ended.
    SampleShortfall Take(qint64 nextSample, qint64 announced);

private:
    QVector<SampleRange> m_missing;
};

// A run's samples as far as it came: what it missed, the number its next
// sample would have had, and how many it was to bring (0: a run without an
// end). Taken from a run as it ends, or as its logger is lost.
struct RunSamplesSoFar {
    CMissedSamples missed;
    qint64 nextSample = 0;
    qint64 total = 0;
    // What it kept and missed; withUnsent: the samples it was still to bring
    // are missed too (its logger was lost, not stopped).
    SampleShortfall Shortfall(bool withUnsent) { return missed.Take(nextSample, withUnsent && total > 0 ? total : -1); }
};

// "Samples kept in "Run 2": 19900 of 20000." (expected not negative) or without
// "of ..." (expected negative); "No samples had arrived." when no run exists.
QString KeptSamplesText(const CDataManager& store, qint64 expected = -1);

// The ranges as the user counts samples, from 1: "101–200, 5001", at most
// MaxNamedRanges of them, then "…".
QString SampleRangesText(const QVector<SampleRange>& ranges);
constexpr int MaxNamedRanges = 8;

// "Missing samples: 7, 14." for the ranges; a list cut short ends with its
// "…", not with a full stop after it.
QString MissingSamplesText(const QVector<SampleRange>& ranges);

// What the newest run kept of how many, then its missing samples: "Samples kept
// in "Run 1": 86 of 100." and "Missing samples: 7, 14." on a line of its own,
// and the samples lost at a place not known on a line of their own.
QString KeptAndMissingText(const CDataManager& store, const SampleShortfall& shortfall);

// The whole word on an incomplete download into the newest run: what was kept
// of how many, the missing samples, and the offer to download it again.
QString IncompleteDownloadText(const CDataManager& store, const SampleShortfall& shortfall);
