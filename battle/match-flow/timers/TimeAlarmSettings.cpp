/*
 * Registers the alarm settings type; fields and defaults are in the header.
 */
#include "battle/match-flow/timers/TimeAlarmSettings.h"

FOX_TYPE(fox::battle::TimeAlarmSettings)
