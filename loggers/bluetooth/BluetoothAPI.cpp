/*
 * Keeps a paired-port list that enumeration only clears, so callers get zero ports.
 */
#include "loggers/bluetooth/BluetoothAPI.h"

int CBluetoothAPI_Sys::enumeratePairedDevices()
{
    m_pairedPorts.clear();
    return 0;
}

CBluetoothAPI::CBluetoothAPI(QObject* parent)
    : QObject(parent)
    , m_sys(new CBluetoothAPI_Sys)
{ }

CBluetoothAPI::~CBluetoothAPI() = default;
