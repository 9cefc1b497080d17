/*
 * Turns raw readings of the distance sensors into position, velocity and acceleration, with one
 * running state per channel. calcNewDistance and ConvertDistanceRule both pass a new sample number
 * to Advance, then answer the requested measurement from the stored state, so repeated calls for
 * one sample derive it once. ConvertDistanceRule first goes through CalcOnlyDistance, which
 * settles the distance and updates the last distance, history and position table. Single readings
 * leave all of this state unchanged.
 */
#include "core/DistanceCalc.h"

#include "core/GlobalConstants.h"
#include "loggerapi/ILogger.h"

void CDistanceCalc::ResetRun()
{
    for (Motion& m : m_Motion)
        m = Motion();
    m_LastDistance.fill(0.0);
    m_HistorySample.fill(-1);
}

// Uses backward differences. With interval 0.1 and distances 1.0, 1.2, 1.5 from sample 0, the
// velocities are 0, 2, 3 and the accelerations 0, 0, 10.
void CDistanceCalc::Advance(Motion& m, double distance, long sample, double interval)
{
    if (sample == 0)
        m.derivedSamples = 0;
    m.position = distance;
    // Written as a negation so that a NaN interval also lands here, along with zero and negative
    // ones, and nothing is divided by it.
    if (m.derivedSamples == 0 || !(interval > 0.0)) {
        m.velocity = 0.0;
        m.acceleration = 0.0;
    } else {
        m.velocity = (distance - m.prevPosition) / interval;
        // The first velocity of a run has no predecessor to differ from.
        m.acceleration = m.derivedSamples == 1 ? 0.0 : (m.velocity - m.prevVelocity) / interval;
    }
    m.prevPosition = m.position;
    m.prevVelocity = m.velocity;
    m.lastSample = sample;
    if (m.derivedSamples < 2)
        ++m.derivedSamples;
}

double CDistanceCalc::calcNewDistance(int raw, int measurement, int channel, long sample, double interval, bool oneOff)
{
    if (!ValidChannel(channel))
        return 0.0;
    const double distance = raw / 400.0;
    Motion& m = m_Motion[channel];
    // A single reading skips this, so its distance is fresh while velocity and acceleration are
    // those of the run's latest sample.
    if (!oneOff && sample != m.lastSample)
        Advance(m, distance, sample, interval);
    switch (measurement) {
    case 0:
        return distance;
    case 1:
        return distance * 100.0;
    case 2:
        return m.velocity;
    case 3:
        return m.acceleration;
    default:
        return 0.0;
    }
}

double CDistanceCalc::CalcOnlyDistance(int loggerType, bool oneOff, double& distance, int measurement, double raw,
    long sample, int channel, LoggerRunState* runState)
{
    // Other logger types keep the distance the caller passed in, such as the one
    // ConvertDistanceRule scales for slot 103.
    if (loggerType == 12 || loggerType == 14)
        distance = raw;
    else if (loggerType == 60)
        distance = raw / 10.0;
    if (oneOff || !ValidChannel(channel))
        return distance;

    m_LastDistance[channel] = distance;
    const bool tableEntry = runState && measurement >= 0 && measurement < 32;
    if (sample == 0) {
        // Calling an empty std::function throws, hence the test.
        if (m_WorkDataReset)
            m_WorkDataReset(channel, measurement);
        if (tableEntry)
            runState->positionTable[channel][measurement] = -1;
    }
    // Repeated calls for one sample must not shift the history twice.
    if (sample != m_HistorySample[channel]) {
        std::array<double, 4>& h = m_History[channel];
        h[3] = h[2];
        h[2] = h[1];
        h[1] = h[0];
        h[0] = distance;
        m_HistorySample[channel] = sample;
    }
    // The marker has already entered the last distance and the history, but it never reaches the
    // position table as a converted sample.
    if (distance == NoConversionValue)
        return NoConversionValue;
    if (tableEntry)
        runState->positionTable[channel][measurement] = static_cast<int>(sample);
    return 0.0;
}

double CDistanceCalc::ConvertDistanceRule(int slot, double raw, int secondVersion, int loggerType, bool oneOff,
    int measurement, long sample, int channel, double interval, LoggerRunState* runState)
{
    double distance = 0.0;
    // A raw value of 1500 gives 15.0 at version 13 and 1.5 at version 14.
    if (slot == 103)
        distance = secondVersion <= 13 ? raw / 100.0 : raw / 1000.0;
    if (!ValidChannel(channel))
        return 0.0;
    Motion& m = m_Motion[channel];

    if (oneOff) {
        // A single reading (snapshot, trigger list) leaves the run's motion alone.
        CalcOnlyDistance(loggerType, true, distance, 0, raw, sample, channel, runState);
        // Slot 25 answers every measurement of a single reading with the distance; slot 103 takes
        // the others from the stored motion.
        if (slot == 25 || measurement == 0)
            return distance;
    } else if (sample != m.lastSample) {
        if (CalcOnlyDistance(loggerType, false, distance, 0, raw, sample, channel, runState) == NoConversionValue)
            return NoConversionValue; // no distance for this sample: store nothing, try again next call
        Advance(m, distance, sample, interval);
    }

    switch (measurement) {
    case 0:
        return m.position;
    case 1:
        return m.velocity; // outgoing
    case 2:
        return m.acceleration;
    case 3:
        return -m.velocity; // incoming
    case 4:
        return -m.acceleration;
    default:
        return 0.0;
    }
}

const CDistanceCalc::Motion& CDistanceCalc::MotionOf(int channel) const
{
    // Static because a reference to it is returned and must outlive the call.
    static const Motion none;
    return ValidChannel(channel) ? m_Motion[channel] : none;
}

double CDistanceCalc::LastDistance(int channel) const
{
    return ValidChannel(channel) ? m_LastDistance[channel] : 0.0;
}

const std::array<double, 4>& CDistanceCalc::History(int channel) const
{
    static const std::array<double, 4> none {};
    return ValidChannel(channel) ? m_History[channel] : none;
}
