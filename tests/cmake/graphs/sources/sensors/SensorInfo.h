#pragma once
#include "files/CheckedSave.h"
