// The bottom library reaching up into the sensor catalogue: it compiles, as
// every library sees the whole source folder, but files links no sensors.
#include "files/CheckedSave.h"
#include "sensors/SensorInfo.h"
#include <QFile>
