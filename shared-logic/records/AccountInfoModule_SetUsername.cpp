/*
 * Expands the codec macro for the AccountInfoModule_SetUsername record outside its header.
 */
#include "shared-logic/records/AccountInfoModule_SetUsername.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::AccountInfoModule_SetUsername)
