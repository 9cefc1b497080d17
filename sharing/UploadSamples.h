#pragma once

#include <QList>
#include <QVector>

class CSamplesReader;

// Where each stored sample of a series goes in an upload. The service places
// a value by its position in the set and times it from the first, so a sample
// goes to its sample number (its X), counted from the run's first sample,
// number 0, stored or live alike; each sample number the series lacks (a
// reading that could not be converted, a packet that never arrived, a frame
// without the tracked object), at the run's start too, is an empty value. X
// values that are no sample numbers (not whole, not above the sample before,
// or past the int range) keep the order they are stored in: each such sample
// takes the place after the one before.
class CSampleNumbering
{
public:
    // The place of the series' next stored sample, whose X is x.
    int Place(double x);
    // The place the last sample took; -1 before the first.
    int Last() const { return m_Last; }

    // The places the first count samples of a series fill (the last one's
    // place plus one).
    static int Length(const CSamplesReader& samples, int count);

private:
    int m_Last = -1;
};

// The samples of one upload, copied out of the run data store on the GUI
// thread (where series are also deleted) and taken by the upload worker, so
// the worker never holds a series pointer. The GUI keeps the copy a little
// ahead of what the worker has taken, and what was taken is let go.
//
// Samples are indexed by their place in the upload (CSampleNumbering): a
// place no sample of a series took is a missing sample of that series. A
// stored upload knows each series' length from the start; a live one learns
// it when its run ends (Close) and the last sample is copied. Series of
// different lengths are padded with missing samples up to the longest, never
// with made-up values.
//
// While a live run goes on, its last sample stays back until the next one
// (or the run's end) comes: the samples left at the end then never go out as
// one lone sample that a series lacks, which the service would read as an
// empty set.
//
// Not locked itself: once the upload queue has an upload's samples, every
// call is made with the queue's lock held.
class CUploadSamples
{
public:
    // Samples copied ahead of the worker, per series: two chunks, so the GUI
    // refills while a request is on its way.
    static constexpr int FeedAhead = 2 * 10001;

    explicit CUploadSamples(const QList<int>& keys);

    const QList<int>& Keys() const { return m_Keys; }
    int SeriesCount() const { return m_Series.size(); }

    // The upload's number of samples, the longest series' length; -1 while
    // a series may still grow.
    int Total() const;
    // How many samples from index on can be taken now.
    int Ready(int index) const;
    // Every series holds a value for sample index: copied already, and not
    // missing.
    bool Complete(int index) const;
    // Appends samples index .. index + count - 1 of series i to values[i]; a
    // sample a series lacks is NaN. Only what Ready allows.
    void Take(int index, int count, QVector<QVector<double>>& values) const;
    // Samples below index have been taken for good.
    void Release(int index);

    // Feeding, GUI thread. The range of stored samples of series i to copy
    // next, while the copy is less than FeedAhead past what was taken; false
    // when it needs nothing.
    bool Wants(int i, int* from, int* count) const;
    // Stored samples of series i from `from` on, as the store gave them (X
    // and Y alike long); a range fed already is ignored. True when any
    // sample was new.
    bool Feed(int i, int from, const QVector<double>& x, const QVector<double>& y);
    // Series i holds count stored samples for the upload, which fill length
    // places; a negative length is learned once every sample is copied.
    void Close(int i, int count, int length);
    // Series i left the store: it ends with what was copied.
    void Gone(int i);
    // Every sample of every series has been copied.
    bool FullyFed() const;

    // The upload ended; nothing more is copied.
    void Drop() { m_Dropped = true; }

private:
    struct Series {
        // The samples copied and not yet let go: their places, ascending,
        // and their values.
        QVector<int> places;
        QVector<double> values;
        int stored = 0; // stored samples copied
        int count = -1; // stored samples of the upload; -1 while the run goes on
        int known = 0; // every place below is known: a value copied, or missing
        int length = -1; // places filled; -1 while unknown
        CSampleNumbering numbering;

        bool Copied() const { return count >= 0 && stored >= count; }
        // The first held sample at or after place.
        int Find(int place) const;
    };
    // Once every sample of a series is copied, its length is known.
    static void Settle(Series& s);

    QList<int> m_Keys;
    QVector<Series> m_Series;
    int m_Released = 0;
    bool m_Dropped = false;
};
