#pragma once

// The one face both logger families show to the rest of the program. Header only:
// the data store and the conversion (core) hold ILogger pointers without linking
// the logger stacks.

#include "loggerapi/LoggerRecords.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

// Value of ILogger::GetType(); callers compare for equality. 0 until a family's
// logger has identified itself.
using LoggerTypeCode = double;
constexpr LoggerTypeCode LoggerTypeCordax = 12.0; // USB sensor-link family
constexpr LoggerTypeCode LoggerTypeSondrel = 70.0; // wireless/USB family

enum LoggerCommandCode : unsigned char {
    CMD_STATUS = 0,
    CMD_RUN = 1,
    CMD_GET_NOTES = 2,
    CMD_SETUP = 3,
    CMD_DOWNLOAD = 4,
    CMD_STOP = 5,
    CMD_CLEAR_LOG = 6,
    CMD_GET_LAST_EXPERIMENT_NUMBER = 7,
    CMD_SELECTIVE_FETCH = 8,
    CMD_UPDATE_NOTES = 9,
    CMD_GET_STATUS_BYTE = 11,
    CMD_GET_TIMING_PARAMETERS = 13,
    CMD_SET_TIMING_PARAMETERS = 14,
    CMD_TIMING_RUN = 15,
    CMD_RENAME = 16,
    CMD_MANUAL_SAMPLE = 17,
    CMD_SNAPSHOT = 18,
    CMD_SET_AUTO_DETECT = 19,
    CMD_SET_AVERAGE_WINDOW = 20,
    CMD_UPLOAD_FIRMWARE = 21,
    CMD_SETUP_PART1 = 22,
    CMD_SETUP_PART2 = 23,
    CMD_SET_SENSOR_RANGE = 25,
    CMD_SET_CALIBRATION = 26,
    CMD_WRITE_SENSOR_ID = 27,
    CMD_HELLO = 30,
    CMD_KEEP_ALIVE = 31,
    CMD_GOODBYE = 32,
    CMD_SET_LEDS = 33,
    CMD_SET_BUZZER = 34,
};

// A command as queued by value; all zero when default-constructed, and exactly
// 52 bytes like the record the families copy in and out of their queues.
struct CommandParametersStruct {
    uint8_t command = 0;
    uint8_t sensorCountByte = 0;
    int16_t sensorCount = 0;
    int16_t loggerRateCode = 0;
    int16_t samplesCode = 0;
    int16_t numberOfSamples = 0;
    int16_t triggerType = 0;
    int16_t triggerLevel = 0;
    int16_t triggerSensor = 0;
    int16_t spare1[8] = {};
    uint8_t autoDetect = 0;
    uint8_t spare2[3] = {};
    int16_t spare3[3] = {};
    int16_t firmwareBlock = 0;
    uint8_t firmwareStep = 0;
    uint8_t spare4 = 0;
    int16_t firmwareChunkSize = 0;
    int16_t firmwareOffset = 0;
    uint8_t timingRun = 0;
    uint8_t spare5 = 0;
};
static_assert(sizeof(CommandParametersStruct) == 52, "command record is 52 bytes");

// A counter of the run-state record that more than one thread reads or writes:
// each read and write is whole, and the record stays copyable, so a fresh
// record can still be assigned over a used one.
class RunCounter
{
public:
    constexpr RunCounter(int value = 0) noexcept
        : m_value(value)
    { }
    RunCounter(const RunCounter& other) noexcept
        : m_value(other.load())
    { }
    RunCounter& operator=(const RunCounter& other) noexcept
    {
        m_value.store(other.load());
        return *this;
    }
    RunCounter& operator=(int value) noexcept
    {
        m_value.store(value);
        return *this;
    }
    operator int() const noexcept { return m_value.load(); }
    int load() const noexcept { return m_value.load(); }
    int exchange(int value) noexcept { return m_value.exchange(value); }
    RunCounter& operator+=(int step) noexcept
    {
        m_value.fetch_add(step);
        return *this;
    }
    int operator++() noexcept { return m_value.fetch_add(1) + 1; }
    int operator++(int) noexcept { return m_value.fetch_add(1); }

private:
    std::atomic<int> m_value;
};
static_assert(sizeof(RunCounter) == sizeof(int), "a run counter takes the room of an int");

