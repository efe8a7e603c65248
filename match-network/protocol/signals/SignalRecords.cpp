/*
 * Defines how the signal classes are encoded and decoded, and how a weapon choice is compared with
 * a snapshot. Each record first gets a codec for its own fields; the union tables then put a
 * number in front of a record so that a reader holding only a base type can pick the right class.
 * INetworkSignal is the main union, and three smaller ones cover activations, damage statistics
 * and control point signals. Two keys of the main union go through LocalSignalCase, which writes
 * nil and refuses real values.
 */
#include <memory>
#include <string>
#include <typeinfo>

#include "core/di/InvalidCastException.h"
#include "match-network/protocol/signals/AbilityConfirmationSignal.h"
#include "match-network/protocol/signals/AchievementData.h"
#include "match-network/protocol/signals/AchievementNetworkSignal.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "match-network/protocol/signals/AppliedDamageEntry.h"
#include "match-network/protocol/signals/ApplyDamageModEffectSignal.h"
#include "match-network/protocol/signals/ApplyDamageProtectionEffectSignal.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/AttackNetworkSignal.h"
#include "match-network/protocol/signals/BuyConsumableNetworkSignal.h"
#include "match-network/protocol/signals/ChangeGameLengthSignal.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "match-network/protocol/signals/ClientsLoadedSignal.h"
#include "match-network/protocol/signals/ClientsSpawnRequestSignal.h"
#include "match-network/protocol/signals/ConsumableBuyData.h"
#include "match-network/protocol/signals/DamageData.h"
#include "match-network/protocol/signals/DeathStatisticsNetworkSignal.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/FeedBackSignal.h"
#include "match-network/protocol/signals/ForceEndGameSignal.h"
#include "match-network/protocol/signals/GameEndSignal.h"
#include "match-network/protocol/signals/GrenadeActivationData.h"
#include "match-network/protocol/signals/GrenadeExplodeNetworkSignal.h"
#include "match-network/protocol/signals/GrenadeHitNetworkSignal.h"
#include "match-network/protocol/signals/GrenadePostActivationData.h"
#include "match-network/protocol/signals/HealActivationData.h"
#include "match-network/protocol/signals/ImmortalNetworkSignal.h"
#include "match-network/protocol/signals/ImmortalityTimerStartSignal.h"
#include "match-network/protocol/signals/InfiniteConsSignal.h"
#include "match-network/protocol/signals/LeaveSpawnPointNetworkSignal.h"
#include "match-network/protocol/signals/LookForAUnitSignal.h"
#include "match-network/protocol/signals/MasterClientSelectedSignal.h"
#include "match-network/protocol/signals/MeleeNetworkSignal.h"
#include "match-network/protocol/signals/MessageBase.h"
#include "match-network/protocol/signals/NetworkData.h"
#include "match-network/protocol/signals/NetworkMessage.h"
#include "match-network/protocol/signals/PersonalScore.h"
#include "match-network/protocol/signals/PlayForeverSignal.h"
#include "match-network/protocol/signals/PointCaptureModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/PointCaptureSceneConfigLoadedSignal.h"
#include "match-network/protocol/signals/PostActivationConsumableNetworkSignal.h"
#include "match-network/protocol/signals/ProtectAUnitSignal.h"
#include "match-network/protocol/signals/ReceivedDamageEntry.h"
#include "match-network/protocol/signals/RefuseDamageSignal.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/protocol/signals/SnapshotReceivedSignal.h"
#include "match-network/protocol/signals/StimActivationData.h"
#include "match-network/protocol/signals/TeamDeathMatchModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchSceneConfigLoadedSignal.h"
#include "match-network/protocol/signals/UnitControlPointEnterSignal.h"
#include "match-network/protocol/signals/UnitControlPointExitSignal.h"
#include "match-network/protocol/signals/UnitsDeathNetworkSignal.h"
#include "match-network/protocol/signals/WeaponSelectSignal.h"
#include "match-network/protocol/snapshots/EquipmentSnapshotData.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/RecordCodec.h"

