#pragma once

// What a run or a download kept of its samples, as the user is told it when it
// ended short: a logger lost or silent during a run, a download whose packets
// did not all arrive whole. One way of naming it for every such message: the
// newest run by its name, and its measured series' samples: their number when
// every series kept as many, else the largest with "up to" (a sensor that went
// out of range stops its series early); with the number expected when known.

#include <QString>
#include <QVector>
#include <QtGlobal>

class CDataManager;

// A stretch of samples: the number of its first (from 0) and how many.
struct SampleRange {
    qint64 first = 0;
    qint64 count = 0;
};

// A download that ended without every sample its reply announced.
struct DownloadShortfall {
    qint64 announced = 0; // the samples the reply announced for each series
    QVector<SampleRange> missing; // in order
};

// "Samples kept in "Run 2": 19900 of 20000." (expected not negative) or without
// "of ..." (expected negative); "No samples had arrived." when no run exists.
QString KeptSamplesText(const CDataManager& store, qint64 expected = -1);

// The ranges as the user counts samples, from 1: "101–200, 5001", at most
// MaxNamedRanges of them, then "…".
QString SampleRangesText(const QVector<SampleRange>& ranges);
constexpr int MaxNamedRanges = 8;

// The whole word on an incomplete download into the newest run: what was kept
// of how many, the missing samples, and the offer to download it again.
QString IncompleteDownloadText(const CDataManager& store, const DownloadShortfall& shortfall);
