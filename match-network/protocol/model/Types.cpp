// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/protocol/model/ABData.h"
#include "match-network/protocol/model/AimDataGroup.h"
#include "match-network/protocol/model/AnimatorsData.h"
#include "match-network/protocol/model/AutoAimTargetData.h"
#include "match-network/protocol/model/AvatarDataGroup.h"
#include "match-network/protocol/model/CameraDataGroup.h"
#include "match-network/protocol/model/CardItemDataGroup.h"
#include "match-network/protocol/model/CaseDataGroup.h"
#include "match-network/protocol/model/CharacterControllerData.h"
#include "match-network/protocol/model/DamagePushDataGroup.h"
#include "match-network/protocol/model/DamageReceiverDataGroup.h"
#include "match-network/protocol/model/DamageSourceDataGroup.h"
#include "match-network/protocol/model/DataGroup.h"
#include "match-network/protocol/model/DefinitionsGroup.h"
#include "match-network/protocol/model/EnemyDetectionData.h"
#include "match-network/protocol/model/EquipableDataGroup.h"
#include "match-network/protocol/model/EquipmentDisplayDataGroup.h"
#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "match-network/protocol/model/GunDefGroup.h"
#include "match-network/protocol/model/HealthFeedBackDataGroup.h"
#include "match-network/protocol/model/ImmortalityDataGroup.h"
#include "match-network/protocol/model/InputGroup.h"
#include "match-network/protocol/model/InventoryDataGroup.h"
#include "match-network/protocol/model/LevelDataGroup.h"
#include "match-network/protocol/model/MiniMapDataGroup.h"
#include "match-network/protocol/model/PersonDataGroup.h"
#include "match-network/protocol/model/RagdollDataGroup.h"
#include "match-network/protocol/model/RewardItemDataGroup.h"
#include "match-network/protocol/model/RewardSplitDataGroup.h"
#include "match-network/protocol/model/SpawnDataGroup.h"
#include "match-network/protocol/model/SpendGroup.h"
#include "match-network/protocol/model/SwitchWeaponDataGroup.h"
#include "match-network/protocol/model/TpsCameraTargetDataGroup.h"
#include "match-network/protocol/model/UIScaleData.h"
#include "match-network/protocol/model/UnitEquipmentDataGroup.h"
#include "match-network/protocol/model/UnitStateDataGroup.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "runtime/Object.h"

// These lines stand outside any namespace, so each class is written with its full path, and its
// header must be included above. They run alphabetically, which makes a missing or doubled entry
// easy to see. Not every entry is a data group: UIScaleData, for one, implements IData.
// ReactiveFlag and MatchDataIdConverter have no line because they do not use FOX_CLASS. A new
// FOX_CLASS type in this folder without its own .cpp belongs here; a data group's entry in
// KnownDataGroups is a separate step.
FOX_TYPE(fox::matchnet::protocol::ABData)
FOX_TYPE(fox::matchnet::protocol::AimDataGroup)
FOX_TYPE(fox::matchnet::protocol::AnimatorsData)
FOX_TYPE(fox::matchnet::protocol::AutoAimTargetData)
FOX_TYPE(fox::matchnet::protocol::AvatarDataGroup)
FOX_TYPE(fox::matchnet::protocol::CameraDataGroup)
FOX_TYPE(fox::matchnet::protocol::CardItemDataGroup)
FOX_TYPE(fox::matchnet::protocol::CaseDataGroup)
FOX_TYPE(fox::matchnet::protocol::CharacterControllerData)
FOX_TYPE(fox::matchnet::protocol::DamagePushDataGroup)
FOX_TYPE(fox::matchnet::protocol::DamageReceiverDataGroup)
FOX_TYPE(fox::matchnet::protocol::DamageSourceDataGroup)
FOX_TYPE(fox::matchnet::protocol::DataGroup)
FOX_TYPE(fox::matchnet::protocol::DefinitionsGroup)
FOX_TYPE(fox::matchnet::protocol::EnemyDetectionData)
FOX_TYPE(fox::matchnet::protocol::EquipableDataGroup)
FOX_TYPE(fox::matchnet::protocol::EquipmentDisplayDataGroup)
FOX_TYPE(fox::matchnet::protocol::EquipmentItemDataGroup)
FOX_TYPE(fox::matchnet::protocol::GunDefGroup)
FOX_TYPE(fox::matchnet::protocol::HealthFeedBackDataGroup)
FOX_TYPE(fox::matchnet::protocol::ImmortalityDataGroup)
FOX_TYPE(fox::matchnet::protocol::InputGroup)
FOX_TYPE(fox::matchnet::protocol::InventoryDataGroup)
FOX_TYPE(fox::matchnet::protocol::LevelDataGroup)
FOX_TYPE(fox::matchnet::protocol::MiniMapDataGroup)
FOX_TYPE(fox::matchnet::protocol::PersonDataGroup)
FOX_TYPE(fox::matchnet::protocol::RagdollDataGroup)
FOX_TYPE(fox::matchnet::protocol::RewardItemDataGroup)
FOX_TYPE(fox::matchnet::protocol::RewardSplitDataGroup)
FOX_TYPE(fox::matchnet::protocol::SpawnDataGroup)
FOX_TYPE(fox::matchnet::protocol::SpendGroup)
FOX_TYPE(fox::matchnet::protocol::SwitchWeaponDataGroup)
FOX_TYPE(fox::matchnet::protocol::TpsCameraTargetDataGroup)
FOX_TYPE(fox::matchnet::protocol::UIScaleData)
FOX_TYPE(fox::matchnet::protocol::UnitEquipmentDataGroup)
FOX_TYPE(fox::matchnet::protocol::UnitStateDataGroup)
FOX_TYPE(fox::matchnet::protocol::WeaponDataGroup)
