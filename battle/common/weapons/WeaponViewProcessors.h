#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/animation/WeaponRig.h"
#include "battle/common/weapons/WeaponItemViews.h"
#include "core/settings/SettingsGameService.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "runtime/Object.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/data/PersonType.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemShootDef.h"

namespace fox::battle::weapons {

class WeaponViewController;

// The key of one cached weapon view: the set the weapon belongs to, its construction data and its
// built model (as position and spawn view). Equal for the same model in sets of the same id.
struct WeaponViewControllerData {
    std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup> EquipmentItemDataGroup;
    std::shared_ptr<matchnet::protocol::WeaponConstructData> ConstructData;
    engine::Ref<core::ViewsContainer> PositionView;
    engine::Ref<core::ViewsContainer> SpawnView;

    bool Equals(const WeaponViewControllerData& other) const;
    std::int32_t GetHashCode() const;
};

// Puts one weapon model where it belongs for one person type.
class IWeaponViewProcessor {
    FOX_INTERFACE(IWeaponViewProcessor, "GamePlay.Weapons.IWeaponViewProcessor")
public:
    virtual shared::protocol::PersonType PersonType() const = 0;
    virtual const std::vector<std::string>& ConstructionLayer() const = 0;
    virtual void OnViewCached() = 0;
    virtual void OnViewConstructed(bool isForDrop) = 0;
    virtual void TriggerWeaponColliders(bool active) = 0;
    // The ticks of the selected processor; nothing in these processors.
    virtual void Update() {}
    virtual void LateUpdate() {}
};

using WeaponViewProcessorPair = std::array<std::shared_ptr<IWeaponViewProcessor>, 2>;

// What every processor shares: the controller, the key and the unit's roots of its person type.
class WeaponViewProcessorBase : public rt::Object, public IWeaponViewProcessor {
    FOX_CLASS(WeaponViewProcessorBase, "GamePlay.Weapons.WeaponViewProcessorBase", rt::Object,
              IWeaponViewProcessor)
public:
    WeaponViewController& Controller;
    const WeaponViewControllerData WeaponViewData;

    // Only a weapon with definitions has views to build.
    void OnViewCached() final {
        if (Settings()) OnViewCachedWithSettings(WeaponViewData);
    }
    void OnViewConstructed(bool isForDrop) final {
        if (Settings()) OnViewConstructedWithSettings(isForDrop);
    }
    void TriggerWeaponColliders(bool) override {}
    const std::shared_ptr<shared::protocol::WrappedDefinitionsData> Settings() const;

    // The model.
    core::ViewsContainer* Model() const { return WeaponViewData.SpawnView.get(); }
    // The unit's person views: the body, and the camera host holding the first-person arms.
    core::ViewsContainer* ThirdPersonContainer() const;
    core::ViewsContainer* FirstPersonContainer() const;

    WeaponViewProcessorBase(WeaponViewController& controller, WeaponViewControllerData data)
        : Controller(controller), WeaponViewData(std::move(data)) {}

protected:
    virtual void OnViewCachedWithSettings(const WeaponViewControllerData&) {}
    virtual void OnViewConstructedWithSettings(bool) {}
    // The first root of type T among the unit's views with this processor's person type.
    template <class T>
    T* RootOf() const {
        return dynamic_cast<T*>(
            FirstItemRoot([](const ItemRootView& root) { return dynamic_cast<const T*>(&root) != nullptr; }));
    }
    // The first of the unit's item roots with this processor's person type that `isKind` accepts.
    ItemRootView* FirstItemRoot(bool (*isKind)(const ItemRootView&)) const;
    // The model under `root`, at its origin when `reset`, else keeping its local pose.
    void ParentModelTo(core::View* root, bool reset) const;
    void SetModelLayer(const char* layer) const;
};

// The processors of one family of weapons: TSpawnRoot is the root the model goes under,
// TPositionRoot the root moved to the aim position.
template <class TSpawnRoot, class TPositionRoot>
class WeaponViewProcessor : public WeaponViewProcessorBase {
    FOX_INLINE_CLASS(WeaponViewProcessor, TypeName(), WeaponViewProcessorBase)
public:
    using WeaponViewProcessorBase::WeaponViewProcessorBase;
    TPositionRoot* WeaponPositionRootView() const { return this->template RootOf<TPositionRoot>(); }
    TSpawnRoot* WeaponSpawnRootView() const { return this->template RootOf<TSpawnRoot>(); }

private:
    static const char* TypeName() {
        static const std::string name = "GamePlay.Weapons.WeaponViewProcessor`3[" +
                                        rt::TypeOf<TSpawnRoot>().FullName() + "," +
                                        rt::TypeOf<TPositionRoot>().FullName() + ",ItemDefGroup]";
        return name.c_str();
    }
};

// Guns: the model's gun view and animator, its gun records and shoot definition.
template <class TRootView>
class GunViewProcessor : public WeaponViewProcessor<TRootView, RecoilRootView> {
    FOX_INLINE_CLASS(GunViewProcessor, TypeName(), WeaponViewProcessor<TRootView, RecoilRootView>)
public:
    using WeaponViewProcessor<TRootView, RecoilRootView>::WeaponViewProcessor;
    const std::vector<std::string>& ConstructionLayer() const override {
        static const std::vector<std::string> layer{"Primary", "Secondary"};
        return layer;
    }
    GunView* Gun() const;
    engine::Animator* GunAnimator() const;
    std::shared_ptr<shared::protocol::GunGamePlayData> GunGamePlayData() const;
    std::shared_ptr<shared::ItemShootDef> ShootDef() const;
    // The capsules of the gun's collider and front collider views.
    void TriggerWeaponColliders(bool active) override;

private:
    static const char* TypeName() {
        static const std::string name =
            "GamePlay.Weapons.GunViewProcessor`1[" + rt::TypeOf<TRootView>().FullName() + "]";
        return name.c_str();
    }
};

class MeleeViewProcessor : public WeaponViewProcessor<MeleeRootView, RecoilRootView> {
    FOX_CLASS(MeleeViewProcessor, "GamePlay.Weapons.MeleeViewProcessor",
              WeaponViewProcessor<MeleeRootView, RecoilRootView>)
public:
    using WeaponViewProcessor::WeaponViewProcessor;
    const std::vector<std::string>& ConstructionLayer() const override;
    ui::KnifeView* Knife() const;
};

class PistolViewProcessor : public GunViewProcessor<PistolRootView> {
    FOX_CLASS(PistolViewProcessor, "GamePlay.Weapons.PistolViewProcessor", GunViewProcessor<PistolRootView>)
public:
    using GunViewProcessor::GunViewProcessor;
    const std::vector<std::string>& ConstructionLayer() const override;
    weapons::PistolView* Pistol() const;

protected:
    void LogReconstruct(bool isForDrop) const;
};

// The local player's gun in the first-person arms; it measures the model's sight so that aiming
// brings the sight onto the camera's line of sight.
class FpvGunViewProcessor final : public GunViewProcessor<GunRootView> {
    FOX_CLASS(FpvGunViewProcessor, "GamePlay.Weapons.FpvGunViewProcessor", GunViewProcessor<GunRootView>)
public:
    FpvGunViewProcessor(WeaponViewController& controller, WeaponViewControllerData data,
                        std::shared_ptr<core::SettingsGameService> settings);
    ~FpvGunViewProcessor() override;