// A family's run working state; the family manager owns it and points
// ILogger::m_pRunState at it. The counters are written by the family's data
// thread and the data store, and read or reset by the GUI thread (a timing run
// sets the timing-event counter to -1) and the family's other threads: they are
// atomic. The converted values and the working table belong to the data thread
// (and to whoever holds the family's receive-step lock) and take no lock.
struct LoggerRunState {
    double values[32] = {};          // the family's converted value per sensor position, kept from run to run
    int positionTable[32][32] = {};  // data-store working values per input and measurement; cleared at run start
    RunCounter runStarted;           // timing-event counter: 0 at run start, -1 when a timing run is queued
    // Per-channel values from here on: the first 32 are cleared at run start, and the
    // stored-sample count is the 36th, so two spare slots keep it there.
    RunCounter inputPosition[32];    // samples each input has delivered in this run
    RunCounter manualSampleCount;
    int spareChannelValues[2] = {};
    RunCounter frameCount;           // samples stored by the data store in this run: their X
    // Frames the logger numbered but that never arrived (a lost packet), set by
    // the family before the next frame it stores: the store moves frameCount
    // past them, so the frames after a loss keep their own numbers.
    RunCounter framesLost;
};
static_assert(offsetof(LoggerRunState, frameCount) - offsetof(LoggerRunState, inputPosition) == 35 * sizeof(int),
    "the stored-sample count is the 36th per-channel value");

class ILogger
{
public:
    virtual void StartDetection() = 0;
    virtual void StopDetection() = 0;
    virtual void ExecuteDextrionCmd(short code) = 0;
    virtual void SendCmd(CommandParametersStruct record, bool startNow) = 0;
    virtual void SendStatusReq() = 0;
    virtual void SendStopReq() = 0;
    virtual bool IsComInitilazied() = 0;
    virtual bool IsConnected() = 0;
    virtual bool IsRunning() = 0;
    virtual bool IsFirmwareBusy() = 0;
    virtual bool IsAutoDetectMode() = 0;
    virtual int GetNumberOfSensors() = 0;
    virtual int GetLoggerSensorList(unsigned char* slots) = 0;
    virtual int GetActiveSensorListIndex(unsigned char* positions) = 0;
    virtual int GetNumberOfSamples() = 0;
    virtual int GetSampleRateCode() = 0;
    virtual int GetNumberOfSamples(unsigned char code) = 0;
    virtual int GetNumberOfSamplesCode(int samples) = 0;
    virtual int GetLoggerRateCode(int uiRateCode, int activeSensors) = 0;
    virtual int GetUiRateCode(int loggerRateCode) = 0;
    virtual int GetMaxRate(short activeSensors) = 0;
    virtual ExperimentInterval GetExperimentInterval(short uiRateCode, short activeSensors) = 0;
    virtual double GetZeroConst(int channel, int slot) = 0;
    virtual const char* GetName() = 0;
    virtual LoggerTypeCode GetType() = 0;
    virtual int GetPortNumber() = 0;
    virtual void GetVersion(int& v1, int& v2, int& v3, int& v4, int& v5, int& v6) = 0;
    virtual void Exit() = 0;
    virtual int GetExpirmentType() = 0;

    // The family's run working state; null until the family points it at its own.
    LoggerRunState* RunState() const { return m_pRunState; }

protected:
    // Owners delete a family manager through its own class, never through ILogger.
    ~ILogger() = default;
    // The family manager points it at the record it holds, once, when it is made.
    void SetRunState(LoggerRunState* state) { m_pRunState = state; }

private:
    LoggerRunState* m_pRunState = nullptr;
};
