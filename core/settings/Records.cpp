// The writer, reader and JSON dump of every record in this folder, generated once here.

#include "core/settings/GameSettingsState.h"
#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::core::GameSettingsState)
