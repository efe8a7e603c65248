/*
 * Instantiates the record codecs for this folder's types that declare keys, apart from the headers
 * that define their fields.
 */
#include "match-network/protocol/standin/ControlPointsSceneConfig.h"
#include "match-network/protocol/standin/EquipmentIdData.h"
#include "match-network/protocol/standin/HitData.h"
#include "match-network/protocol/standin/PointCaptureModeSceneConfig.h"
#include "match-network/protocol/standin/SpawnGroupData.h"
#include "match-network/protocol/standin/SpawnpointsSceneConfig.h"
#include "match-network/protocol/standin/TeamDeathMatchModeSceneConfig.h"
#include "match-network/protocol/standin/UnitItemDescriptor.h"
#include "match-network/protocol/standin/VectorN.h"
#include "platform/codec/RecordCodec.h"

// Each type is named in full because these lines stand at global scope. A new record here needs
// both its include and its line; types without a FOX_RECORD, such as MaxHealthData, are not
// listed.
FOX_RECORD_CODEC(fox::protocol::ControlPointsSceneConfig)
FOX_RECORD_CODEC(fox::protocol::EquipmentIdData)
FOX_RECORD_CODEC(fox::protocol::HitData)
FOX_RECORD_CODEC(fox::protocol::PointCaptureModeSceneConfig)
FOX_RECORD_CODEC(fox::protocol::SpawnGroupData)
FOX_RECORD_CODEC(fox::protocol::SpawnpointsSceneConfig)
FOX_RECORD_CODEC(fox::protocol::TeamDeathMatchModeSceneConfig)
FOX_RECORD_CODEC(fox::protocol::UnitItemDescriptor)
FOX_RECORD_CODEC(fox::protocol::VectorN)
