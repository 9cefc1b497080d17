#pragma once

// Finds the beats in a heart-rate sensor's pulse waveform and turns the beat times
// into a rate in beats per minute. One calculator per channel position; the
// conversion re-initialises it before every run.
class CSondrelHeartRateCalc
{
public:
    CSondrelHeartRateCalc();

    // The run-start state.
    void InitHeartRateMembers_newVersion();

    // One sample of the raw pulse reading. interval is the run's sample interval
    // in seconds; the calculator takes it at its first sample after initialisation.
    // Returns the rate, a whole number of beats per minute (0 until four beats).
    double CalcSondrelHeartRateAnalog_newVersion(double raw, double interval);

    double Rate() const { return m_Rate; }
    double AmplitudeThreshold() const { return m_AmplitudeThreshold; }
    double MinimumInterval() const { return m_MinimumInterval; }
    int BeatCount() const { return m_BeatCount; }

private:
    static constexpr int RingSize = 10;

    int m_Phase = 0; // 0 waiting for a peak, 1 waiting for a trough
    int m_MinimumBeats = 3;
    double m_AmplitudeThreshold = 5.0; // raw units
    double m_TimeConstant = 0.05; // seconds
    int m_TimeOut = 3; // seconds without a beat before the detector resets
    double m_ResetRate = 0.0;
    int m_RingPosition = 0;
    double m_Rate = 0.0;
    double m_Filtered = 0.0;
    double m_SampleInterval = 0.0;
    double m_BeatTimes[RingSize] = {};
    double m_Coefficients[2] = {}; // 1 − a, a
    double m_MinimumInterval = 0.3; // seconds
    double m_CurrentTime = 0.0;
    double m_TroughValue = 0.0;
    int m_BeatCount = 0;
    int m_PreviousBeatPosition = 0;
    int m_SampleCounter = 0;
    int m_PeakValue = 0;
};
