/*
 * Defines the codec for DefsData, with its pages and version number.
 */
#include "backend/records/DefsData.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::DefsData)
