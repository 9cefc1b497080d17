#pragma once

#include "core/GlobalConstants.h"
#include "core/GlobalTable.h"
#include "core/LowPassFilter.h"
#include "core/SafeArray.h"

class CDataBranch;
class CDataManager;
class CLogicManagerBase;
class CSensorParametersInfo;
class CSetupInfo;
class ILogger;
struct SensorCalibrationInfo;

// Per-channel state exists for these channel positions: one per input of a
// logger's sample frame.
constexpr int ConversionChannels = 32;
// Measurements of a catalogue slot.
constexpr int ConversionMeasurements = 8;

// Turns raw logger readings into physical values: the channel's low-pass filter,
// the catalogue slot's rule, the slot's user calibration, the clamp to the
// measurement's range and the user's zero. One object, embedded in the run data
// store. It keeps the per-run state of the rules per channel position and has no
// lock: the acquisition converts on the logger's data thread, single readings
// (snapshot, trigger levels) on the GUI thread.
class CDataConversion
{
public:
    explicit CDataConversion(CDataManager* owner = nullptr);
    ~CDataConversion();
    CDataConversion(const CDataConversion&) = delete;
    CDataConversion& operator=(const CDataConversion&) = delete;

    // The pipeline for one measurement of one reading. channel 0..31 selects the
    // per-channel state; sensorIndex is the set-up list position; sample is 0 at
    // a run's first sample; aux is set to 0 and handed on to the calculators that
    // use it; lastMeasurement is set for the sensor's last active measurement of
    // this sample; oneOff marks a single reading outside a run (never filtered).
    // Returns NoConversionValue when the reading yields no value.
    double ConvertDataSample(ILogger* logger, int channel, int sensorIndex, int slot, double raw, long sample,
        short& aux, short measurement, bool lastMeasurement, bool oneOff);
    // A single reading for measurement 0 (trigger levels): sample 1, one-off.
    double ConvertBySensorType(ILogger* logger, int channel, int sensorIndex, int slot, double raw);
    // The slot's rule on an already filtered reading; zero receives the zero used.
    double ConvertDefaultSample(ILogger* logger, int channel, int sensorIndex, int slot, double raw, long sample,
        short& aux, short measurement, bool lastMeasurement, bool oneOff, int& zero);

    // The logger's zero for a channel and slot, truncated towards zero; the
    // catalogue's zero without a logger.
    int GetZero(ILogger* logger, short channel, int slot);
    // Gain of the slot (single precision, widened) times (raw - zero).
    double GetTrueVal(double raw, int zero, int slot) const;

    // At each logger handshake: the logic manager's raw full scale becomes 4096.
    void SetTables(ILogger* logger, CLogicManagerBase* logicManager);
    // The per-run reset.
    void ResetVar();
    // Before a run: the reset, and the previous run's series of each active sensor.
    void InitBeforRun(ILogger* logger);
    // Centred moving average over width elements around index of a series array.
    double FunctionAverage(CSafeArray<double>* array, int index, int width);

    // Temperature sensors, degrees Celsius.
    double CalcTempM40P140(int slot, double raw);
    double CalcSondrelTempM40P140(int slot, double raw);
    double CalcTempM30P50(double raw, ILogger* logger);
    double CalcTempM200P400(double raw);
    double CalcTempM200P400_EN(double raw);
    double CalcTemp750(double raw);
    double CalcTemp1200(double raw, int selector);

    // Chemistry sensors.
    double CalcCo2(short sensorIndex, double raw, int sample, bool oneOff);
    double CalcDissolvedOxygen(double raw, int sample, int channel);
    double CalcConductivity(double raw, int sample, int channel);
    double CalcSalinity(double raw, int sample, int channel, bool temperatureSide);
    double CalcEthanol(double raw, int sample, int sensorIndex, bool temperatureSide, int slot);
    static int FindArrayPosition(const int* table, int count, double value);
    static int ReverseFindArrayPosition(const int* table, int start, double value);

