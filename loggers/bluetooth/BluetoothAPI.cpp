#include "loggers/bluetooth/BluetoothAPI.h"

CBluetoothAPI_Sys::CBluetoothAPI_Sys(CBluetoothAPI* front)
    : m_front(front)
{ }

int CBluetoothAPI_Sys::enumeratePairedDevices()
{
    m_pairedPorts.clear();
    return 0;
}

CBluetoothAPI::CBluetoothAPI(QObject* parent)
    : QObject(parent)
    , m_sys(new CBluetoothAPI_Sys(this))
{ }

CBluetoothAPI::~CBluetoothAPI() = default;
