/*
 * Defines the codec for ExtensionModuleRequest, a module name with raw bytes.
 */
#include "backend/records/ExtensionModuleRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ExtensionModuleRequest)
