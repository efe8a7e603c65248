/*
 * Checks how a raycast hit and a damage definition become an attack record, and how the records of
 * one attack become the message that applies the damage. The fixture builds a small unit: a data
 * container on the root, and a head bone below it with a collider and a critical point marker.
 * Tests change the definition, the hit point, the effects or the driver types and then call Fill,
 * which hands the current fixture state to DamageUtils and returns a fresh record. The later tests
 * pass records on to TryApplyDamageSignal, or take the melee path, which needs no raycast hit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/common/damage/GameEffects.h"
#include "battle/common/utils/DataContainer.h"
#include "battle/common/weapons/DamageDistributionCurve.h"
#include "battle/common/weapons/DamageUtils.h"
#include "battle/common/weapons/DamageViews.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "cmake/TestPaths.h"
#include "core/logging/ScopedCaptureLog.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match-network/items/ItemsService.h"

namespace fox::battle::weapons {
namespace {

using testing::Value;

class DamageUtilsTest : public core::testing::CoreEngineTest {
protected:
    // The collider and its marker share the bone while the container sits on the parent, so
    // finding the victim's data from a hit means climbing the hierarchy. Both objects stay at the
    // origin, so the x of a hit point is also its distance from the marker's centre.
    DamageUtilsTest() {
        def_.Damage = Value(100);
        def_.HeadDamageMod = Value(2);
        def_.ArmorDamageMod = Value(0.5f);
        def_.OnKillAchievement = std::string("Kill");
        def_.OnCriticalKillAchievement = std::string("CriticalHit");
        auto* root = engine::GameObject::Create("Unit");
        container_ = root->AddComponent<DataContainer>();
        container_->AddData(id_);
        container_->AddData(std::make_shared<shared::protocol::DeathData>(false));
        container_->AddData(std::make_shared<shared::protocol::HealthData>());
        auto* bone = engine::GameObject::Create("Head");
        bone->transform()->SetParent(root->transform(), false);
        collider_ = bone->AddComponent<engine::SphereCollider>();
        point_ = bone->AddComponent<CriticalPointView>();
        point_->Radius = 1;
        hit_.collider = collider_;
        hit_.distance = 12;
    }

    // The effects and drivers go in by address, so a change made between two calls shows in the
    // next record. Without a falloff the damage is not scaled by distance, and without immortal
    // data the victim counts as mortal.
    AttackData Fill(const GunDamageEvaluationData* falloff = nullptr,
                    const shared::protocol::ImmortalData* immortal = nullptr) {
        AttackData record;
        DamageUtils::ApplyHitData(hit_, record);
        DamageUtils::FillAllDatas(def_, id_, record, immortal, &shooterEffects_, &victimEffects_, &attacker_,
                                  &victim_, falloff, hit_, nullptr, nullptr);
        return record;
    }

    shared::ItemDamageDef def_;
    // Compared by pointer in the tests: a record must carry this very object as its receiver, not
    // an equal copy.
    std::shared_ptr<shared::protocol::IdIntData> id_ = std::make_shared<shared::protocol::IdIntData>(30);
    DataContainer* container_;
    engine::Collider* collider_;
    CriticalPointView* point_;
    engine::RaycastHit hit_;
    effects::UserEffectsData shooterEffects_;
    effects::UserEffectsData victimEffects_;
    // Both sides start as users, so effects that concern only bots stay out until a test switches
    // a driver type.
    shared::protocol::DriverData attacker_{0, shared::protocol::DriverType::User};
    shared::protocol::DriverData victim_{0, shared::protocol::DriverType::User};
};

TEST_F(DamageUtilsTest, TheDamageableTestReadsTheNearestContainerAbove) {
    std::shared_ptr<DamagableUtilsDataGroup> group;
    EXPECT_TRUE(DamageUtils::IsDamagable(collider_->gameObject(), group));
    EXPECT_EQ(group->IdData, id_);
    EXPECT_EQ(group->HitSceneObject.get(), container_->gameObject());

    // The flag is changed in the data the container already holds, so this also shows that death
    // is read anew on each call.
    container_->GetData<shared::protocol::DeathData>()->IsDead = true;
    EXPECT_FALSE(DamageUtils::IsDamagable(collider_->gameObject(), group));
    EXPECT_FALSE(DamageUtils::IsDamagable(engine::GameObject::Create("Wall"), group));
    // The group held this unit's id after the first call. A failed search must not leave that id
    // behind for a caller who reuses the group.
    EXPECT_EQ(group->IdData, nullptr);
    EXPECT_FALSE(DamageUtils::IsDamagable(nullptr, group));
    // Even a null object leaves the caller with a group to read, though the answer is false.
    ASSERT_NE(group, nullptr);
}

TEST_F(DamageUtilsTest, CriticalUpToTheRadius) {
    // Exactly on the marker's radius of 1, which still counts as critical.
    hit_.point = engine::Vector3(1, 0, 0);
    AttackData at = Fill();
    EXPECT_TRUE(at.IsCriticalHit);
    EXPECT_EQ(at.OnKillAchievement, shared::protocol::DamageResultType::CriticalHit);
    // The damage stays at 100 and is not doubled: the head and armour factors travel beside it in
    // the record, still unapplied.
    EXPECT_FLOAT_EQ(at.Damage, 100);
    EXPECT_FLOAT_EQ(at.CriticalMod, 2);
    EXPECT_FLOAT_EQ(at.ArmorMod, 0.5f);
    EXPECT_FLOAT_EQ(at.Distance, 12);
    EXPECT_EQ(at.ReceiverId, id_);
    EXPECT_EQ(at.HitData->RecieverIntId, 30);

    hit_.point = engine::Vector3(1.01f, 0, 0);
    AttackData beyond = Fill();
    EXPECT_FALSE(beyond.IsCriticalHit);
    EXPECT_EQ(beyond.OnKillAchievement, shared::protocol::DamageResultType::Kill);

    // A point without a radius of its own is half a metre wide.
    auto* neck = engine::GameObject::Create("Neck");
    neck->transform()->SetParent(container_->transform(), false);
    hit_.collider = neck->AddComponent<engine::SphereCollider>();
    neck->AddComponent<CriticalPointView>();
    // The 0.5 is a radius measured from the centre, and again the edge is included: 0.5 is
    // critical, 0.51 is not.
    hit_.point = engine::Vector3(0.5f, 0, 0);
    EXPECT_TRUE(Fill().IsCriticalHit);
    hit_.point = engine::Vector3(0.51f, 0, 0);
    EXPECT_FALSE(Fill().IsCriticalHit);
}

TEST_F(DamageUtilsTest, FalloffOverTheRange) {
    // The hit lies halfway down the falloff: (30 - 10) / (50 - 10) = 0.5, and the identity curve
    // returns that share unchanged.
    GunDamageEvaluationData falloff{10, 50, 30, [](float t) { return t; }};
    EXPECT_FLOAT_EQ(falloff.GetCurveValue(), 0.5f);
    // Runs from 0.2 to 0.8, so a clamped end of the curve can't be mistaken for a plain 0 or 1.
    auto curve = [](float t) { return 0.2f + 0.6f * t; };
    struct Case {
        float distance;
        float expected;
    };
    // Distances outside the range are clamped before the curve is asked: 5 m gives t = 0 and so
    // 0.2, 60 m gives t = 1 and so 0.8.
    for (Case c : {Case{5, 0.2f}, Case{10, 0.2f}, Case{60, 0.8f}, Case{50, 0.8f}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_FLOAT_EQ((GunDamageEvaluationData{10, 50, c.distance, curve}.GetCurveValue()), c.expected);
    }
    // A weapon without damage range starts its falloff at 0: no damage from shots.
    EXPECT_EQ((GunDamageEvaluationData{0, 50, 30, curve}.GetCurveValue()), 0);
    EXPECT_EQ((GunDamageEvaluationData{10, 50, 30, nullptr}.GetCurveValue()), 0);

    falloff.HitDistance = 30;
    // The curve value multiplies the base damage: 100 * 0.5.
    EXPECT_FLOAT_EQ(Fill(&falloff).Damage, 50);
    GunDamageEvaluationData none{0, 100, 30, curve};
    EXPECT_EQ(Fill(&none).Damage, 0);
}

// The rifle's definition as the content names its curve, loaded by the items service as in a match.
TEST_F(DamageUtilsTest, AGunsDamageFallsWithDistanceAlongItsContentCurve) {
    // Has to be set before the items are loaded, since the rifle's distribution path is relative
    // to the content folder.
    engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
    container().RegisterInstance<core::IResourceLoaderService>(
        std::make_shared<core::ResourceLoaderService>());
    auto items = std::make_shared<matchnet::ItemsService>();
    container().BuildUp(items);
    auto module = std::make_shared<shared::ItemsModule>();
    // Copied from the fixture's definition, so the base damage of 100 and the modifiers stay the
    // same and only the curve is new.
    auto rifle = std::make_shared<shared::ItemDamageDef>(def_);
    rifle->Id = std::string("RIFLE_AR_1");
    rifle->DistributionPath = std::string("Settings/Damage/Distribution/Rifle");
    module->ItemDefinitionDatas.Add("RIFLE_AR_1",
                                    std::make_shared<shared::protocol::ItemDefinitionData>(
                                        rt::List<std::shared_ptr<shared::protocol::Def>>{rifle}));
    items->Load(module);
    // Guards the rest of the test: a definition without a curve evaluates to 1, so a failed load
    // would otherwise look like damage that never falls.
    ASSERT_NE(DamageDistributionCurve::Of(*rifle), nullptr);
    // Fill works on def_, so the loaded definition is copied back. The curve must still be found
    // through this copy.
    def_ = *rifle;
    auto curve = [this](float t) { return DamageDistributionCurve::Evaluate(def_, t); };
    // Full damage up to half the range (30 m of 60), then down the curve to the farthest 100 m.
    float previous = 101;
    // The first two distances set previous to 100, so 50 m is the first to be compared, at t = 20
    // / 70, or about 0.29. 75 m gives about 0.64 and 100 m gives 1.
    for (float distance : {10.0f, 30.0f, 50.0f, 75.0f, 100.0f}) {
        SCOPED_TRACE(distance);
        GunDamageEvaluationData falloff{30, 100, distance, curve};
        const float damage = Fill(&falloff).Damage;
        if (distance <= 30)
            EXPECT_FLOAT_EQ(damage, 100);
        else
            EXPECT_LT(damage, previous);
        previous = damage;
    }
    // After the loop previous holds the damage at 100 m, the end of the curve.
    EXPECT_NEAR(previous, 100 * DamageDistributionCurve::Evaluate(def_, 1), 1e-3f);
    // Past the end t stays at 1, so a shot at 150 m does as much damage as one at 100 m.
    GunDamageEvaluationData beyond{30, 100, 150, curve};
    EXPECT_FLOAT_EQ(Fill(&beyond).Damage, previous);
    EXPECT_EQ(DamageDistributionCurve::Evaluate(shared::ItemDamageDef(), 1), 1.0f);
}

TEST_F(DamageUtilsTest, EffectsOfAttackerAndVictim) {
    // Effects are stored in lists by their type. Add returns the list by reference, so the effects
    // pushed below land in the shooter's data.
    auto& mods = shooterEffects_.Add(rt::TypeOf<effects::EndlessDamageModEffect>());
    mods.push_back(std::make_shared<effects::EndlessDamageModEffect>(1.5f, false));
    mods.push_back(std::make_shared<effects::EndlessDamageModEffect>(2.0f, false));
    mods.push_back(std::make_shared<effects::EndlessDamageModEffect>(10.0f, true));  // against bots only
    // Modifiers multiply each other: 100 * 1.5 * 2 = 300. The tenfold one is skipped because the
    // victim is a user.
    EXPECT_FLOAT_EQ(Fill().Damage, 300);
    victim_.DriverType = shared::protocol::DriverType::Bot;
    EXPECT_FLOAT_EQ(Fill().Damage, 3000);

    // Back to a user, so the tenfold modifier drops out and the protections start from 300 again.
    victim_.DriverType = shared::protocol::DriverType::User;
    auto& protections = victimEffects_.Add(rt::TypeOf<effects::EndlessProtectionEffect>());
    // A protection is the share taken away, so 0.3 leaves 0.7 of the damage: 210.
    protections.push_back(std::make_shared<effects::EndlessProtectionEffect>(0.3f, false));
    protections.push_back(std::make_shared<effects::EndlessProtectionEffect>(0.5f, true));  // from bots only
    EXPECT_FLOAT_EQ(Fill().Damage, 300 * 0.7f);
    // The bot-only flag of a protection looks at the attacker, while that of a damage modifier
    // looks at the victim. Now both protections count: 300 * 0.7 * 0.5 = 105.
    attacker_.DriverType = shared::protocol::DriverType::Bot;
    EXPECT_FLOAT_EQ(Fill().Damage, 300 * 0.7f * 0.5f);
}

TEST_F(DamageUtilsTest, AnImmortalVictimGetsAFullRecordWithoutDamage) {
    shared::protocol::ImmortalData immortal(true);
    // The centre of the marker, a critical hit on a mortal victim. Immortality clears the critical
    // flag as well as the damage, so the plain kill result is chosen.
    hit_.point = engine::Vector3(0, 0, 0);
    AttackData at = Fill(nullptr, &immortal);
    EXPECT_EQ(at.Damage, 0);
    EXPECT_FALSE(at.IsCriticalHit);
    EXPECT_FLOAT_EQ(at.Distance, 12);
    EXPECT_FLOAT_EQ(at.ArmorMod, 0.5f);
    EXPECT_FLOAT_EQ(at.CriticalMod, 2);
    EXPECT_EQ(at.OnKillAchievement, shared::protocol::DamageResultType::Kill);

    auto records = std::make_shared<AttackDataList>(AttackDataList{std::make_shared<AttackData>(at)});
    ShootLocalSignal shot(std::make_shared<shared::protocol::IdIntData>(10), records, nullptr);
    std::vector<std::shared_ptr<matchnet::protocol::ApplyDamageSignal>> list;
    DamageUtils::TryApplyDamageSignal(shot, std::make_shared<shared::protocol::EquipmentIdData>(7), list);
    // A record is left out for lack of a receiver, not for zero damage, so the immortal's hit is
    // still sent with an amount of 0.
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0]->DamageDatas->size(), 1u);
    EXPECT_EQ((*list[0]->DamageDatas)[0]->Amount, 0);
}

TEST_F(DamageUtilsTest, UnknownResultNamesAndMissingMarkers) {
    // A name that matches no result type becomes None instead of failing.
    def_.OnKillAchievement = std::string("Fatality");
    hit_.point = engine::Vector3(5, 0, 0);  // not critical
    EXPECT_EQ(Fill().OnKillAchievement, shared::protocol::DamageResultType::None);

    core::ScopedCaptureLog log;
    engine::RaycastHit hit = hit_;
    // This object has a collider but no critical point marker.
    auto* bare = engine::GameObject::Create("Spine")->AddComponent<engine::SphereCollider>();
    hit.collider = bare;
    AttackData at;
    DamageUtils::FillAllDatas(def_, id_, at, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, hit,
                              nullptr, nullptr);
    // Without the marker only the receiver is filled in. The distance stays 0 although the hit
    // says 12, and one error names the object.
    EXPECT_EQ(at.ReceiverId, id_);
    EXPECT_EQ(at.Damage, 0);
    EXPECT_EQ(at.Distance, 0);
    EXPECT_EQ(at.OnKillAchievement, shared::protocol::DamageResultType::None);
    ASSERT_EQ(log->Count(engine::LogType::Error), 1u);
    EXPECT_EQ(log->Lines(engine::LogType::Error)[0], "Cant get criticalPointView from Spine");
}

TEST_F(DamageUtilsTest, OneMessagePerAttackForTheRecordsWithAReceiver) {
    auto source = std::make_shared<shared::protocol::IdIntData>(10);
    auto miss = std::make_shared<AttackData>();
    auto hit = std::make_shared<AttackData>();
    hit->ReceiverId = id_;
    hit->Damage = 25;
    hit->Distance = 8;
    hit->ArmorMod = 0.5f;
    hit->CriticalMod = 2;
    hit->IsCriticalHit = true;
    hit->OnKillAchievement = shared::protocol::DamageResultType::CriticalHit;
    std::vector<std::shared_ptr<matchnet::protocol::ApplyDamageSignal>> list;

    // Neither a list of misses nor an empty list adds a message.
    ShootLocalSignal misses(source, std::make_shared<AttackDataList>(AttackDataList{miss, miss}), nullptr);
    DamageUtils::TryApplyDamageSignal(misses, nullptr, list);
    ShootLocalSignal empty(source, std::make_shared<AttackDataList>(), nullptr);
    DamageUtils::TryApplyDamageSignal(empty, nullptr, list);
    EXPECT_TRUE(list.empty());

    auto weapon = std::make_shared<shared::protocol::EquipmentIdData>(7);
    ShootLocalSignal shot(source, std::make_shared<AttackDataList>(AttackDataList{miss, hit}), nullptr);
    DamageUtils::TryApplyDamageSignal(shot, weapon, list);
    ASSERT_EQ(list.size(), 1u);
    const auto& message = *list[0];
    EXPECT_EQ(message.DamageAuthor, source);
    // The shooter's id is used for both the author and the source.
    EXPECT_EQ(message.DamageSource, source);
    EXPECT_EQ(message.EquipmentIdData, weapon);
    ASSERT_EQ(message.DamageDatas->size(), 1u);
    const auto& d = *(*message.DamageDatas)[0];
    EXPECT_EQ(d.Receiver, id_);
    // The raw damage of the record, not multiplied by its critical factor of 2. The critical flag
    // shows up as the HeadShot target instead.
    EXPECT_EQ(d.Amount, 25);
    EXPECT_EQ(d.Distance, 8);
    EXPECT_EQ(d.DamageTarget, matchnet::protocol::DamageTarget::HeadShot);
    EXPECT_EQ(d.DamageResultType, shared::protocol::DamageResultType::CriticalHit);
    EXPECT_EQ(d.DamageType, matchnet::protocol::DamageType::None);
    EXPECT_FALSE(d.IgnoreAuthorDeath);
}

TEST_F(DamageUtilsTest, AMeleeBlowIsTheBaseDamage) {
    // Only the first number, 40, ends up in the blow; the 3 and the 5 leave it unchanged.
    def_.Damage = std::make_shared<shared::ComplexValue>(40.0f, 3.0f, 5.0f);
    AttackData blow;
    DamageUtils::FillAllDatasForMelee(def_, id_, blow, nullptr, 1.5f, nullptr);
    EXPECT_EQ(blow.Damage, 40);
    EXPECT_EQ(blow.Distance, 1.5f);
    EXPECT_EQ(blow.ArmorMod, 0.5f);
    // The definition has a head modifier of 2, but a melee blow doesn't take it over. Its kill
    // result is also fixed, whatever name the definition gives.
    EXPECT_EQ(blow.CriticalMod, 0);
    EXPECT_EQ(blow.OnKillAchievement, shared::protocol::DamageResultType::MeleeKill);
    shared::protocol::ImmortalData immortal(true);
    // Reuses the filled record: the 40 from the first call must be overwritten with 0.
    DamageUtils::FillAllDatasForMelee(def_, id_, blow, &immortal, 1.5f, nullptr);
    EXPECT_EQ(blow.Damage, 0);
}

}  // namespace
}  // namespace fox::battle::weapons
