#include "shared-logic/records/Shop.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::Shop)
