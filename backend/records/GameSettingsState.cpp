/*
 * Defines the codec for GameSettingsState, a record in the fox::backend namespace.
 */
#include "backend/records/GameSettingsState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::backend::GameSettingsState)
