/*
 * Supplies the codec for the signal command, whose one field has key 1.
 */
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::SignalsRouterModule_ProcessSignal)
