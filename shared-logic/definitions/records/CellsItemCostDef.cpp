/*
 * Expands the codec macro for CellsItemCostDef, apart from its header.
 */
#include "shared-logic/definitions/records/CellsItemCostDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::CellsItemCostDef)
