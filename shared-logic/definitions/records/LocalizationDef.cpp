/*
 * Expands the record codec for LocalizationDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/LocalizationDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::LocalizationDef)
