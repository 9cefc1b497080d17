#pragma once

#include <QMutex>
#include <functional>
#include <vector>

class CDataBranch;

// Inputs of a logger frame (channel positions) and measurements of a sensor that
// the acquisition keeps series keys for.
constexpr int AcquisitionInputs = 32;
constexpr int AcquisitionMeasurements = 8;

// Where the frames of the run being acquired go: its run's key and, per
// set-up list position and measurement (per logger sensor for a download),
// the key of its series (-1: none). Samples go to these keys only, never to a
// position in the series list, so series the GUI creates or deletes during a
// run cannot misroute them. The series are resolved once when the run opens,
// so a frame takes no series-list lock (the GUI's lookups would otherwise
// queue behind a stream of frames); this object's lock, which a deletion
// takes to drop a series before it frees it, keeps a target alive while it
// is appended to. Everything else is the logger's process-data thread's.
class CRunTargets
{
public:
    CRunTargets();

    // Forgets the last run: no run, no series keys.
    void Clear();
    // The run that frames are stored into, and whether it is a download.
    void Open(int folderKey, bool download);
    int FolderKey() const { return m_FolderKey; }
    bool Download() const { return m_Download; }
    // The series of a list position and measurement; -1 outside the table.
    void SetSeriesKey(int position, int measurement, int key);
    int SeriesKey(int position, int measurement) const;
    void SetManualXKey(int key) { m_ManualXKey = key; }
    int ManualXKey() const { return m_ManualXKey; }

    // The list position the sensor on an input of the frame had in the last frame.
    void SetInputPosition(int input, int position) { m_InputPositions[input] = position; }
    // The key of the run's series of the sensor on an input (its first
    // measurement), or -1.
    int CurrentSeriesKey(int input) const;

    // A reading of the sensor at a list position that has series in this run,
    // converted to a value for one of them or not. True once per run, when
    // threshold readings in a row gave no value: the user is then told that
    // its readings are out of range.
    bool NoteReading(int position, bool converted, int threshold);

    // Points the targets at the series of the keys (lookup: a series by key).
    void Resolve(const std::function<CDataBranch*(int)>& lookup);
    // GUI thread, before a series is freed: no frame reaches it afterwards.
    void Forget(const CDataBranch* branch);

    // The values of one packet, per target, in frame order; the room is kept
    // from packet to packet. Append gives each target series its values in
    // one append, under one hold of the lock; a series that no longer belongs
    // to the run is left alone.
    void BeginPacket();
    void Add(int position, int measurement, double x, double y);
    void AppendPacket();

    // Calls add with the run's manual-X series, under the lock; false when
    // there is none (any more).
    bool WithManualX(const std::function<void(CDataBranch&)>& add);

private:
    static constexpr int Targets = AcquisitionInputs * AcquisitionMeasurements;

    int m_FolderKey = -1;
    bool m_Download = false;
    int m_SeriesKeys[AcquisitionInputs][AcquisitionMeasurements];
    int m_ManualXKey = -1;
    int m_InputPositions[AcquisitionInputs];
    // Per list position: readings in a row that gave no value for any of the
    // sensor's series, and whether the user was told.
    int m_NoValueStreak[AcquisitionInputs] = {};
    bool m_ToldOutOfRange[AcquisitionInputs] = {};

    // Guards the resolved series.
    QMutex m_Mutex;
    CDataBranch* m_Series[AcquisitionInputs][AcquisitionMeasurements] = {};
    CDataBranch* m_ManualX = nullptr;

    std::vector<double> m_X[Targets];
    std::vector<double> m_Y[Targets];
    int m_Touched[Targets] = {};
    int m_TouchedCount = 0;
};

// Inline: called for every reading and value of a frame.
inline int CRunTargets::SeriesKey(int position, int measurement) const
{
    if (position < 0 || position >= AcquisitionInputs || measurement < 0 || measurement >= AcquisitionMeasurements)
        return -1;
    return m_SeriesKeys[position][measurement];
}

inline void CRunTargets::Add(int position, int measurement, double x, double y)
{
    const int target = position * AcquisitionMeasurements + measurement;
    if (m_Y[target].empty())
        m_Touched[m_TouchedCount++] = target;
    m_X[target].push_back(x);
    m_Y[target].push_back(y);
}

inline bool CRunTargets::NoteReading(int position, bool converted, int threshold)
{
    int& streak = m_NoValueStreak[position];
    streak = converted ? 0 : streak + 1;
    if (streak < threshold || m_ToldOutOfRange[position])
        return false;
    m_ToldOutOfRange[position] = true;
    return true;
}
