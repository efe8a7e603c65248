/*
 * Supplies the codec for the router's state, which has no fields.
 */
#include "shared-logic/records/SignalsRouterModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::SignalsRouterModuleState)
