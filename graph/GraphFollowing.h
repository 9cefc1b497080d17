#pragma once

// What a graph follows as it arrives: a run (or a video-analysis run)
// acquired into it, or a video of one of its runs playing back, which draws
// the plots only up to the sample the video has reached; prediction mode
// stops the plots at a sample too. The window sets it as the hub reports;
// the ranges and the painting read it.
class CGraphFollowing
{
public:
    // A run is being acquired into this graph: it stays open and only follows the data.
    bool Running() const { return m_running; }
    void SetRunning(bool on) { m_running = on; }
    // The graph shows a timer series as bars.
    bool TimerGraph() const { return m_timerGraph; }
    void SetTimerGraph(bool on) { m_timerGraph = on; }
    // A video of one of the shown runs is playing back.
    bool VideoPlayback() const { return m_videoPlayback; }
    void SetVideoPlayback(bool on) { m_videoPlayback = on; }
    // The newest samples move the ranges: a run or a playback is followed.
    bool Live() const { return m_running || m_videoPlayback; }
    // -1 every sample, else the number of samples lines are drawn up to.
    int LastSampleToDraw() const { return m_lastSampleToDraw; }
    void SetLastSampleToDraw(int count) { m_lastSampleToDraw = count; }

private:
    bool m_running = false;
    bool m_timerGraph = false;
    bool m_videoPlayback = false;
    int m_lastSampleToDraw = -1;
};
