#pragma once

#include <QStringList>

class QCoreApplication;

// velmo-loggersim --family sensorlink: the arguments ask for the USB
// sensor-link family.
bool SensorLinkFamilyRequested(const QStringList& arguments);
// Runs the sensor-link simulator with the application's arguments until it is
// told to quit; the program's exit code.
int RunSensorLinkSimulator(QCoreApplication& app);
