#pragma once

#include "core/GlobalTable.h"

// The program's one vocabulary for sampling rates (UiRateCode), held by the
// set-up, the logger status, the series and older data files. Every code except
// manual sampling stands for a sample interval; each logger family translates the
// code to and from its own device rate values.
enum UiRateCode : int {
    UiRateManual = 0, // one sample each time the user asks
    UiRateEveryHour = 1,
    UiRateEvery30Minutes = 2,
    UiRateEvery10Minutes = 3,
    UiRateEveryMinute = 4,
    UiRateEvery10Seconds = 5,
    UiRateEverySecond = 6,
    UiRate10PerSecond = 7,
    UiRate25PerSecond = 8,
    UiRate50PerSecond = 9,
    UiRate100PerSecond = 10,
    UiRate500PerSecond = 11,
    UiRate1000PerSecond = 12,
    UiRate10000PerSecond = 13,
    UiRate100000PerSecond = 14,
    UiRateLoggerMaximum = 15, // the logger's highest rate for the active sensors
    UiRateClockSteps = 16, // older product's data: n steps of 1/5720 s
    UiRate20800PerSecond = 66,
    UiRate5000PerSecond = 67,
};

// Sample interval of a rate code on a logger family (logger type 12 sensor-link,
// 70 wireless, as ILogger::GetType() answers), with n active sensors (1 where the
// caller has none). The family's own rules for its fastest codes come first, every
// other code takes the shared table; an unknown family gets 0 s.
ExperimentInterval GetFamilyExperimentInterval(short rateCode, short n, short loggerType);

// The rate code a series' sample interval (seconds) stands for, for a series
// whose code was not kept with it (one read from a workspace file or an older
// data file): the code of the table with that interval, else the logger's
// highest rate (15) when one of the families gives that interval to between 2
// and 8 sensors, else the table's code with the nearest interval. 0 (no
// interval: samples counted) for an interval that is not positive.
int RateCodeOfInterval(double seconds);
