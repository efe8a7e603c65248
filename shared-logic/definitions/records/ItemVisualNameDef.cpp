/*
 * Expands the record codec for ItemVisualNameDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemVisualNameDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemVisualNameDef)
