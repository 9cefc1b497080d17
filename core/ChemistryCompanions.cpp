/*
 * Converts the raw readings of the chemistry sensors by combining the formulas of
 * ChemistryConversion with values kept per channel. A temperature arrives in a separate call,
 * through TakeCompanionTemperature or a temperatureSide reading, and is stored in the main
 * channel's entry, from which that channel's later readings are compensated. A thermistor reading
 * that fails to convert leaves the stored temperature as it was.
 */
#include "core/ChemistryCompanions.h"

#include "core/ChemistryConversion.h"
#include "core/GlobalConstants.h"
#include "core/SetupInfo.h"
#include "core/TemperatureConversion.h"

CChemistryCompanions::CChemistryCompanions(CSetupInfo& setup, std::function<bool()> runGoing)
    : m_Setup(setup)
    , m_RunGoing(std::move(runGoing))
{
    for (int c = 0; c < ConversionChannels; ++c) {
        m_Co2WarmedUp[c] = 0;
        m_OxygenBase[c] = 0.0;
        m_ConductivityValue[c] = 0.0;
        m_SalinityConductivity[c] = 0.0;
        // The companions' temperatures until their first reading: the sensors'
        // reference temperatures, at which no compensation is applied.
        m_OxygenTemperature[c] = 20.0;
        m_ConductivityTemperature[c] = 25.0;
        m_SalinityTemperature[c] = 25.0;
        m_EthanolTemperature[c] = 25.0;
    }
}

const double* CChemistryCompanions::Temperatures(Companion main) const
{
    switch (main) {
    case Oxygen:
        return m_OxygenTemperature;
    case Conductivity:
        return m_ConductivityTemperature;
    case Salinity:
        return m_SalinityTemperature;
    case Ethanol:
        break;
    }
    return m_EthanolTemperature;
}

double CChemistryCompanions::CompanionTemperature(Companion main, int channel) const
{
    return ValidConversionChannel(channel) ? Temperatures(main)[channel] : NoConversionValue;
}

void CChemistryCompanions::TakeCompanionTemperature(Companion main, int channel, double celsius)
{
    // Casting const away is allowed because Temperatures returns only arrays of this object, which
    // is not const here.
    if (ValidConversionChannel(channel))
        const_cast<double*>(Temperatures(main))[channel] = celsius;
}

// Clears the warm-up hold alone; the stored temperatures carry over, and only oxygen and
// conductivity restart theirs at sample 0.
void CChemistryCompanions::ResetRun()
{
    for (unsigned char& warmedUp : m_Co2WarmedUp)
        warmedUp = 0;
}

double CChemistryCompanions::CalcCo2(short sensorIndex, double raw, int sample, bool oneOff)
{
    // A single reading is converted at once and leaves the hold of the current run untouched.
    if (!oneOff && ValidConversionChannel(sensorIndex)) {
        unsigned char& warmedUp = m_Co2WarmedUp[sensorIndex];
        if (sample == 0)
            warmedUp = 0;
        // Once one reading reaches the threshold the flag stays set, so a later dip below it is
        // converted instead of giving 0.0.
        if (!warmedUp) {
            // The probe reads low while it warms up; the hold releases once.
            if (raw < ChemistryConversion::Co2WarmUpThreshold)
                return 0.0;
            warmedUp = 1;
        }
    }
    return ChemistryConversion::Co2Ppm(raw, m_Setup.GetSensorCalibration(sensorIndex).offset);
}

double CChemistryCompanions::CalcDissolvedOxygen(double raw, int sample, int channel)
{
    if (!ValidConversionChannel(channel))
        return NoConversionValue;
    m_OxygenBase[channel] = ChemistryConversion::DissolvedOxygenBase(raw);
    // Sample 0 without a running logger keeps the temperature last read.
    if (sample == 0 && m_RunGoing())
        m_OxygenTemperature[channel] = 20.0;
    return ChemistryConversion::DissolvedOxygen(m_OxygenBase[channel], m_OxygenTemperature[channel]);
}

double CChemistryCompanions::CalcConductivity(double raw, int sample, int channel)
{
    if (!ValidConversionChannel(channel))
        return NoConversionValue;
    const double c = ChemistryConversion::ConductivityUncompensated(raw);
    m_ConductivityValue[channel] = c;
    // Tested before the compensation, which would scale the marker as if it were a conductivity.
    if (c == NoConversionValue)
        return c;
    if (sample == 0 && m_RunGoing()) {
        m_ConductivityTemperature[channel] = 25.0;
        return c;
    }
    return ChemistryConversion::CompensateTo25C(c, m_ConductivityTemperature[channel]);
}

double CChemistryCompanions::CalcSalinity(double raw, int sample, int channel, bool temperatureSide)
{
    if (!ValidConversionChannel(channel))
        return NoConversionValue;
    if (temperatureSide) {
        const double t = TemperatureConversion::CompanionThermistor(ChemistryConversion::SalinityThermistorOhms(raw));
        // The thermistor on channel 5 serves entry 4; channel 0 has no main channel below it.
        if (t != NoConversionValue && channel > 0)
            m_SalinityTemperature[channel - 1] = t;
        return t;
    }
    const double c = ChemistryConversion::SalinityConductivity(raw);
    // From the second sample on, the previous sample's conductivity with the
    // latest companion temperature.
    const double b = sample == 0
        ? c
        : ChemistryConversion::CompensateTo25C(m_SalinityConductivity[channel], m_SalinityTemperature[channel]);
    // Stored only after b is formed, so that b uses the previous sample: samples 0 and 1 both
    // report from the conductivity of sample 0, and sample 2 from that of sample 1. A failed
    // reading leaves the older value for the next sample.
    if (c != NoConversionValue)
        m_SalinityConductivity[channel] = c;
    if (b == NoConversionValue)
        return NoConversionValue;
    return ChemistryConversion::SalinityFromConductivity(b);
}

double CChemistryCompanions::CalcEthanol(double raw, int sample, int sensorIndex, bool temperatureSide, int slot)
{
    (void)sample;
    (void)slot;
    if (temperatureSide) {
        const double t = TemperatureConversion::CompanionThermistor(ChemistryConversion::EthanolThermistorOhms(raw));
        // The index may equal ConversionChannels, since the entry written is one lower, the last
        // of the array.
        if (t != NoConversionValue && sensorIndex > 0 && sensorIndex <= ConversionChannels)
            m_EthanolTemperature[sensorIndex - 1] = t;
        return t;
    }
    // An index without an entry is converted at the reference temperature instead of being
    // refused.
    const double t = ValidConversionChannel(sensorIndex) ? m_EthanolTemperature[sensorIndex] : 25.0;
    const auto calibration = m_Setup.GetSensorCalibration(sensorIndex);
    return ChemistryConversion::EthanolPercent(raw, t, calibration.factor, calibration.offset);
}

int CChemistryCompanions::FindArrayPosition(const int* table, int count, double value)
{
    return ChemistryConversion::FindArrayPosition(table, count, value);
}

int CChemistryCompanions::ReverseFindArrayPosition(const int* table, int start, double value)
{
    return ChemistryConversion::ReverseFindArrayPosition(table, start, value);
}
