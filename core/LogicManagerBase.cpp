/*
 * Holds the global manager pointer, null until set, and the base's destructor.
 */
#include "core/LogicManagerBase.h"

CLogicManagerBase* p_LogicManager = nullptr;

CLogicManagerBase::~CLogicManagerBase() = default;
