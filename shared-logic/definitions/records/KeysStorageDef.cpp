/*
 * Expands the record codec for KeysStorageDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/KeysStorageDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::KeysStorageDef)