// A line here covers only a record's own fields. To travel through a base pointer the class also
// needs a case in a union below: EndGameSignal and FeedBackSignal have codecs but no case, so they
// are not part of the INetworkSignal union. Names are fully qualified because the list stands
// outside the namespace.
FOX_RECORD_CODEC(fox::matchnet::protocol::AbilityConfirmationSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::AchievementData)
FOX_RECORD_CODEC(fox::matchnet::protocol::AchievementNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::ActivateConsumableNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::AppliedDamageEntry)
FOX_RECORD_CODEC(fox::matchnet::protocol::ApplyDamageModEffectSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::ApplyDamageProtectionEffectSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::ApplyDamageSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::AttackNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::BuyConsumableNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::ChangeGameLengthSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::ClientLoadedSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::ClientsLoadedSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::ClientsSpawnRequestSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::ConsumableBuyData)
FOX_RECORD_CODEC(fox::matchnet::protocol::DamageData)
FOX_RECORD_CODEC(fox::matchnet::protocol::DeathStatisticsNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::EndGameSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::FeedBackSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::ForceEndGameSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::GameEndSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::GrenadeActivationData)
FOX_RECORD_CODEC(fox::matchnet::protocol::GrenadeExplodeNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::GrenadeHitNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::GrenadePostActivationData)
FOX_RECORD_CODEC(fox::matchnet::protocol::HealActivationData)
FOX_RECORD_CODEC(fox::matchnet::protocol::ImmortalNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::ImmortalityTimerStartSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::InfiniteConsSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::LeaveSpawnPointNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::LookForAUnitSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::MasterClientSelectedSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::MeleeNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::MessageBase)
FOX_RECORD_CODEC(fox::matchnet::protocol::NetworkData)
FOX_RECORD_CODEC(fox::matchnet::protocol::NetworkMessage)
FOX_RECORD_CODEC(fox::matchnet::protocol::PersonalScore)
FOX_RECORD_CODEC(fox::matchnet::protocol::PlayForeverSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::PointCaptureModeSnapshotUpdateSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::PointCaptureSceneConfigLoadedSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::PostActivationConsumableNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::ProtectAUnitSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::ReceivedDamageEntry)
FOX_RECORD_CODEC(fox::matchnet::protocol::RefuseDamageSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::SelectWeaponNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::ShootNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::SnapshotReceivedSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::StimActivationData)
FOX_RECORD_CODEC(fox::matchnet::protocol::TeamDeathMatchModeSnapshotUpdateSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::TeamDeathMatchSceneConfigLoadedSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::UnitControlPointEnterSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::UnitControlPointExitSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::UnitsDeathNetworkSignal)
FOX_RECORD_CODEC(fox::matchnet::protocol::WeaponSelectSignal)

