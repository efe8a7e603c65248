/*
 * Expands the record codec for ItemUpgradeDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemUpgradeDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemUpgradeDef)
