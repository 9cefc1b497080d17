#pragma once

#include "loggerapi/LoggerRecords.h"

#include <QByteArray>

#include <atomic>
#include <functional>

// What the wireless logger's LEDs show during a run.
enum EnumLedStates : int {
    LedFeedbackArmed = 0, // value feedback armed, no band shown yet
    LedNoFeedback = 1,
    LedMeasuring = 2, // the fixed measuring indication
    LedBand3 = 3,
    LedBand4 = 4,
    LedBand5 = 5,
    LedBand6 = 6,
    LedBand7 = 7,
    LedBand8 = 8,
    LedBand9 = 9,
};

// One LED request: a kind byte and three light sequences, always handed over
// whole so the logger never sends half of one request and half of another.
struct CLedRequest {
    unsigned char kind = 2;
    CLedSequence first;
    CLedSequence second;
    CLedSequence third;

    bool operator==(const CLedRequest& o) const
    {
        return kind == o.kind && first == o.first && second == o.second && third == o.third;
    }
};

// The wireless logger's set-LEDs frame for a request: BC 9E 1A 50, the kind
// byte, then the eight bytes of the first, second and third sequence.
QByteArray SondLedFrame(const CLedRequest& request);

// Decides what the LEDs show: the fixed measuring indication, or, with a single
// sensor that has value feedback, a band that follows the measured value. Each
// decision goes to the request sink, which stores it in the set-up model and
// announces it with the hub's SetSondLeds.
class CLedFeedback
{
public:
    using RequestSink = std::function<void(const CLedRequest&)>;

    explicit CLedFeedback(RequestSink sink);

    // The per-run reset: no feedback until the run's first frame.
    void ResetRun() { m_LedState = LedNoFeedback; }
    EnumLedStates State() const { return static_cast<EnumLedStates>(m_LedState.load()); }

    // The start-of-run decision, on a run's first frame. severalValues: the frame
    // holds more than one value; lowRateModel: the set-up's low-rate flag;
    // firstSensorSlot: catalogue slot of the set-up's first sensor, -1 without one.
    void activateGeneralMeasuringLedSequence(bool severalValues, bool lowRateModel, int firstSensorSlot);

    void updateHumidityLedSequence(float humidity);
    void updateAmbientTemperatureLedSequence(float temperature);
    void updateHeartRateLedSequence(float rate);
    void updateSondTemperatureLedSequence(float temperature);

    static EnumLedStates calculateHumidityLedState(float humidity);
    static EnumLedStates calculateAmbientTemperatureLedState(float temperature);
    static EnumLedStates calculateHeartRateLedState(float rate);
    static EnumLedStates calculateSondTemperatureLedState(float temperature);

    void activateHumidityLedSequence(EnumLedStates band);
    void activateAmbientTemperatureLedSequence(EnumLedStates band);
    void activateHeartRateLedSequence(EnumLedStates band);
    void activateSondTemperatureLedSequence(EnumLedStates band);

    void sendLedSequenceFeedbackRequestToSond(
        unsigned char kind, const CLedSequence& first, const CLedSequence& second, const CLedSequence& third);

private:
    // A band shown as three steady intensities, one per sequence.
    struct SteadyBand {
        EnumLedStates band;
        unsigned char first, second, third;
    };
    // Sends the listed band's request and takes it as the state; an unlisted band changes nothing.
    void sendSteadyBand(EnumLedStates band, const SteadyBand* bands, int count);

    using BandFunction = EnumLedStates (*)(float);
    using ActivateFunction = void (CLedFeedback::*)(EnumLedStates);
    void Update(float value, BandFunction band, ActivateFunction activate);

    // Written on the data thread, and by single readings on the GUI thread.
    std::atomic<int> m_LedState {LedNoFeedback};
    RequestSink m_Sink;
};
