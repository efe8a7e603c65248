/*
 * Generates the writer, reader and JSON dump of the purchase command with its receipt.
 */
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::IAPShopModule_PurchaseIAP)
