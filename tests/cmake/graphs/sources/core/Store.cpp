// The checked save, which core reaches through the sensor catalogue it links;
// a form's header and a header beside the source are not the graph's.
#include "Store.h"
#include "files/CheckedSave.h"
#include "sensors/SensorInfo.h"
#include "ui_StoreDialog.h"
