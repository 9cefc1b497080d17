#pragma once

// The wireless protocol's one contact with the experiment set-up model: what
// the requests read is copied out under the set-up's lock, and what the replies
// report is written back through its locked calls.

#include "loggers/sondrel/SondrelFrames.h"
#include "loggers/sondrel/SondrelReplies.h"

class CSetupInfo;

SondrelRequestSetup ReadSondrelRequestSetup(const CSetupInfo& setup);
// A hello reply: whether the logger is of the low-rate model.
void ApplySondrelHello(CSetupInfo& setup, bool lowRateModel);
// A status reply: the gains and offsets the logger reports for its sensors.
void ApplySondrelStatus(CSetupInfo& setup, const QVector<SondrelCalibrationRecord>& calibrations);
// A download reply: the number of samples the logger recorded.
void ApplySondrelDownload(CSetupInfo& setup, int numberOfSamples);
