#include "shared-logic/records/StorePurchaseReceipt.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::StorePurchaseReceipt)
