/*
 * Marks every channel's last reading as not taken, leaving the filters untouched.
 */
#include "core/InputFilters.h"

void CInputFilters::ResetRun()
{
    for (LastReading& last : m_Last)
        last = LastReading();
}
