/*
 * Picks a light pattern from a measured value and hands it to the sink as one request of three
 * sequences. The start-of-run decision comes first, because it sets the shared state that lets
 * value updates through or blocks them. Each update then takes one path: a limit table gives the
 * band, and a band that differs from the state is sent and stored as the new state. Repeated
 * values inside one band therefore send nothing.
 */
#include "core/LedFeedback.h"

#include <iterator>

namespace {

const unsigned char kLedRequestKind = 2;

CLedSequence Steady(unsigned char n)
{
    return CLedSequence(n, 0, 0, 1, 0, 0, 0, 0);
}

// The first band whose upper limit the value does not exceed; above all limits,
// or not a number, the last band.
EnumLedStates Band(float value, const float* limits, int count)
{
    // The limits must ascend, and each belongs to the band below it: a humidity of 50 passes at i
    // = 1 and gives LedBand4, while 50.1 gives LedBand5.
    for (int i = 0; i < count; ++i)
        if (value <= limits[i])
            return static_cast<EnumLedStates>(LedBand3 + i);
    return static_cast<EnumLedStates>(LedBand3 + count);
}

} // namespace

QByteArray SondLedFrame(const CLedRequest& request)
{
    QByteArray frame;
    // 4 header bytes, 1 kind byte and 3 times 8 sequence bytes: 29, so the appends need no
    // reallocation.
    frame.reserve(4 + 1 + 3 * 8);
    frame.append(char(0xBC)).append(char(0x9E)).append(char(0x1A)).append(char(0x50));
    frame.append(char(request.kind));
    for (const CLedSequence* s : {&request.first, &request.second, &request.third})
        frame.append(reinterpret_cast<const char*>(s->getLedColorSequenceBytes()), 8);
    return frame;
}

CLedFeedback::CLedFeedback(RequestSink sink)
    : m_Sink(std::move(sink))
{ }

void CLedFeedback::activateGeneralMeasuringLedSequence(bool severalValues, bool lowRateModel, int firstSensorSlot)
{
    if (!lowRateModel) {
        m_LedState = LedNoFeedback;
        return;
    }
    // Set before the slot is looked at, so both early returns below leave the value updates
    // enabled.
    m_LedState = LedFeedbackArmed;
    if (!severalValues) {
        if (firstSensorSlot < 0)
            return;
        switch (firstSensorSlot) {
        case 166:
        case 167:
        case 169:
        case 176:
        case 177:
        case 178:
        case 179:
            return; // the value updates drive the LEDs
        default:
            break;
        }
    }
    // In this state Update ignores values, so they cannot replace the fixed indication.
    m_LedState = LedMeasuring;
    sendLedSequenceFeedbackRequestToSond(kLedRequestKind, CLedSequence(), Steady(255), CLedSequence());
}

void CLedFeedback::Update(float value, BandFunction band, ActivateFunction activate)
{
    // One snapshot serves both tests, as another thread may write the state between them.
    const int state = m_LedState.load();
    if (state == LedNoFeedback || state == LedMeasuring)
        return;
    // The armed state is 0 and bands start at 3, so the first value after arming always differs
    // and sends a request.
    const EnumLedStates b = band(value);
    if (b != state)
        (this->*activate)(b);
}

void CLedFeedback::updateHumidityLedSequence(float humidity)
{
    Update(humidity, &calculateHumidityLedState, &CLedFeedback::activateHumidityLedSequence);
}

void CLedFeedback::updateAmbientTemperatureLedSequence(float temperature)
{
    Update(temperature, &calculateAmbientTemperatureLedState, &CLedFeedback::activateAmbientTemperatureLedSequence);
}

void CLedFeedback::updateHeartRateLedSequence(float rate)
{
    Update(rate, &calculateHeartRateLedState, &CLedFeedback::activateHeartRateLedSequence);
}

void CLedFeedback::updateSondTemperatureLedSequence(float temperature)
{
    Update(temperature, &calculateSondTemperatureLedState, &CLedFeedback::activateSondTemperatureLedSequence);
}

EnumLedStates CLedFeedback::calculateHumidityLedState(float humidity)
{
    static const float limits[] = {20.0f, 50.0f, 60.0f, 80.0f};
    return Band(humidity, limits, 4);
}

EnumLedStates CLedFeedback::calculateAmbientTemperatureLedState(float temperature)
{
    static const float limits[] = {16.0f, 20.0f, 25.5f, 34.0f};
    return Band(temperature, limits, 4);
}

