/*
 * Expands the codec macro for BotNicknamesDef in a single source file.
 */
#include "shared-logic/definitions/records/BotNicknamesDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::BotNicknamesDef)
