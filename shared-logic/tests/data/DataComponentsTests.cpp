/*
 * Checks how the match data components behave in memory, with no encoding involved: reload
 * arithmetic, trigger timing, input thresholds, camera angles, health and experience sums,
 * equipment lookups and typed access to state machines and views. The tests build a component, set
 * its public fields directly, then read the result through its methods. Many components take
 * callbacks for what they cannot know themselves, such as the current time or whether a team is an
 * ally, so the tests pass lambdas or leave the callback empty to pin what happens then. The small
 * classes near the end exist to exercise successful and failing casts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/di/InvalidCastException.h"
#include "runtime/DateTime.h"
#include "runtime/TimeSpan.h"
#include "shared-logic/data/Ammunition.h"
#include "shared-logic/data/GameCameraRotation.h"
#include "shared-logic/data/StyleAchievementData.h"
#include "shared-logic/tests/data/DataTestComponents.h"

namespace fox::shared::protocol {
namespace {

TEST(DataComponents, AmmunitionReloadsUpToTheFreeAmmoWithoutSpendingIt) {
    struct Case {
        std::int32_t clip, inClip, free;
        std::int32_t afterReload;
    };
    // A reload adds the smaller of the missing and the free rounds. With 10 of 30 loaded, 5 free
    // rounds give 15, while 100 free rounds stop at 30. A full clip and a zero-size clip gain
    // nothing.
    for (const Case& c :
         {Case{30, 10, 5, 15}, Case{30, 10, 100, 30}, Case{30, 30, 5, 30}, Case{0, 0, 5, 0}}) {
        Ammunition a;
        a.ClipSize = c.clip;
        a.InClip = c.inClip;
        a.FreeAmmo = c.free;
        a.Reload();
        EXPECT_EQ(a.InClip, c.afterReload) << c.clip << " " << c.inClip << " " << c.free;
        EXPECT_EQ(a.FreeAmmo, c.free);
    }
    Ammunition empty;
    EXPECT_TRUE(empty.IsClipFull());  // a zero-size clip with nothing in it
    EXPECT_TRUE(empty.IsClipEmpty());
    // Shooting an empty clip must leave the count at zero, not take it to -1.
    empty.Shoot();
    EXPECT_EQ(empty.InClip, 0);
    EXPECT_FALSE(empty.TryPartialReload());
    Ammunition partial;
    partial.ClipSize = 2;
    // A partial reload loads one round at a time, here from 0 to 1 of 2.
    EXPECT_TRUE(partial.TryPartialReload());
    EXPECT_EQ(partial.InClip, 1);
    EXPECT_TRUE(partial.IsAllEmpty());
    EXPECT_EQ(partial.ToString(), "2");
}

TEST(DataComponents, ShootTriggerCountsABurstAndStaysActiveOnItsOwnClock) {
    rt::DateTime now(rt::DateTime::UnixEpochTicks, rt::DateTimeKind::Utc);
    // The clock captures now by reference, so assigning to now below moves the trigger's time
    // without waiting.
    ShootTrigger trigger([&now] { return now; });
    trigger.QueueCount = [] { return 3; };
    trigger.MinActiveTime = [] { return 0.1f; };
    EXPECT_FALSE(trigger.IsActive());  // never fired
    // With a QueueCount of 3 the queue still reads as not empty after the third shot. The fourth
    // activation turns it.
    for (int shot = 1; shot <= 3; ++shot) trigger.Activate();
    EXPECT_FALSE(trigger.IsQueueEmpty());
    trigger.Activate();
    EXPECT_TRUE(trigger.IsQueueEmpty());
    trigger.ResetQueue();
    EXPECT_FALSE(trigger.IsQueueEmpty());

    // ResetQueue clears the burst count but keeps the time of the last shot, so the trigger
    // remains active.
    EXPECT_EQ(trigger.LastShootTime(), now);
    EXPECT_TRUE(trigger.IsActive());
    // A tenth of a second equals MinActiveTime. The limit is inclusive, so one further tick is
    // needed to end the active state.
    now = now.Add(rt::TimeSpan::FromTicks(rt::TimeSpan::TicksPerSecond / 10));
    EXPECT_TRUE(trigger.IsActive());  // 0.1 s exactly
    now = now.AddTicks(1);
    EXPECT_FALSE(trigger.IsActive());
    // Without its clock the trigger cannot tell the time.
    EXPECT_THROW(ShootTrigger().Activate(), std::bad_function_call);
}

TEST(DataComponents, MovementAndLookInputThresholds) {
    struct Case {
        float x, y;
        bool hasInput;
    };
    // The threshold is 0.001 inclusive and applies to the magnitude, so -0.001 on y counts as
    // input and 0.0009 does not.
    for (const Case& c :
         {Case{0.0009f, 0, false}, Case{0.001f, 0, true}, Case{0, -0.001f, true}, Case{0, 0, false}}) {
        EXPECT_EQ(MoveData(Vector(c.x, c.y)).HasInput(), c.hasInput) << c.x << " " << c.y;
    }
    LookRotationData look;
    look.MinDelta = 0.5f;
    // The magnitude 0.5 just reaches MinDelta on the processed input, while the raw input of 0.4
    // stays below it. The two checks do not share their inputs.
    look.YInput = -0.5f;
    look.XRawInput = 0.4f;
    EXPECT_TRUE(look.IsFine());
    EXPECT_FALSE(look.IsRawFine());
    EXPECT_TRUE(look.FreeRotation);
    EXPECT_EQ(look.DeltaRecoilRotation, nullptr);
}

TEST(DataComponents, ViewAndCamera) {
    PersonData forced;
    forced.ForceTPV = true;
    // ForceTPV wins over a later request for first person.
    forced.SetIsFPV(true);
    EXPECT_FALSE(forced.IsFPV());
    EXPECT_EQ(forced.PersonType(), PersonType::Third);
    EXPECT_EQ(PersonData(true).PersonType(), PersonType::First);

    GameCameraRotation rotation;
    rotation.SetVerticalAngle(10);
    // The indexer and the named accessors share storage: index 0 is the vertical angle and index 1
    // the horizontal one.
    rotation[1] = 20;
    EXPECT_EQ(rotation[0], 10.0f);
    EXPECT_EQ(rotation.HorizontalAngle(), 20.0f);
    EXPECT_EQ(rotation.Length(), 3);
    EXPECT_THROW(rotation[3], std::out_of_range);
    EXPECT_THROW(rotation[-1], std::out_of_range);
}

TEST(DataComponents, HealthExperienceAndCurrency) {
    HealthData health;
    health.Heal = 100;
    health.HealthDamage = 30;
    health.ArmorDamage = 5;
    // Healing minus damage, 100 - 30. Armor has damage but no healing, so it goes to -5: the
    // values are not clamped at zero.
    EXPECT_EQ(health.HealValue(), 70.0f);
    EXPECT_EQ(health.ArmorValue(), -5.0f);
    health.Reset();
    EXPECT_EQ(health.Heal, 0.0f);
    EXPECT_EQ(health.HealthDamage, 0.0f);
    EXPECT_EQ(health.ArmorDamage, 0.0f);

    ExperienceData experience;
    experience.Experience = 150;
    experience.PreviousLevelExperience = 100;
    experience.NextLevelExperience = 200;
    // Progress between the two level bounds: (150 - 100) / (200 - 100) = 0.5.
    EXPECT_EQ(experience.NormalizedExperience(), 0.5f);
    // Equal bounds make the divisor zero. The division is done in floating point, so 50 / 0 gives
    // infinity and does not throw.
    experience.NextLevelExperience = 100;
    EXPECT_TRUE(std::isinf(experience.NormalizedExperience()));

    EXPECT_EQ(CurrencyData(10).CurrentValue(), 10);
}

TEST(DataComponents, EquipmentUnlocksAndEquipmentMaps) {
    EquipmentData equipment(1, {});
    auto id = std::make_shared<IdIntData>(4);
    auto first = equipment.CreateEquipmentItem(id);
    // An equal id in another object is no duplicate here: a second item is created and both stay
    // in the list.
    auto second = equipment.CreateEquipmentItem(std::make_shared<IdIntData>(4));
    EXPECT_EQ(equipment.ItemEquips->size(), 2u);
    EXPECT_NE(first, second);
    // The lookup compares ids by value, not by pointer, and returns the earliest match.
    EXPECT_EQ(equipment.GetEquippedItem(std::make_shared<IdIntData>(4).get()), first);
    EXPECT_FALSE(first->IsEquipped);

    UnlockData unlock(
        {std::make_shared<IdIntData>(1), std::make_shared<IdIntData>(1), std::make_shared<IdIntData>(2)});
    // The ids form a set by value, so 1, 1 and 2 leave two entries. Unlock changes the flag and
    // leaves the set alone.
    EXPECT_EQ(unlock.UnlockedFor->size(), 2u);
    EXPECT_FALSE(unlock.IsUnlocked);
    unlock.Unlock();
    EXPECT_TRUE(unlock.IsUnlocked);
    EXPECT_EQ(unlock.UnlockedFor->size(), 2u);

    MaxHealthEquipmentMapData::MapType sets;
    sets.Add(3, std::make_shared<MaxHealthData>(100.0f, 20.0f));
    MaxHealthEquipmentMapData map(sets, 3);
    EXPECT_EQ(map.Data()->MaxArmor, 20.0f);
    // Data looks the set up on each call, so a changed id takes effect at once and an absent one
    // throws.
    map.EquippedSetId = 4;
    EXPECT_THROW(map.Data(), std::out_of_range);
}

TEST(DataComponents, ProvidersStartNullOrAsTheSharedDefaults) {
    HealData heal;
    EXPECT_FALSE(heal.IsPredicted());
    EXPECT_FALSE(heal.HealActivated());
    DisposeAnimationData dispose;
    dispose.DisposeAction();  // does nothing
    TeamData team;
    EXPECT_FALSE(team._IsAlly);
    // Without its provider IsAlly throws; it does not fall back to false.
    EXPECT_THROW(team.IsAlly(), std::bad_function_call);
    TeamData ally(std::uint8_t{0}, [] { return true; });
    EXPECT_TRUE(ally.IsAlly());
    EXPECT_TRUE(LocalData([] { return true; }).IsLocal());
    EXPECT_TRUE(CurrentClientData(true).IsCurrent());
    BotData bot;
    EXPECT_TRUE(bot.RunAllowed && bot.ShootAllowed);
    AimSensitivityData sensitivity;
    EXPECT_EQ(sensitivity.CloseTargetModX, 1.0f);
    EXPECT_EQ(sensitivity.CloseTargetModY, 1.0f);
    EXPECT_TRUE(AimAssistanceData().AimAssistanceIsActive);
    // The comparison is on the array's contents: three zeros, not a null or empty array.
    EXPECT_EQ(*DamagePushData().DirectionalForce->Array, (std::vector<float>{0, 0, 0}));
    GunRecoilData recoil;
    EXPECT_EQ(recoil.AimRotation->size(), 4u);
    EXPECT_EQ(recoil.RecoilRotationOffset->size(), 3u);
    ShootData shoot;
    EXPECT_EQ(shoot.ShootTrigger, nullptr);
    EXPECT_TRUE(shoot.LastHitDataGroup.empty());
}

// A runtime object for StateData to return through its provider.
class Machine : public rt::Object {
    FOX_INLINE_CLASS(Machine, "Tests.Data.Machine", rt::Object)
};
// Unrelated to Machine and View, so casting either of them to it cannot succeed.
class Other : public rt::Object {
    FOX_INLINE_CLASS(Other, "Tests.Data.Other", rt::Object)
};
// Implements IViewData as well as rt::Object, so ViewData can hold it.
class View : public rt::Object, public IViewData {
    FOX_INLINE_CLASS(View, "Tests.Data.View", rt::Object, IViewData)
};

TEST(DataComponents, StateAndView) {
    StateData state;
    EXPECT_FALSE(state.IsDataMachineSet());
    EXPECT_EQ(state.DataMachine<Machine>(), nullptr);
    auto machine = std::make_shared<Machine>();
    // The provider returns the base type, so DataMachine has to cast. A wrong type throws, but a
    // null result passes through as null.
    state.SetDataMachine([machine] { return std::shared_ptr<rt::Object>(machine); });
    EXPECT_TRUE(state.IsDataMachineSet());
    EXPECT_EQ(state.DataMachine<Machine>(), machine);
    EXPECT_THROW(state.DataMachine<Other>(), core::InvalidCastException);
    state.SetDataMachine([] { return std::shared_ptr<rt::Object>(); });
    EXPECT_EQ(state.DataMachine<Machine>(), nullptr);

    ViewData view;
    EXPECT_EQ(view.CastView<View>(), nullptr);
    auto v = std::make_shared<View>();
    view.SetView(v);
    EXPECT_EQ(view.CastView<View>(), v);
    // Unlike DataMachine, CastView answers a wrong type with null.
    EXPECT_EQ(view.CastView<Other>(), nullptr);

    StyleAchievementData style;
    style.StyledKills[DamageResultType::MeleeKill] = 2;
    style.Reset();
    EXPECT_TRUE(style.StyledKills.empty());
}

}  // namespace
}  // namespace fox::shared::protocol
