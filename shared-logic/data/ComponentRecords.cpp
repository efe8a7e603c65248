// The components' codecs (the union that carries them is in DataRecords.cpp).
#include "platform/codec/RecordCodec.h"
#include "shared-logic/data/ActivationTimeStampData.h"
#include "shared-logic/data/AimAssistTargetData.h"
#include "shared-logic/data/AimAssistanceData.h"
#include "shared-logic/data/AimFOVData.h"
#include "shared-logic/data/AimSensitivityData.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/AutoShootData.h"
#include "shared-logic/data/AvatarData.h"
#include "shared-logic/data/BotData.h"
#include "shared-logic/data/CameraRecoilData.h"
#include "shared-logic/data/CardData.h"
#include "shared-logic/data/ConsumableEquipmentData.h"
#include "shared-logic/data/ConsumableEquipmentMapData.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DamagePushData.h"
#include "shared-logic/data/DamageReceiverData.h"
#include "shared-logic/data/DamageSourceData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/DetonationData.h"
#include "shared-logic/data/DetonationTimeData.h"
#include "shared-logic/data/DisposeAnimationData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/EnemyHealthDisplayData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/ExpRestrictionsData.h"
#include "shared-logic/data/ExperienceData.h"
#include "shared-logic/data/GameModeData.h"
#include "shared-logic/data/GlowData.h"
#include "shared-logic/data/GroundData.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/data/GunRecoilData.h"
#include "shared-logic/data/HealData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/HitData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/IdStringData.h"
#include "shared-logic/data/ImmortalData.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/LookRotationData.h"
#include "shared-logic/data/MaxHealthData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/MeleeGamePlayData.h"
#include "shared-logic/data/MeleeInventoryData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/NetworkViewData.h"
#include "shared-logic/data/OwnerData.h"
#include "shared-logic/data/PersonData.h"
#include "shared-logic/data/PhotonData.h"
#include "shared-logic/data/PreviewData.h"
#include "shared-logic/data/ProfileData.h"
#include "shared-logic/data/ReceivedCardsData.h"
#include "shared-logic/data/SelectionData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/SpawnedData.h"
#include "shared-logic/data/StateData.h"
#include "shared-logic/data/SurfaceData.h"
#include "shared-logic/data/SwitchGunData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/ThrowData.h"
#include "shared-logic/data/TpsCameraTargetData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/ViewData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

