/*
 * Supplies sample objects to the data tests: a table with one filled instance per union key, and a
 * small item for building inventories. A table entry pairs the key and the expected record length
 * with a factory. Tests call the factory, which creates the concrete component, lets a lambda fill
 * it, and returns it as IData. Serializing that pointer therefore goes through the union.
 */
#pragma once

// Every component of the match protocol with its union key, each made with a value in every keyed field
// that differs from what a missing key reads as.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

namespace fox::shared::protocol::test {

// One row of the table. The expected key and length are written out by hand, so a change to a
// record's layout shows up as a mismatch.
struct ComponentCase {
    // The number that stands first in the encoded pair, from 0 to 71.
    std::int32_t key;
    // The number of keys its record is written with.
    std::uint32_t length;
    // Builds a new object on each call, so a test may change what it gets without affecting other
    // users of the table.
    std::function<std::shared_ptr<IData>()> make;
};

// T is named by the caller and F is deduced, which lets the table use lambdas taking auto&. The
// fill has to run before the conversion to IData, because afterwards the concrete fields are out
// of reach.
template <class T, class F>
std::function<std::shared_ptr<IData>()> Make(F fill) {
    // The fill is copied into the closure, since the returned function outlives the argument.
    return [fill] {
        auto c = std::make_shared<T>();
        fill(*c);
        return std::shared_ptr<IData>(c);
    };
}
// Chosen when no fill is passed. The table uses it for components whose record has length 0, which
// have no keyed field to set.
template <class T>
std::function<std::shared_ptr<IData>()> Make() {
    return [] { return std::shared_ptr<IData>(std::make_shared<T>()); };
}

// An item of two components, the id first and the definition second. The msgpack-cxx test reads
// them by position, so the order matters.
inline std::shared_ptr<Item> SmallItem(std::int32_t id) {
    return std::make_shared<Item>(CompositeData::DataList{std::make_shared<IdIntData>(id),
                                                          std::make_shared<DefIdData>(std::string("AK"))});
}

// Returns a reference to one table shared by the callers. A new component needs a row here, and
// the range of 72 keys in the union test has to grow with it.
inline const std::vector<ComponentCase>& AllComponents() {
    // Built once, on the first call, and kept until the program ends. The factories run later,
    // when a test calls them.
    static const std::vector<ComponentCase> cases{
        {0, 2, Make<AimAssistanceData>([](auto& c) {
             c.AimAssistanceIsActive = true;
             // A fraction such as 1.5 is exact in binary, so the round trip compares without
             // rounding.
             c.AimAdditionalDistance = 1.5f;
         })},
        {1, 0, Make<AimAssistTargetData>()},
        {2, 0, Make<AimFOVData>()},
        {3, 0, Make<AimSensitivityData>()},
        {4, 1, Make<AmountData>([](auto& c) { c.Amount = 300; })},
        {5, 5, Make<AutoShootData>([](auto& c) {
             c.TargetDistance = 12.5f;
             c.IsCanAim = true;
             // Two elements, so neither a null nor an empty list could pass for this value.
             c.EnemyRotationDistances = std::vector<float>{1, 2};
             c.EnemyInSight = true;
             c.ShootByButton = true;
         })},
        {6, 1, Make<AvatarData>([](auto& c) { c.AvatarId = 17; })},
        {7, 5, Make<BotData>([](auto& c) {
             // Five keys are written but three are set here. RunAllowed and ShootAllowed start as
             // true, which already differs from the false a missing key gives.
             c.LastReloadAttempt = 2;
             c.FAKCoolDown = 3;
             c.HealWeight = 0.5f;
         })},
        {8, 0, Make<CameraRecoilData>()},
        {9, 1, Make<CardData>([](auto& c) { c.ItemId = std::string("HELMET"); })},
        {10, 2, Make<CurrencyData>([](auto& c) {
             c.GainedValue = 50;
             // A negative amount takes a different MessagePack form from a positive one, so both
             // signs are covered in one record.
             c.SpentValue = -7;
         })},
        {11, 1, Make<DamagePushData>([](auto& c) {
             // Two elements, where the constructor's default has three zeros. A decoder that kept
             // the default would be noticed.
             c.DirectionalForce = std::make_shared<VectorN>(std::vector<float>{1, -2});
         })},
        {12, 1, Make<DamageReceiverData>([](auto& c) { c.IgnoreReceivedDamage = true; })},
        {13, 0, Make<DamageSourceData>()},
        {14, 1, Make<DeathData>([](auto& c) { c.IsDead = true; })},
        {15, 1, Make<DefaultSelectedData>([](auto& c) { c.IsDefaultSelected = true; })},
        {16, 1, Make<DetonationData>([](auto& c) { c.IsDetonated = true; })},
        {17, 2, Make<DriverData>([](auto& c) {
             c.Iq = 100;
             c.DriverType = DriverType::Bot;
         })},
        {18, 0, Make<PersonData>()},
        {19, 2, Make<EquipmentData>([](auto& c) {
             c.EquipmentId = 3;
             // CreateEquipmentItem returns the item it has just added, so its slots can be filled
             // in the same statement. Slot 2 holds id 9, which makes the nested map non-empty.
             c.CreateEquipmentItem(std::make_shared<IdIntData>(4))
                 ->EquippedSlots->emplace(2, std::make_shared<IdIntData>(9));
         })},
        {20, 3, Make<ExperienceData>([](auto& c) {
             // The numbers need different widths: in MessagePack's shortest form 4 takes one byte,
             // 1000 three and 70000 five.
             c.Experience = 1000;
             c.Level = 4;
             c.NextLevelExperience = 70000;
         })},
        {21, 0, Make<GlowData>()},
        {22, 2, Make<GroundData>([](auto& c) {
             c.IsGrounded = true;
             c.Height = 0.25f;
         })},
        {23, 2, Make<GunGamePlayData>([](auto& c) {
             // The constructor has already created the Ammunition object, so its fields can be set
             // directly.
             c.Ammunition->ClipSize = 30;
             c.Ammunition->InClip = 12;
             c.Ammunition->FreeAmmo = 90;
             c.IsActive = true;
         })},
        {24, 10, Make<ConsumableGamePlayData>([](auto& c) {
             // Ten fields for ten keys. The three counts differ from one another, so a value read
             // into the wrong one changes the result.
             c.NetworkInventoryCount = 1;
             c.InMatchCount = 2;
             c.CurrentCount = 3;
             c.IsActive = true;
             // The definition must exist before its id is set through the pointer.
             c.ItemDef = std::make_shared<ItemDef>();
             c.ItemDef->Id = std::string("GRENADE");
             c.CoolDown = 4;
             // Negative, so the time has to keep its sign on the way through.
             c.LastActivation = -5;
             c.IdIntData = std::make_shared<IdIntData>(6);
             c.CoolDownNormalized = 0.5f;
             c.CoolDownRemaining = 7;
         })},
        {25, 18, Make<GunRecoilData>([](auto& c) {
             // Four values, as many as the default rotation, but different from one another, so
             // both a changed order and a retained default would show.
             c.AimRotation = std::vector<float>{1, 2, 3, 4};
             c.CurrentHeat = 9;
             // A provider is written as nil even when set. Setting one here shows that the record
             // still has 18 slots and encodes the same after a round trip.
             c.DistanceMoveThreshold = [] { return 1.0f; };
         })},
        {26, 2, Make<HealData>([](auto& c) {
             c.Heals = 25;
             c.ArmorHeals = 10;
         })},
        {27, 7, Make<HealthData>([](auto& c) {
             // Seven different numbers, one per key, so a field read from a neighbour's slot no
             // longer matches the original.
             c.HealthDamage = 1;
             c.ArmorDamage = 2;
             c.Heal = 3;
             c.ArmorHeal = 4;
             c.ExpectedHeal = 5;
             c.ExpectedArmorHeal = 6;
             c.ExpectedTotal = 7;
         })},
        {28, 1, Make<EnemyHealthDisplayData>([](auto& c) { c.EnemyHealthDisplayed = true; })},
        {29, 4, Make<HitData>([](auto& c) {
             c.Position = std::vector<float>{1, 2, 3};
             c.Normal = std::vector<float>{0, 1, 0};
             // 200 is above 127, the largest value MessagePack stores in a single byte, so the
             // number needs a prefix byte.
             c.SurfaceId = std::uint8_t{200};
             c.RecieverIntId = 31;
         })},
        {30, 1, Make<IdIntData>([](auto& c) { c.Id = 5; })},
        {31, 1, Make<EquipmentIdData>([](auto& c) { c.Id = 5; })},
        {32, 1, Make<IdStringData>([](auto& c) { c.Id = std::string("UNIT_BOT_1"); })},
        {33, 1, Make<ImmortalData>([](auto& c) { c.IsImmortal = true; })},
        {34, 1, Make<InventorySharedData>([](auto& c) {
             // Nests deeply: the component holds an inventory, which holds two items, which hold
             // lists of union values. Reading it back uses the union decoder at the outer and the
             // inner level.
             c.Inventory = std::make_shared<Inventory>(Inventory::ItemList{SmallItem(0), SmallItem(1)});
         })},
        {35, 1, Make<LevelData>([](auto& c) { c.Level = 8; })},
        {36, 0, Make<LocalData>()},
        {37, 0, Make<CurrentClientData>([](auto& c) { c._IsCurrent = true; })},
        {38, 6, Make<LookRotationData>([](auto& c) {
             // Four of the six keys are set here. The camera rotation and FreeRotation keep their
             // constructor values, an object and true, which differ from the null and false of
             // missing keys.
             c.XInput = 1;
             c.YInput = -1;
             c.IsLook = true;
             c.HasTouch = true;
         })},
        {39, 2, Make<MaxHealthData>([](auto& c) {
             c.MaxHealth = 100;
             c.MaxArmor = 50;
         })},
        {40, 2, Make<MaxHealthEquipmentMapData>([](auto& c) {
             // The map needs a value before entries can be added through the arrow.
             c.Map = MaxHealthEquipmentMapData::MapType{};
             c.Map->Add(2, std::make_shared<MaxHealthData>(120.0f, 30.0f));
             // A null entry is legal here. It must come back as a key with a nil value and not
             // disappear from the map.
             c.Map->Add(1, nullptr);
             // Names the entry that holds data, not the null one.
             c.EquippedSetId = 2;
         })},
        {41, 1, Make<MeleeGamePlayData>([](auto& c) { c.TargetExists = true; })},
        {42, 1, Make<MeleeInventoryData>([](auto& c) {
             // The definition is a concrete pointer field, so it is written as a bare record
             // without a union key.
             c.DefIdData = std::make_shared<DefIdData>(std::string("KNIFE"));
         })},
        {43, 1, Make<MoveData>([](auto& c) { c.Vector = Vector(0.5f, -1); })},
        {44, 1, Make<NameData>([](auto& c) { c.Name = std::string("Player"); })},
        {45, 2, Make<NetworkViewData>([](auto& c) {
             c.ViewId = 1001;
             c.OwnerId = 2;
         })},
        {46, 1, Make<OwnerData>([](auto& c) { c.Owner = 3; })},
        {47, 0, Make<PhotonData>()},
        {48, 1, Make<PreviewData>([](auto& c) { c.IsPreviewed = true; })},
        {49, 1, Make<ReceivedCardsData>([](auto& c) { c.AddFirstCard(std::make_shared<IdIntData>(12)); })},
        {50, 1, Make<DefIdData>([](auto& c) { c.Id = std::string("AK"); })},
        {51, 1, Make<SelectionData>([](auto& c) { c.IsSelected = true; })},
        {52, 0, Make<ShootData>()},
        {53, 1, Make<SpawnedData>([](auto& c) { c.IsSpawned = true; })},
        {54, 0, Make<StateData>()},
        {55, 2, Make<SwitchGunData>([](auto& c) {
             c.PreviousGunIndex = 0;
             c.WantedGunIndex = 1;
         })},
        {56, 1,
         [] {
             // Make creates its component without arguments, while this one passes its bytes to
             // the constructor. The lambda therefore does the same work by hand, including the
             // conversion to IData.
             return std::shared_ptr<IData>(std::make_shared<SurfaceData>(rt::Bytes{1, 2}));
         }},
        {57, 1, Make<TeamData>([](auto& c) { c.Index = 1; })},
        {58, 1, Make<ThrowData>([](auto& c) { c.IsThrown = true; })},
        {59, 2, Make<DetonationTimeData>([](auto& c) {
             c.Time = 3;
             c.TimeOffset = 0.5f;
         })},
        {60, 0, Make<DisposeAnimationData>()},
        {61, 1, Make<ActivationTimeStampData>([](auto& c) { c.TimeStamp = -70000; })},
        {62, 1, Make<TpsCameraTargetData>([](auto& c) { c.IsActive = true; })},
        {63, 2, Make<UnlockData>([](auto& c) {
             // The whole list is assigned, so the result does not depend on what the constructor
             // left there.
             c.UnlockedFor = rt::List<std::shared_ptr<IdIntData>>{std::make_shared<IdIntData>(1)};
             c.IsUnlocked = true;
         })},
        {64, 0, Make<ViewData>()},
        {65, 0, Make<WrappedDefinitionsData>()},
        {66, 0, Make<ItemConfigData>()},
        {67, 2, Make<ConsumableEquipmentData>([](auto& c) {
             c.GrenadeCapacity = 2;
             c.FakCapacity = 3;
         })},
        {68, 2, Make<ConsumableEquipmentMapData>([](auto& c) {
             c.Map = ConsumableEquipmentMapData::MapType{};
             c.Map->Add(0, std::make_shared<ConsumableEquipmentData>(1, 1));
             // Zero is a real key here, matching the entry added just above.
             c.EquippedSetId = 0;
         })},
        {69, 1, Make<GameModeData>([](auto& c) {
             // A ByteList, not rt::Bytes, so it travels as the array 92 01 02 and not as a binary
             // block.
             c.SelectedGameModes = platform::ByteList{1, 2};
         })},
        {70, 3, Make<ExpRestrictionsData>([](auto& c) {
             c.UseLevelRestrictions = true;
             // The cap is above the lower limit, so the two would not match if they were swapped
             // on reading.
             c.UpperlevelCap = 10;
             c.LowerLevelCap = 2;
         })},
        {71, 1, Make<ProfileData>([](auto& c) { c.GamesPlayed = 42; })},
    };
    // The caller gets a reference to the static table and must not expect a copy of its own.
    return cases;
}

}  // namespace fox::shared::protocol::test
