// The codecs of the composites and the model's other records, and the three unions of the model.
#include "platform/codec/RecordCodec.h"
#include "shared-logic/data/ActivationTimeStampData.h"
#include "shared-logic/data/AimAssistTargetData.h"
#include "shared-logic/data/AimAssistanceData.h"
#include "shared-logic/data/AimFOVData.h"
#include "shared-logic/data/AimSensitivityData.h"
#include "shared-logic/data/Ammunition.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/AutoShootData.h"
#include "shared-logic/data/AvatarData.h"
#include "shared-logic/data/BotData.h"
#include "shared-logic/data/CameraRecoilData.h"
#include "shared-logic/data/CardData.h"
#include "shared-logic/data/ComplexData.h"
#include "shared-logic/data/CompositeData.h"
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
#include "shared-logic/data/GameCameraRotation.h"
#include "shared-logic/data/GameModeData.h"
#include "shared-logic/data/GlowData.h"
#include "shared-logic/data/GrenadeData.h"
#include "shared-logic/data/GroundData.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/data/GunRecoilData.h"
#include "shared-logic/data/HealData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/HitData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/IdStringData.h"
#include "shared-logic/data/ImmortalData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/data/ItemEquip.h"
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
#include "shared-logic/data/TimeStampData.h"
#include "shared-logic/data/TpsCameraTargetData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/Vector.h"
#include "shared-logic/data/Vector3d.h"
#include "shared-logic/data/VectorN.h"
#include "shared-logic/data/ViewData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

// None of these twelve records is a case of the IData union below. UnitData, GrenadeData, Item and
// ComplexData are the cases of CompositeData, while others are the types of fields, such as
// Ammunition in GunGamePlayData, ItemEquip in EquipmentData and VectorN in DamagePushData. The
// names are fully qualified because these lines stand outside the namespace. In the unions, the
// number in a case selects the class on the wire, so both ends must agree on it: swapping 16 and
// 59 would have a peer read DetonationData as DetonationTimeData. IData uses 0 to 71 without gaps,
// so 72 is the next free key.
FOX_RECORD_CODEC(fox::shared::protocol::Ammunition)
FOX_RECORD_CODEC(fox::shared::protocol::ComplexData)
FOX_RECORD_CODEC(fox::shared::protocol::GameCameraRotation)
FOX_RECORD_CODEC(fox::shared::protocol::GrenadeData)
FOX_RECORD_CODEC(fox::shared::protocol::Inventory)
FOX_RECORD_CODEC(fox::shared::protocol::Item)
FOX_RECORD_CODEC(fox::shared::protocol::ItemDefinitionData)
FOX_RECORD_CODEC(fox::shared::protocol::ItemEquip)
FOX_RECORD_CODEC(fox::shared::protocol::UnitData)
FOX_RECORD_CODEC(fox::shared::protocol::Vector)
FOX_RECORD_CODEC(fox::shared::protocol::Vector3d)
FOX_RECORD_CODEC(fox::shared::protocol::VectorN)

namespace fox::shared::protocol {

// The match protocol's component keys; a component of any other class travels as nil.
FOX_UNION_CODEC(IData, FOX_CASE(0, AimAssistanceData), FOX_CASE(1, AimAssistTargetData),
                FOX_CASE(2, AimFOVData), FOX_CASE(3, AimSensitivityData), FOX_CASE(4, AmountData),
                FOX_CASE(5, AutoShootData), FOX_CASE(6, AvatarData), FOX_CASE(7, BotData),
                FOX_CASE(8, CameraRecoilData), FOX_CASE(9, CardData), FOX_CASE(10, CurrencyData),
                FOX_CASE(11, DamagePushData), FOX_CASE(12, DamageReceiverData),
                FOX_CASE(13, DamageSourceData), FOX_CASE(14, DeathData), FOX_CASE(15, DefaultSelectedData),
                FOX_CASE(16, DetonationData), FOX_CASE(17, DriverData), FOX_CASE(18, PersonData),
                FOX_CASE(19, EquipmentData), FOX_CASE(20, ExperienceData), FOX_CASE(21, GlowData),
                FOX_CASE(22, GroundData), FOX_CASE(23, GunGamePlayData), FOX_CASE(24, ConsumableGamePlayData),
                FOX_CASE(25, GunRecoilData), FOX_CASE(26, HealData), FOX_CASE(27, HealthData),
                FOX_CASE(28, EnemyHealthDisplayData), FOX_CASE(29, HitData), FOX_CASE(30, IdIntData),
                FOX_CASE(31, EquipmentIdData), FOX_CASE(32, IdStringData), FOX_CASE(33, ImmortalData),
                FOX_CASE(34, InventorySharedData), FOX_CASE(35, LevelData), FOX_CASE(36, LocalData),
                FOX_CASE(37, CurrentClientData), FOX_CASE(38, LookRotationData), FOX_CASE(39, MaxHealthData),
                FOX_CASE(40, MaxHealthEquipmentMapData), FOX_CASE(41, MeleeGamePlayData),
                FOX_CASE(42, MeleeInventoryData), FOX_CASE(43, MoveData), FOX_CASE(44, NameData),
                FOX_CASE(45, NetworkViewData), FOX_CASE(46, OwnerData), FOX_CASE(47, PhotonData),
                FOX_CASE(48, PreviewData), FOX_CASE(49, ReceivedCardsData), FOX_CASE(50, DefIdData),
                FOX_CASE(51, SelectionData), FOX_CASE(52, ShootData), FOX_CASE(53, SpawnedData),
                FOX_CASE(54, StateData), FOX_CASE(55, SwitchGunData), FOX_CASE(56, SurfaceData),
                FOX_CASE(57, TeamData), FOX_CASE(58, ThrowData), FOX_CASE(59, DetonationTimeData),
                FOX_CASE(60, DisposeAnimationData), FOX_CASE(61, ActivationTimeStampData),
                FOX_CASE(62, TpsCameraTargetData), FOX_CASE(63, UnlockData), FOX_CASE(64, ViewData),
                FOX_CASE(65, WrappedDefinitionsData), FOX_CASE(66, ItemConfigData),
                FOX_CASE(67, ConsumableEquipmentData), FOX_CASE(68, ConsumableEquipmentMapData),
                FOX_CASE(69, GameModeData), FOX_CASE(70, ExpRestrictionsData), FOX_CASE(71, ProfileData))

FOX_UNION_CODEC(CompositeData, FOX_CASE(0, UnitData), FOX_CASE(1, GrenadeData), FOX_CASE(2, Item),
                FOX_CASE(3, ComplexData))

FOX_UNION_CODEC(TimeStampData, FOX_CASE(0, ActivationTimeStampData))

}  // namespace fox::shared::protocol
