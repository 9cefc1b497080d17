#pragma once

#include <QList>
#include <QVector>

// The samples of one upload, copied out of the run data store on the GUI
// thread (where series are also deleted) and taken by the upload worker, so
// the worker never holds a series pointer. The GUI keeps the copy a little
// ahead of what the worker has taken, and what was taken is let go.
//
// A stored upload knows each series' length from the start; a live one learns
// it when its run ends (Close). Series of different lengths are padded with
// missing samples up to the longest, never with made-up values.
//
// While a live run goes on, its last sample stays back until the next one
// (or the run's end) comes: the samples left at the end then never go out as
// one lone sample that a series lacks, which the service would read as an
// empty set.
//
// Not locked itself: every call is made with the upload engine's lock held.
class CUploadSamples
{
public:
    // Samples copied ahead of the worker, per series: two chunks, so the GUI
    // refills while a request is on its way.
    static constexpr int FeedAhead = 2 * 10001;

    CUploadSamples(const QList<int>& keys, bool live);

    const QList<int>& Keys() const { return m_Keys; }
    int SeriesCount() const { return m_Series.size(); }
    bool IsLive() const { return m_Live; }

    // Every series' length is known.
    bool IsClosed() const;
    // The upload's number of samples, the longest series' length; -1 while
    // a series may still grow.
    int Total() const;
    // How many samples from index on can be taken now.
    int Ready(int index) const;
    // Every series holds a value for sample index: copied already, and not
    // missing.
    bool Complete(int index) const;
    // Appends samples index .. index + count - 1 of series i to values[i]; a
    // sample past a series' end is NaN. Only what Ready allows.
    void Take(int index, int count, QVector<QVector<double>>& values) const;
    // Samples below index have been taken for good.
    void Release(int index);

    // Feeding, GUI thread. The range of series i to copy next, up to FeedAhead
    // past what was taken; false when it needs nothing.
    bool Wants(int i, int* from, int* count) const;
    // Samples of series i from `from` on, as the store gave them; a range fed
    // already is ignored. True when any sample was new.
    bool Feed(int i, int from, const QVector<double>& values);
    // Series i will hold length samples, its length when its run ended.
    void Close(int i, int length);
    // Series i left the store: it ends with what was copied.
    void Gone(int i);
    // Every sample of every series has been copied.
    bool FullyFed() const;

    // The upload ended; nothing more is copied.
    bool m_Dropped = false;

private:
    struct Series {
        QVector<double> values; // samples first .. fed - 1
        int first = 0;
        int fed = 0;
        int length = -1; // -1 while unknown
    };
    QList<int> m_Keys;
    bool m_Live;
    QVector<Series> m_Series;
    int m_Released = 0;
};