namespace fox::matchnet::protocol {
namespace {

// Keys 36 and 37 name local signals, which no envelope can hold: nothing writes them, and a value read
// under them fails the message once it is read, as the cast to a network signal did.
template <class C>
platform::codec::UnionTable<INetworkSignal>::Case LocalSignalCase(std::int32_t key) {
    // The case is filled in by hand, and nothing in it converts between C and INetworkSignal. That
    // lets it compile for a class that does not derive from INetworkSignal.
    platform::codec::UnionTable<INetworkSignal>::Case c;
    c.key = key;
    // A type_info object lives until the program ends, so keeping its address in the table is
    // fine.
    c.type = &typeid(C);
    // The signal argument is ignored and nil goes out in its place, so the slot for the value is
    // still filled and whatever follows stays in step.
    c.write = [](platform::MessagePackWriter& w, const INetworkSignal&) { w.WriteNil(); };
    // Reads the payload as a C first and judges it afterwards. A malformed payload therefore fails
    // inside C's own formatter, and only one that reads well reaches the cast error below.
    c.read = [](platform::MessagePackReader& r, std::shared_ptr<INetworkSignal>& value) {
        std::shared_ptr<C> local;
        platform::Formatter<std::shared_ptr<C>>::Read(r, local);
        // Cleared before the check, so the caller's old signal does not survive on either path: a
        // payload that gives no object ends as a null signal, and one that gives an object throws
        // with value already null.
        value.reset();
        // Only a real object is an error. Under key 36, for example, a null
        // ApplyDamageModEffectSignal passes, while a filled one throws with both type names in the
        // message.
        if (local)
            throw platform::MessagePackSerializationException("Unable to cast object of type '" +
                                                              rt::TypeOf<C>().FullName() + "' to type '" +
                                                              rt::TypeOf<INetworkSignal>().FullName() + "'.");
    };
    // JSON output follows the binary writer: null stands in for the value.
    c.json = [](platform::JsonWriter& j, const INetworkSignal&) { j.Null(); };
    return c;
}

}  // namespace

// The numbers are what a reader uses to choose the class, so both ends must agree on them. Add a
// signal under a new number and do not renumber or reuse old ones; 36 and 37 stay taken though
// they carry no usable signal, which is why ProtectAUnitSignal has 38. Keys count only within
// their own union: UnitControlPointEnterSignal is 20 here but 0 in the UnitControlPointSignal
// union, and its exit counterpart is 21 here and 1 there.
FOX_UNION_CODEC(INetworkSignal, FOX_CASE(0, SnapshotReceivedSignal), FOX_CASE(1, AbilityConfirmationSignal),
                FOX_CASE(2, PointCaptureModeSnapshotUpdateSignal),
                FOX_CASE(3, PointCaptureSceneConfigLoadedSignal), FOX_CASE(4, UnitsDeathNetworkSignal),
                FOX_CASE(5, ClientLoadedSignal), FOX_CASE(6, ClientsLoadedSignal),
                FOX_CASE(7, ClientsSpawnRequestSignal), FOX_CASE(8, GameEndSignal),
                FOX_CASE(9, MasterClientSelectedSignal), FOX_CASE(10, WeaponSelectSignal),
                FOX_CASE(11, AchievementNetworkSignal), FOX_CASE(12, ActivateConsumableNetworkSignal),
                FOX_CASE(13, PostActivationConsumableNetworkSignal), FOX_CASE(14, ApplyDamageSignal),
                FOX_CASE(15, AttackNetworkSignal), FOX_CASE(16, ShootNetworkSignal),
                FOX_CASE(17, MeleeNetworkSignal), FOX_CASE(18, DeathStatisticsNetworkSignal),
                FOX_CASE(19, SelectWeaponNetworkSignal), FOX_CASE(20, UnitControlPointEnterSignal),
                FOX_CASE(21, UnitControlPointExitSignal), FOX_CASE(22, BuyConsumableNetworkSignal),
                FOX_CASE(23, ForceEndGameSignal), FOX_CASE(24, GrenadeHitNetworkSignal),
                FOX_CASE(25, LeaveSpawnPointNetworkSignal), FOX_CASE(26, ImmortalNetworkSignal),
                FOX_CASE(27, ImmortalityTimerStartSignal), FOX_CASE(28, ChangeGameLengthSignal),
                FOX_CASE(29, PlayForeverSignal), FOX_CASE(30, InfiniteConsSignal),
                FOX_CASE(31, RefuseDamageSignal), FOX_CASE(32, TeamDeathMatchModeSnapshotUpdateSignal),
                FOX_CASE(33, TeamDeathMatchSceneConfigLoadedSignal),
                FOX_CASE(34, GrenadeExplodeNetworkSignal), FOX_CASE(35, LookForAUnitSignal),
                LocalSignalCase<ApplyDamageModEffectSignal>(36),
                LocalSignalCase<ApplyDamageProtectionEffectSignal>(37), FOX_CASE(38, ProtectAUnitSignal))

FOX_UNION_CODEC(ActivationData, FOX_CASE(0, GrenadeActivationData), FOX_CASE(1, HealActivationData),
                FOX_CASE(2, GrenadePostActivationData), FOX_CASE(3, ConsumableBuyData),
                FOX_CASE(4, StimActivationData))

FOX_UNION_CODEC(IDamageStatistics, FOX_CASE(0, ReceivedDamageEntry), FOX_CASE(1, AppliedDamageEntry))

FOX_UNION_CODEC(UnitControlPointSignal, FOX_CASE(0, UnitControlPointEnterSignal),
                FOX_CASE(1, UnitControlPointExitSignal))

bool SelectWeaponNetworkSignal::Equals(const rt::Object* obj) const {
    // Null is an ordinary mismatch, not an error. The test must come first, since the cast below
    // also gives null for a null input and the error path calls a method on obj.
    if (!obj) return false;
    // The cast needs the full EquipmentSnapshotData class, which the header only declares by name,
    // so the body belongs here. Objects of a derived class pass too.
    const auto* snapshot = dynamic_cast<const EquipmentSnapshotData*>(obj);
    // obj is known to be non-null here, so a null cast result can only mean a wrong type. Callers
    // comparing against mixed objects must be ready for the throw instead of a false.
    if (!snapshot)
        throw core::InvalidCastException(obj->GetType().FullName(),
                                         rt::TypeOf<EquipmentSnapshotData>().FullName());
    // The pointer's static type selects the snapshot overload, so this does not call itself again.
    return Equals(snapshot);
}

// Matches only if the unit, equipment, current weapon and previous weapon all agree. A signal with
// equipment 3, selected weapon 2 and previous weapon 1 matches a snapshot of the same unit holding
// 3, 2 and 1. It fails against 3, 1 and 2, because the order of the weapons counts.
bool SelectWeaponNetworkSignal::Equals(const EquipmentSnapshotData* snapshot) const {
    // Needed although the other overload has already checked, because callers holding a snapshot
    // pointer come here directly.
    if (!snapshot) return false;
    // Ids are compared through AreEqual because two separate objects can name the same unit;
    // comparing the pointers would miss that. The raw pointers are only lent for the call.
    if (!shared::protocol::IdIntData::AreEqual(snapshot->Id.get(), UnitId.get())) return false;
    // The snapshot's value is compared as it stands. Putting 0 in for an absent one would let a
    // signal with EquipmentId 0 match it, against the rule stated in the header.
    if (snapshot->CurrentEquipmentId != EquipmentId) return false;
    if (snapshot->CurrentWeaponId != SelectedWeaponId) return false;
    // A snapshot with the right current weapon still fails if it was reached from another one:
    // with 2 selected, a previous weapon of 1 does not match 4.
    return snapshot->PreviousWeaponId == PreviousWeaponId;
}

}  // namespace fox::matchnet::protocol
