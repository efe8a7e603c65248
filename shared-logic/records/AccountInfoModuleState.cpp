/*
 * Expands the codec macro for AccountInfoModuleState, whose header includes only Record.h.
 */
#include "shared-logic/records/AccountInfoModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::AccountInfoModuleState)
