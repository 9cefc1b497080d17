/*
 * Makes the velmo_images resource known to Qt, from global scope as Q_INIT_RESOURCE requires.
 */
#include "images/VelmoImages.h"

#include <QtGlobal>

void InitVelmoImages()
{
    Q_INIT_RESOURCE(velmo_images);
}
