/*
 * Expands the codec macro for CaseItemMapDef, outside any namespace.
 */
#include "shared-logic/definitions/records/CaseItemMapDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::CaseItemMapDef)