EnumLedStates CLedFeedback::calculateHeartRateLedState(float rate)
{
    // Five limits give six bands, up to LedBand8 above 170, which matches the cases in
    // activateHeartRateLedSequence.
    static const float limits[] = {70.0f, 110.0f, 130.0f, 150.0f, 170.0f};
    return Band(rate, limits, 5);
}

EnumLedStates CLedFeedback::calculateSondTemperatureLedState(float temperature)
{
    // Six limits give a seventh band: above 70 the result is LedBand9, which the other three
    // quantities never reach.
    static const float limits[] = {10.0f, 25.0f, 35.0f, 45.0f, 55.0f, 70.0f};
    return Band(temperature, limits, 6);
}

void CLedFeedback::activateHumidityLedSequence(EnumLedStates band)
{
    static const SteadyBand bands[] = {
        {LedBand3, 255, 255, 255},
        {LedBand4, 0, 0, 30},
        {LedBand5, 0, 0, 100},
        {LedBand6, 0, 0, 175},
        {LedBand7, 0, 0, 255},
    };
    sendSteadyBand(band, bands, int(std::size(bands)));
}

void CLedFeedback::activateAmbientTemperatureLedSequence(EnumLedStates band)
{
    static const SteadyBand bands[] = {
        {LedBand3, 0, 0, 255},
        {LedBand4, 0, 0, 100},
        {LedBand5, 255, 255, 255},
        {LedBand6, 100, 0, 0},
        {LedBand7, 255, 0, 0},
    };
    sendSteadyBand(band, bands, int(std::size(bands)));
}

void CLedFeedback::activateHeartRateLedSequence(EnumLedStates band)
{
    // Blink pattern per band: c and d set the pulse's timing in the firmware.
    unsigned char c = 0;
    unsigned char d = 0;
    switch (band) {
    case LedBand3:
        c = 8;
        d = 30;
        break;
    case LedBand4:
        c = 10;
        d = 25;
        break;
    case LedBand5:
        c = 12;
        d = 20;
        break;
    case LedBand6:
        c = 17;
        d = 15;
        break;
    case LedBand7:
        c = 25;
        d = 10;
        break;
    case LedBand8:
        c = 51;
        d = 5;
        break;
    default:
        return;
    }
    // For LedBand3, c = 8 and d = 30 give 255, 248, 30, 0, 8, 30, 0, 0. The cases set c between 8
    // and 51, so 256 - c fits in a byte; other bands have already returned.
    const CLedSequence first(255, static_cast<unsigned char>(256 - c), d, 0, c, d, 0, 0);
    sendLedSequenceFeedbackRequestToSond(kLedRequestKind, first, CLedSequence(), CLedSequence());
    m_LedState = band;
}

// LedBand9 is handled apart because a SteadyBand entry holds only steady intensities, and that
// band's first sequence is not one.
void CLedFeedback::activateSondTemperatureLedSequence(EnumLedStates band)
{
    if (band == LedBand9) {
        // The hottest band has a sequence of its own.
        sendLedSequenceFeedbackRequestToSond(
            kLedRequestKind, CLedSequence(255, 239, 15, 15, 0, 0, 0, 0), Steady(0), Steady(0));
        m_LedState = band;
        return;
    }
    static const SteadyBand bands[] = {
        {LedBand3, 0, 0, 255},
        {LedBand4, 0, 0, 150},
        {LedBand5, 255, 255, 255},
        {LedBand6, 100, 0, 0},
        {LedBand7, 175, 0, 0},
        {LedBand8, 255, 0, 0},
    };
    sendSteadyBand(band, bands, int(std::size(bands)));
}

void CLedFeedback::sendSteadyBand(EnumLedStates band, const SteadyBand* bands, int count)
{
    for (int i = 0; i < count; ++i) {
        if (bands[i].band == band) {
            sendLedSequenceFeedbackRequestToSond(
                kLedRequestKind, Steady(bands[i].first), Steady(bands[i].second), Steady(bands[i].third));
            // Taking the band as the state makes the next value in the same band compare equal in
            // Update.
            m_LedState = band;
            return;
        }
    }
}

void CLedFeedback::sendLedSequenceFeedbackRequestToSond(
    unsigned char kind, const CLedSequence& first, const CLedSequence& second, const CLedSequence& third)
{
    CLedRequest request;
    request.kind = kind;
    request.first = first;
    request.second = second;
    request.third = third;
    // Without a sink the request is dropped, though the callers still store the new state.
    if (m_Sink)
        m_Sink(request);
}