// One line for each component class included above, in the same order as the includes, so a
// missing entry shows when the two lists are compared. The names are fully qualified because the
// lines stand outside any namespace. Classes whose FOX_RECORD lists no keys, such as
// AimAssistTargetData and AimFOVData, have a line as well: an empty record is still a record.
// ComplexData is not here, being a composite that holds components and not a component itself. A
// new component needs its include, its line here and its place in the union in DataRecords.cpp.
FOX_RECORD_CODEC(fox::shared::protocol::ActivationTimeStampData)
FOX_RECORD_CODEC(fox::shared::protocol::AimAssistTargetData)
FOX_RECORD_CODEC(fox::shared::protocol::AimAssistanceData)
FOX_RECORD_CODEC(fox::shared::protocol::AimFOVData)
FOX_RECORD_CODEC(fox::shared::protocol::AimSensitivityData)
FOX_RECORD_CODEC(fox::shared::protocol::AmountData)
FOX_RECORD_CODEC(fox::shared::protocol::AutoShootData)
FOX_RECORD_CODEC(fox::shared::protocol::AvatarData)
FOX_RECORD_CODEC(fox::shared::protocol::BotData)
FOX_RECORD_CODEC(fox::shared::protocol::CameraRecoilData)
FOX_RECORD_CODEC(fox::shared::protocol::CardData)
FOX_RECORD_CODEC(fox::shared::protocol::ConsumableEquipmentData)
FOX_RECORD_CODEC(fox::shared::protocol::ConsumableEquipmentMapData)
FOX_RECORD_CODEC(fox::shared::protocol::ConsumableGamePlayData)
FOX_RECORD_CODEC(fox::shared::protocol::CurrencyData)
FOX_RECORD_CODEC(fox::shared::protocol::CurrentClientData)
FOX_RECORD_CODEC(fox::shared::protocol::DamagePushData)
FOX_RECORD_CODEC(fox::shared::protocol::DamageReceiverData)
FOX_RECORD_CODEC(fox::shared::protocol::DamageSourceData)
FOX_RECORD_CODEC(fox::shared::protocol::DeathData)
FOX_RECORD_CODEC(fox::shared::protocol::DefIdData)
FOX_RECORD_CODEC(fox::shared::protocol::DefaultSelectedData)
FOX_RECORD_CODEC(fox::shared::protocol::DetonationData)
FOX_RECORD_CODEC(fox::shared::protocol::DetonationTimeData)
FOX_RECORD_CODEC(fox::shared::protocol::DisposeAnimationData)
FOX_RECORD_CODEC(fox::shared::protocol::DriverData)
FOX_RECORD_CODEC(fox::shared::protocol::EnemyHealthDisplayData)
FOX_RECORD_CODEC(fox::shared::protocol::EquipmentData)
FOX_RECORD_CODEC(fox::shared::protocol::EquipmentIdData)
FOX_RECORD_CODEC(fox::shared::protocol::ExpRestrictionsData)
FOX_RECORD_CODEC(fox::shared::protocol::ExperienceData)
FOX_RECORD_CODEC(fox::shared::protocol::GameModeData)
FOX_RECORD_CODEC(fox::shared::protocol::GlowData)
FOX_RECORD_CODEC(fox::shared::protocol::GroundData)
FOX_RECORD_CODEC(fox::shared::protocol::GunGamePlayData)
FOX_RECORD_CODEC(fox::shared::protocol::GunRecoilData)
FOX_RECORD_CODEC(fox::shared::protocol::HealData)
FOX_RECORD_CODEC(fox::shared::protocol::HealthData)
FOX_RECORD_CODEC(fox::shared::protocol::HitData)
FOX_RECORD_CODEC(fox::shared::protocol::IdIntData)
FOX_RECORD_CODEC(fox::shared::protocol::IdStringData)
FOX_RECORD_CODEC(fox::shared::protocol::ImmortalData)
FOX_RECORD_CODEC(fox::shared::protocol::InventorySharedData)
FOX_RECORD_CODEC(fox::shared::protocol::ItemConfigData)
FOX_RECORD_CODEC(fox::shared::protocol::LevelData)
FOX_RECORD_CODEC(fox::shared::protocol::LocalData)
FOX_RECORD_CODEC(fox::shared::protocol::LookRotationData)
FOX_RECORD_CODEC(fox::shared::protocol::MaxHealthData)
FOX_RECORD_CODEC(fox::shared::protocol::MaxHealthEquipmentMapData)
FOX_RECORD_CODEC(fox::shared::protocol::MeleeGamePlayData)
FOX_RECORD_CODEC(fox::shared::protocol::MeleeInventoryData)
FOX_RECORD_CODEC(fox::shared::protocol::MoveData)
FOX_RECORD_CODEC(fox::shared::protocol::NameData)
FOX_RECORD_CODEC(fox::shared::protocol::NetworkViewData)
FOX_RECORD_CODEC(fox::shared::protocol::OwnerData)
FOX_RECORD_CODEC(fox::shared::protocol::PersonData)
FOX_RECORD_CODEC(fox::shared::protocol::PhotonData)
FOX_RECORD_CODEC(fox::shared::protocol::PreviewData)
FOX_RECORD_CODEC(fox::shared::protocol::ProfileData)
FOX_RECORD_CODEC(fox::shared::protocol::ReceivedCardsData)
FOX_RECORD_CODEC(fox::shared::protocol::SelectionData)
FOX_RECORD_CODEC(fox::shared::protocol::ShootData)
FOX_RECORD_CODEC(fox::shared::protocol::SpawnedData)
FOX_RECORD_CODEC(fox::shared::protocol::StateData)
FOX_RECORD_CODEC(fox::shared::protocol::SurfaceData)
FOX_RECORD_CODEC(fox::shared::protocol::SwitchGunData)
FOX_RECORD_CODEC(fox::shared::protocol::TeamData)
FOX_RECORD_CODEC(fox::shared::protocol::ThrowData)
FOX_RECORD_CODEC(fox::shared::protocol::TpsCameraTargetData)
FOX_RECORD_CODEC(fox::shared::protocol::UnlockData)
FOX_RECORD_CODEC(fox::shared::protocol::ViewData)
FOX_RECORD_CODEC(fox::shared::protocol::WrappedDefinitionsData)
