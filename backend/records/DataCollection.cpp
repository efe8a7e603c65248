/*
 * Defines the codec for DataCollection, the envelope of a back-end exchange.
 */
#include "backend/records/DataCollection.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::DataCollection)
