/*
 * Defines the codec for DivisionInfo, a record without nullable members.
 */
#include "backend/records/DivisionInfo.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::DivisionInfo)
