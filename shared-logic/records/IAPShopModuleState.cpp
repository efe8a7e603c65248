/*
 * Generates the writer, reader and JSON dump of the in-app purchase counter.
 */
#include "shared-logic/records/IAPShopModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::IAPShopModuleState)
