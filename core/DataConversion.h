#pragma once

#include "core/BloodPressureCalc.h"
#include "core/ChemistryCompanions.h"
#include "core/ConversionChannels.h"
#include "core/DistanceCalc.h"
#include "core/GeigerCalc.h"
#include "core/GlobalConstants.h"
#include "core/GlobalTable.h"
#include "core/HeartRateCalc.h"
#include "core/InputFilters.h"
#include "core/LedFeedback.h"
#include "core/RotaryCalc.h"
#include "core/RunCalibrations.h"
#include "core/RunDataParts.h"
#include "core/SafeArray.h"
#include "core/SmartPulley.h"
#include "core/SoundLevelCalc.h"
#include "core/VoltageRmsCalc.h"
#include "core/WindSpeed.h"

#include <atomic>

class CSensorParametersInfo;
struct SensorCalibrationInfo;

// Turns raw logger readings into physical values: the channel's low-pass filter,
// the catalogue slot's rule, the slot's user calibration, the clamp to the
// measurement's range and the user's zero. One object, embedded in the run data
// store. It keeps the per-run state of the rules per channel position and has no
// lock: the acquisition converts on the logger's data thread, single readings
// (snapshot, trigger levels) on the GUI thread.
class CDataConversion
{
public:
    // The end of a blood-pressure cuff cycle is queued to guiContext and handed to
    // the store through bloodPressure (which outlives this); distanceReset empties the store's distance
    // work data at a distance channel's first sample (see the calculators).
    CDataConversion(const CRunDataParts& parts, QObject* guiContext, CBloodPressureCalc::Host& bloodPressure,
        CDistanceCalc::WorkDataReset distanceReset);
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

    // At each logger handshake: the raw full scale becomes 4096.
    void SetTables(ILogger* logger);
    // The per-run reset.
    void ResetVar();
    // Before a run: the reset; the logger becomes the one whose run the rules
    // that treat a run's first sample apart ask whether it is running.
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

    // The set-up model the rules read (sensor calibration, ion choice, zero).
    CSetupInfo* Setup() const { return &m_Parts.setup; }

    // Sample interval of the current run; set when a run's data entries are
    // created, read by the rules.
    void SetRunInterval(const ExperimentInterval& interval) { m_RunInterval = interval; }
    const ExperimentInterval& RunInterval() const { return m_RunInterval; }
    // Raw full scale of the connected logger's readings (SetTables); 0 before
    // the first handshake.
    int RawFullScale() const { return m_RawFullScale.load(); }
    // A counting slot's running sum on a channel position.
    double CountTotal(int channel) const { return ValidConversionChannel(channel) ? m_CountTotal[channel] : 0.0; }

    // A run starts: the LEDs show that it measures (see CLedFeedback).
    void StartLedMeasuring(bool manySensors, bool lowRateModel, int firstSlot)
    {
        m_Led.activateGeneralMeasuringLedSequence(manySensors, lowRateModel, firstSlot);
    }
    // The cuff cycles that ended in the packet converted last go to the store.
    void HandOverEndedBloodPressureCycles() { m_BloodPressure.HandOverEndedCycles(); }

    // What the calculators keep, to read.
    const CLedFeedback& Led() const { return m_Led; }
    const CRotaryCalc& Rotary() const { return m_Rotary; }
    const CDistanceCalc& Distance() const { return m_Distance; }
    const CVoltageRmsCalc& Rms() const { return m_Rms; }
    const CBloodPressureCalc& BloodPressure() const { return m_BloodPressure; }
    const CSondrelHeartRateCalc& HeartRate(int channel) const { return m_HeartRateCalc[channel]; }
    // The chemistry sensors keep their companions' temperatures behind their own operations.
    CChemistryCompanions& Chemistry() { return m_Chemistry; }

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
    double WindSpeedRule(const RuleContext& ctx);
    double GeigerRule(const RuleContext& ctx);
    double HeartRateRule(const RuleContext& ctx);
    double IonElectrodeRule(const RuleContext& ctx);
    double ThermistorRule(const RuleContext& ctx);
    double BloodPressureStep(const RuleContext& ctx, double pressure);

    double SampleInterval() const;
    bool ActiveLoggerRunning() const;

    // Sample interval of the current run; written when a run's data entries are
    // created, read by the rules.
    ExperimentInterval m_RunInterval;
    // Raw full scale of the connected logger's readings, set at each handshake; 0
    // before the first.
    std::atomic<int> m_RawFullScale {0};

    // Counting slots: running sum and the sample whose reading was last added.
    double m_CountTotal[ConversionChannels];
    long m_CountLastSample[ConversionChannels];
    // The chemistry sensors and the temperatures of their companion channels.
    CChemistryCompanions m_Chemistry;
    // The calibrations and set zeros a run applies.
    CRunCalibrations m_Calibrations;
    // The channels' low-pass filters.
    CInputFilters m_Filters;

    // The special calculators of the slots whose value depends on earlier
    // samples. They keep their state per channel position and advance it once per
    // sample, however many of the sensor's measurements are active. Single
    // readings (one-off) never change that state: they come from the GUI thread,
    // while the data thread may be converting a run. The LED feedback follows
    // every converted value of its slots.
    CSoundLevelCalc m_SoundLevel; // slots 83 and 100
    CVoltageRmsCalc m_Rms; // slot 121, measurements after the first
    CDistanceCalc m_Distance; // slots 25, 103 and 142
    CGeigerCalc m_Geiger; // slot 149
    CRotaryCalc m_Rotary; // slots 48 and 127
    CSondrelHeartRateCalc m_HeartRateCalc[ConversionChannels];
    CBloodPressureCalc m_BloodPressure; // slots 61 and 94
    CLedFeedback m_Led; // its requests go to the set-up model and are announced on the hub
    CSensor_SmartPully m_SmartPulley[ConversionChannels]; // slots 36 and 110
    CSensor_WindSpeed m_WindSpeed[ConversionChannels]; // slots 34 and 147

    CRunDataParts m_Parts;

    // The logger of the run being converted (InitBeforRun); data thread.
    std::atomic<ILogger*> m_pRunLogger {nullptr};
    // Per channel, the sample whose reading the heart-rate calculator took last:
    // each reading is one tick of its clock, so a sample must count once.
    long m_HeartRateSample[ConversionChannels];
};
