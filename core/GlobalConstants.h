#pragma once

#include <QString>

// The fixed names of the workspace format, default files and folders. Each
// including file holds its own copy, so nothing depends on static-initialisation
// order between modules.
static const QString s_fileFormat = QStringLiteral("PRADOVAL4 FILE");
static const QString s_dataFilePrefix = QStringLiteral("pradoval data");
static const QString s_videoFilePrefix = QStringLiteral("pradoval video");
static const QString s_videoFileSuffix = QStringLiteral("mp4");
static const QString s_dataFileSuffix = QStringLiteral("pvw");
static const QString s_VelmoDataFileSuffix = QStringLiteral("vmo");
static const QString s_pv4Folder = QStringLiteral("Pradoval");
static const QString s_pv4VideoFolder = QStringLiteral("Videos");
static const QString s_pv4CSVSuffix = QStringLiteral("CSV");

// Marks a missing sample everywhere: a gap in a graph, an empty table cell, a
// sample the analysis functions pass over.
constexpr double NoSampleValue = -9999999.0;

// Returned by a conversion for a reading that yields no value; the acquisition
// stores nothing for it. Not the same as a missing sample.
constexpr double NoConversionValue = -999999999.0;

// Series kinds that are not catalogue slots.
enum SpecialSensorId : int {
    SpecialSensorNone = -1,
    SpecialSensorFunction = 20480,
    SpecialSensorFittedCurve = 20481,
    SpecialSensorVideoTrack = 20482,
    SpecialSensorTimer = 20483,
    SpecialSensorManualX = 20484,
};
