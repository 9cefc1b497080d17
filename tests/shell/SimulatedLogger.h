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
        if (family == Wireless) {
            if (!helloInfo.isEmpty())
                wireless.SetHelloInfo(helloInfo);
            OpenWireless({WirelessVoltage, WirelessMicrophone});
        } else {
            CSensorInfo catalogue;
            catalogue.LoadSensorInfo();
            CCordaxCatalogue sensors;
            FillCordaxCatalogue(sensors, catalogue);
            sensorLink.SetSensors({SimCordaxSensorFromCatalogue(sensors, 0, SensorLinkVoltage),
                SimCordaxSensorFromCatalogue(sensors, 1, SensorLinkLight)});
            const QString path = m_Dir.path() + QStringLiteral("/logger0");
            m_Open = sensorLink.Open(path);
            qputenv("VELMO_SERIAL_PORTS", (path + QStringLiteral("=1F0C:1000")).toLocal8Bit());
        }
    }
    // A wireless logger with sensors of these catalogue slots on its ports 1, 2, ...
    explicit SimulatedLogger(const QVector<int>& wirelessSlots)
        : m_Family(Wireless)
    {
        OpenWireless(wirelessSlots);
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
    void OpenWireless(const QVector<int>& sensorSlots)
    {
        CSensorInfo catalogue;
        catalogue.LoadSensorInfo();
        CSondrelCatalogue sensors;
        FillSondrelCatalogue(sensors, catalogue);
        QVector<SimSensor> plugged;
        for (int i = 0; i < sensorSlots.size(); ++i)
            plugged.append(SimSensorFromCatalogue(sensors, i + 1, sensorSlots.at(i)));
        wireless.SetSensors(plugged);
        const QString path = m_Dir.path() + QStringLiteral("/logger0");
        m_Open = wireless.Open(path);
        qputenv("VELMO_SERIAL_PORTS", (path + QStringLiteral("=0483:5740")).toLocal8Bit());
    }

    QTemporaryDir m_Dir;
    Family m_Family;
    bool m_Open = false;
};
