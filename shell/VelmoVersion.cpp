/*
 * Joins the major, minor and build texts with dots.
 */
#include "shell/VelmoVersion.h"

#include "core/GlobalColors.h"

QString VelmoVersionText()
{
    return pv_majorVer + QLatin1Char('.') + pv_minorVer + QLatin1Char('.') + pv_build;
}
