/*
 * Expands the record codec for PlayerLevelsDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/PlayerLevelsDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::PlayerLevelsDef)
