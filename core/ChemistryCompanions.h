#pragma once

#include "core/ConversionChannels.h"

#include <functional>

class CSetupInfo;

// The chemistry sensors of the sample conversion and what they keep from
// reading to reading: the last value before temperature compensation, the
// temperature of each main channel as its companion channel (the thermistor
// one position, or for ethanol one set-up index, above it) last read it, and
// the carbon-dioxide probe's warm-up hold. Data thread, as the conversion.
class CChemistryCompanions
{
public:
    // runGoing tells whether the logger of the run being converted is
    // running: a run's first sample then restarts the compensation.
    CChemistryCompanions(CSetupInfo& setup, std::function<bool()> runGoing);
    CChemistryCompanions(const CChemistryCompanions&) = delete;
    CChemistryCompanions& operator=(const CChemistryCompanions&) = delete;

    // Every run starts with the warm-up hold armed.
    void ResetRun();

    double CalcCo2(short sensorIndex, double raw, int sample, bool oneOff);
    double CalcDissolvedOxygen(double raw, int sample, int channel);
    double CalcConductivity(double raw, int sample, int channel);
    double CalcSalinity(double raw, int sample, int channel, bool temperatureSide);
    double CalcEthanol(double raw, int sample, int sensorIndex, bool temperatureSide, int slot);
    static int FindArrayPosition(const int* table, int count, double value);
    static int ReverseFindArrayPosition(const int* table, int start, double value);

    // The main sensors whose companion channel reports their temperature.
    enum Companion { Oxygen, Conductivity, Salinity, Ethanol };
    // Degrees Celsius as the companion of main channel (for ethanol: set-up
    // index) last read it; the sensor's reference temperature before that.
    double CompanionTemperature(Companion main, int channel) const;
    // A companion's reading for its main channel; a channel outside the
    // conversion's is ignored.
    void TakeCompanionTemperature(Companion main, int channel, double celsius);

private:
    CSetupInfo& m_Setup;
    std::function<bool()> m_RunGoing;

    // The temperature entries of main, all members of this object.
    const double* Temperatures(Companion main) const;

    // CO2 warm-up hold, per set-up sensor index.
    unsigned char m_Co2WarmedUp[ConversionChannels];
    // A companion channel writes its main channel's entry.
    double m_OxygenBase[ConversionChannels];
    double m_OxygenTemperature[ConversionChannels];
    double m_ConductivityValue[ConversionChannels];
    double m_ConductivityTemperature[ConversionChannels];
    double m_SalinityConductivity[ConversionChannels];
    double m_SalinityTemperature[ConversionChannels];
    double m_EthanolTemperature[ConversionChannels];
};
