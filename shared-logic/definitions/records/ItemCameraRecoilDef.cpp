/*
 * Expands the codec macro for ItemCameraRecoilDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemCameraRecoilDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemCameraRecoilDef)