    shared::protocol::PersonType PersonType() const override { return shared::protocol::PersonType::First; }

    // The chosen sight points in index order: each base point, or the sight of its index.
    void FindAdjustmentPoints();
    // One IK pass of the camera host: the aim rotation and position into the construction data.
    void OnAnimatorIK();

    std::optional<std::vector<engine::Ref<SightAdjustmentView>>> SightAdjustmentPoints;
    std::optional<float> CurrentDepth = 0.0f;
    std::optional<std::int32_t> CachedItemId;
    engine::Vector3 CachedLocalAdjustedPosition{};

protected:
    void OnViewConstructedWithSettings(bool isForDrop) override;

private:
    engine::Transform* CameraTransform() const;
    float AimDepth();
    void SubscribeIK();

    std::shared_ptr<core::SettingsGameService> _Settings;
    engine::Ref<AnimatorIKController> _IkController;
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

class TpvGunViewProcessor final : public GunViewProcessor<GunRootView> {
    FOX_CLASS(TpvGunViewProcessor, "GamePlay.Weapons.TpvGunViewProcessor", GunViewProcessor<GunRootView>)
public:
    using GunViewProcessor::GunViewProcessor;
    shared::protocol::PersonType PersonType() const override { return shared::protocol::PersonType::Third; }

protected:
    void OnViewConstructedWithSettings(bool isForDrop) override;
};

class FpvPistolViewProcessor final : public PistolViewProcessor {
    FOX_CLASS(FpvPistolViewProcessor, "GamePlay.Weapons.FpvPistolViewProcessor", PistolViewProcessor)
public:
    using PistolViewProcessor::PistolViewProcessor;
    shared::protocol::PersonType PersonType() const override { return shared::protocol::PersonType::First; }

protected:
    void OnViewConstructedWithSettings(bool isForDrop) override;
};

class TpvPistolViewProcessor final : public PistolViewProcessor {
    FOX_CLASS(TpvPistolViewProcessor, "GamePlay.Weapons.TpvPistolViewProcessor", PistolViewProcessor)
public:
    using PistolViewProcessor::PistolViewProcessor;
    shared::protocol::PersonType PersonType() const override { return shared::protocol::PersonType::Third; }

protected:
    void OnViewConstructedWithSettings(bool isForDrop) override;
};

class FpvMeleeViewProcessor final : public MeleeViewProcessor {
    FOX_CLASS(FpvMeleeViewProcessor, "GamePlay.Weapons.FpvMeleeViewProcessor", MeleeViewProcessor)
public:
    using MeleeViewProcessor::MeleeViewProcessor;
    shared::protocol::PersonType PersonType() const override { return shared::protocol::PersonType::First; }

protected:
    void OnViewConstructedWithSettings(bool isForDrop) override;
};

class TpvMeleeViewProcessor final : public MeleeViewProcessor {
    FOX_CLASS(TpvMeleeViewProcessor, "GamePlay.Weapons.TpvMeleeViewProcessor", MeleeViewProcessor)
public:
    using MeleeViewProcessor::MeleeViewProcessor;
    shared::protocol::PersonType PersonType() const override { return shared::protocol::PersonType::Third; }

protected:
    void OnViewConstructedWithSettings(bool isForDrop) override;
};

}  // namespace fox::battle::weapons
