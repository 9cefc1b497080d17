#pragma once

// The second Bluetooth front end, of platforms whose Bluetooth stack lists
// paired serial ports itself. On this platform the Bluetooth access object
// does the work and these operations list nothing.

#include "loggers/serialport/QextSerialEnumerator.h"

#include <QList>
#include <QObject>

#include <memory>

class CBluetoothAPI_Sys
{
public:
    // Empties the list of paired devices' ports; 0 of them.
    int enumeratePairedDevices();
    void enumerateAllDevices() { }
    // The paired devices' ports: always none here.
    QList<QextPortInfo> getPorts() const { return m_pairedPorts; }

private:
    QList<QextPortInfo> m_pairedPorts;
    QList<QextPortInfo> m_allPorts;
};

class CBluetoothAPI : public QObject
{
    Q_OBJECT

public:
    explicit CBluetoothAPI(QObject* parent = nullptr);
    ~CBluetoothAPI() override;

    // --- The design's names: forwards only, to the platform part
    int enumeratePairedDevices() { return m_sys->enumeratePairedDevices(); }
    void enumerateAllDevices() { m_sys->enumerateAllDevices(); }
    QList<QextPortInfo> getPorts() const { return m_sys->getPorts(); }

private:
    std::unique_ptr<CBluetoothAPI_Sys> m_sys;
};
