/*
 * Expands the codec macro for AchievementKeysDef, keeping RecordCodec.h out of its header.
 */
#include "shared-logic/definitions/records/AchievementKeysDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::AchievementKeysDef)