    // Special calculators. Each slot whose rule hands its reading to a calculator
    // reaches it through exactly one of these dispatch points; until the
    // calculators are connected they yield NoConversionValue (no value is stored)
    // and the LED and reset hooks do nothing.
    // Sound level, slots 83 (45-80 dB) and 100 (65-110 dB).
    double CalcSondrelSoundSensorRange48_80(int channel, float raw, long sample);
    double CalcSondrelSoundSensor(int channel, float raw, long sample);
    // True RMS of the +-30 V sensor (slot 121, measurements after the first).
    double CalcSondrelVoltageTRMS(int channel, float volts, long sample);
    // Geiger counter, slot 149.
    double CalcGMCounter(int channel, long sample, double raw, short measurement);
    // Wireless distance sensor, slot 142 (raw truncated to an int).
    double calcNewDistance(int raw, short measurement, int channel, long sample);
    // Distance of slots 25 and 103 for a sample's first conversion; may replace
    // distance and lastDistance (NoConversionValue in lastDistance: no distance).
    double CalcOnlyDistance(int loggerType, bool oneOff, double& distance, double& lastDistance, short measurement,
        bool lastMeasurement, double raw, long sample, int channel, int slot, ILogger* logger, short& aux,
        const ExperimentInterval& interval);
    // Rotary motion, slots 48 and 127.
    double CalcRotary2(short measurement, int channel, double raw, int zero, int slot,
        const SensorCalibrationInfo& calibration, long sample, short& aux, const ExperimentInterval& interval,
        bool lastMeasurement);
    // Heart rate of the channel's calculator (slots 21, 29, 79, 93, 126, 128, 129, 178).
    double CalcHeartRate(int channel, double raw);
    // Cuff-pressure watch of the blood-pressure slots 61 and 94.
    void CalculateBloodPressureInfo(double pressure, short channel, ILogger* logger, CSetupInfo* setup);
    // Wind speed, slots 34 and 147; rate is 1 / the sample interval.
    double CalcWindSpeed(int channel, float raw, long sample, short measurement, float rate);
    // Smart pulley, slots 36 and 110: the channel's calculator is initialised at
    // sample 0, then converts every reading.
    void InitSmartPulley(int channel);
    double CalcSmartPulley(
        int channel, double raw, long sample, float interval, short measurement, bool slot36, double pulleyConstant);
    // LED feedback of the wireless logger: the start-of-run decision and the
    // per-value updates of slots 166, 167, 178 and 179.
    void activateGeneralMeasuringLedSequence(bool severalValues);
    void updateHumidityLedSequence(float value);
    void updateAmbientTemperatureLedSequence(float value);
    void updateHeartRateLedSequence(float value);
    void updateSondTemperatureLedSequence(float value);
    // The calculators' part of the per-run reset.
    void ResetSpecialCalculators();

    // The set-up model the rules read (sensor calibration, ion choice, zero):
    // the one given here, else the owning data store's.
    void SetSetupInfo(CSetupInfo* setup) { m_pSetupInfo = setup; }
    CSetupInfo* Setup() const;

    // Counting slots: running sum and the sample whose reading was last added.
    double m_CountTotal[ConversionChannels];
    long m_CountLastSample[ConversionChannels];
    // Motion of the distance rules; the sample whose motion is still to be derived.
    double m_Position[ConversionChannels];
    double m_Velocity[ConversionChannels];
    double m_Acceleration[ConversionChannels];
    double m_PrevPosition[ConversionChannels];
    double m_PrevVelocity[ConversionChannels];
    long m_NextSampleNumber[ConversionChannels];
    // CO2 warm-up hold, per set-up sensor index.
    unsigned char m_Co2WarmedUp[ConversionChannels];
    // Chemistry state; a companion channel writes its main channel's entry (one
    // position, or for ethanol one set-up index, below its own).
    double m_OxygenBase[ConversionChannels];
    double m_OxygenTemperature[ConversionChannels];
    double m_ConductivityValue[ConversionChannels];
    double m_ConductivityTemperature[ConversionChannels];
    double m_SalinityConductivity[ConversionChannels];
    double m_SalinityTemperature[ConversionChannels];
    double m_EthanolTemperature[ConversionChannels];
    // Last distance of the distance rules; NoConversionValue when there is none.
    double m_LastDistance = 0.0;
    // Per channel, the previous run's series of the sensor now active there.
    CDataBranch* m_LastRunSeries[ConversionChannels];
    // Set by the owning logic manager before any conversion runs.
    CLogicManagerBase* m_pLogicManager = nullptr;
    CButterWorthFilter m_LowPassFilters[ConversionChannels];
    // LED feedback state (0 armed, 1 none, 2 measuring shown, 3..9 a value band).
    int m_LedState = 1;

private:
    // What one call of the rule step reads of the logger, the catalogue and the set-up.
    struct RuleContext;

    double ApplyRule(RuleContext& ctx);
    // The rules that are a fixed function of the slot's linear value L alone
    // (linear, unit factors, sign and magnitude); false for any other slot.
    static bool IsLinearValueRule(int slot);
    static double LinearValueRule(
        int slot, short measurement, bool oneOff, double value, double calibrationFactor, double setupFactor);
    double CountingRule(const RuleContext& ctx);
    double SmartPulleyRule(const RuleContext& ctx);
    double DistanceRule(const RuleContext& ctx);
    double IonElectrodeRule(const RuleContext& ctx);
    double ThermistorRule(const RuleContext& ctx);
    double BloodPressureStep(const RuleContext& ctx, double pressure);

    // The calibration and the set zero a run uses, per channel (and measurement).
    struct RunCalibration {
        int slot = -1; // -1: not taken yet
        int type = 0;
        double gain = 1.0;
        double offset = 0.0;
        double factor = 0.0;
    };
    struct RunZero {
        int slot = -1; // -1: not taken yet
        int sensorIndex = -1;
        double value = 0.0; // 0 when no zero is set
    };
    double ReadSetZero(int sensorIndex, short measurement) const;
    double SetZero(int channel, int sensorIndex, int slot, short measurement, long sample, bool oneOff);

    const CSensorParametersInfo* Slot(int slot) const;
    SensorCalibrationInfo Calibration(int slot) const;
    double SampleInterval() const;
    bool ActiveLoggerRunning() const;
    float SetupCalibrationFactor(int sensorIndex) const;
    float SetupCalibrationOffset(int sensorIndex) const;

    CDataManager* m_pOwner = nullptr;
    CSetupInfo* m_pSetupInfo = nullptr;
    RunCalibration m_RunCalibration[ConversionChannels];
    RunZero m_RunZero[ConversionChannels][ConversionMeasurements];
};
