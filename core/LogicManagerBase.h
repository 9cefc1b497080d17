#pragma once

#include "core/GlobalTable.h"
#include "core/OnLineFunctionsInfo.h"

class ILogger;
class CSensorInfo;
class CSensorsCalibration;

// What the run data store and the sample conversion need of the logic manager.
// The logic manager of the logger layer derives from it; core reaches it only
// through this base so that it never links the logger stacks.
class CLogicManagerBase
{
public:
    CLogicManagerBase() = default;
    virtual ~CLogicManagerBase();
    CLogicManagerBase(const CLogicManagerBase&) = delete;
    CLogicManagerBase& operator=(const CLogicManagerBase&) = delete;

    // Extends every bound online function by the samples that arrived since the
    // last call. Called by the acquisition once per accepted frame, after the
    // frame's samples are stored, on the acquisition thread.
    virtual void CalculateOnLineFunctions() { }

    // Sends the stop command to the logger (nothing without one); startNow is the
    // start-transmission flag of ILogger::SendCmd.
    virtual void SendStopCmd(ILogger* logger, bool startNow)
    {
        (void)logger;
        (void)startNow;
    }

    // Sample interval of the current run; written when a run's data entries are
    // created, read by the conversions.
    ExperimentInterval m_RunInterval;
    // Raw full scale of the connected logger's readings, set at each handshake.
    int m_RawFullScale = 0;
    // The connected logger family, or null without one.
    ILogger* m_pActiveLogger = nullptr;
    // The online-function table and the number of records in use.
    OnLineFunctionsInfo m_onLineFunctionsInfo[MaxOnLineFunctions];
    short m_onLineFunctionsCount = 0;
    // The sensor catalogue and the calibration table the logic manager embeds.
    CSensorInfo* m_pSensorInfo = nullptr;
    CSensorsCalibration* m_pSensorsCalibration = nullptr;
};

// The one logic manager, set by its constructor at start-up; null before that.
extern CLogicManagerBase* p_LogicManager;
