#pragma once

// A simulated logger of either family on a pseudo-terminal, listed through
// VELMO_SERIAL_PORTS before the shell starts, so the main window's own
// detection finds it. Made before the shell and closed after it, so it hears
// the shell's goodbye.

#include "loggers/cordax/CordaxCatalogueFill.h"
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "sensors/SensorInfo.h"
#include "tools/loggersim/CordaxSimulator.h"
#include "tools/loggersim/SondrelSimulator.h"

#include <QTemporaryDir>

class SimulatedLogger
{
public:
    enum Family { Wireless, SensorLink };

    // Catalogue slots of two-byte sensors of each family.
    static constexpr int WirelessVoltage = 88;
    static constexpr int WirelessMicrophone = 89;
    static constexpr int SensorLinkVoltage = 1;
    static constexpr int SensorLinkLight = 5;

    explicit SimulatedLogger(Family family, const QByteArray& helloInfo = QByteArray())
        : m_Family(family)
    {
        CSensorInfo catalogue;
        catalogue.LoadSensorInfo();
        const QString path = m_Dir.path() + QStringLiteral("/logger0");
        if (family == Wireless) {
            CSondrelCatalogue sensors;
            FillSondrelCatalogue(sensors, catalogue);
            wireless.SetSensors({SimSensorFromCatalogue(sensors, 1, WirelessVoltage),
                SimSensorFromCatalogue(sensors, 2, WirelessMicrophone)});
            if (!helloInfo.isEmpty())
                wireless.SetHelloInfo(helloInfo);
            m_Open = wireless.Open(path);
            qputenv("VELMO_SERIAL_PORTS", (path + QStringLiteral("=0483:5740")).toLocal8Bit());
        } else {
            CCordaxCatalogue sensors;
            FillCordaxCatalogue(sensors, catalogue);
            sensorLink.SetSensors({SimCordaxSensorFromCatalogue(sensors, 0, SensorLinkVoltage),
                SimCordaxSensorFromCatalogue(sensors, 1, SensorLinkLight)});
            m_Open = sensorLink.Open(path);
            qputenv("VELMO_SERIAL_PORTS", (path + QStringLiteral("=1F0C:1000")).toLocal8Bit());
        }
    }
    ~SimulatedLogger()
    {
        qunsetenv("VELMO_SERIAL_PORTS");
        wireless.Close();
        sensorLink.Close();
    }

    bool IsOpen() const { return m_Open; }
    Family family() const { return m_Family; }

    CSondrelSimulator wireless;
    CCordaxSimulator sensorLink;

private:
    QTemporaryDir m_Dir;
    Family m_Family;
    bool m_Open = false;
};
