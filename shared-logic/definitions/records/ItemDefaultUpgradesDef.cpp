/*
 * Expands the codec macro for ItemDefaultUpgradesDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemDefaultUpgradesDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemDefaultUpgradesDef)
