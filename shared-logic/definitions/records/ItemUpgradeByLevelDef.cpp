/*
 * Expands the record codec for ItemUpgradeByLevelDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemUpgradeByLevelDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemUpgradeByLevelDef)
