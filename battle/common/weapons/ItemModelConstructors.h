#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "battle/common/construction/ModelConstructor.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "runtime/Object.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::battle::weapons {

// Builds the model of an item from its construction data and reports it; the model's views also go
// into the data's view container.
class IItemModelConstructor {
    FOX_INTERFACE(IItemModelConstructor, "MainMenu.Constructors.IItemModelConstructor")
public:
    using Constructed = std::function<void(core::ViewsContainer*)>;
    using Failed = std::function<void(const std::string&)>;
    virtual void Construct(const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data,
                           LoadingContext context, Constructed constructed, Failed failed) = 0;
};

// Changes how an upgrade part shows where its model is built.
class UpgradeModificatorBase {
public:
    UpgradeModificatorBase(ui::UpgradeView* view,
                           std::shared_ptr<matchnet::protocol::WeaponConstructData> data)
        : _UpgradeView(view), _WeaponConstructData(std::move(data)) {}
    virtual ~UpgradeModificatorBase() = default;
    virtual void ModifyUpgrade() = 0;

protected:
    engine::Ref<ui::UpgradeView> _UpgradeView;
    std::shared_ptr<matchnet::protocol::WeaponConstructData> _WeaponConstructData;
};

// The arsenal's bullet slot: the weapon's own bullet, no cartridge pack.
class ArsenalBulletModificator final : public UpgradeModificatorBase {
public:
    using UpgradeModificatorBase::UpgradeModificatorBase;
    void ModifyUpgrade() override;
};
class InHandBulletModificator final : public UpgradeModificatorBase {
public:
    using UpgradeModificatorBase::UpgradeModificatorBase;
    void ModifyUpgrade() override;
};
// A plain icon: the cartridge pack only.
class RenderBulletModificator final : public UpgradeModificatorBase {
public:
    using UpgradeModificatorBase::UpgradeModificatorBase;
    void ModifyUpgrade() override;
};

struct UpgradeModificatorFactory {
    // None but for bullet parts.
    static std::unique_ptr<UpgradeModificatorBase> GetUpgradeModificator(
        ui::UpgradeView* view, const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data,
        const LoadingContext& context);
};

// The arsenal's and the first-person hands' weapons: the body with every upgrade part mounted at the
// body's socket of the same link. Parts are pooled per constructor; each construction shows its own
// parts and hides those of weapons built earlier.
class StandardItemModelConstructor final : public rt::Object,
                                           public IItemModelConstructor,
                                           public ModelConstructorBase {
    FOX_CLASS(StandardItemModelConstructor, "MainMenu.Constructors.StandardItemModelConstructor", rt::Object,
              IItemModelConstructor)
public:
    explicit StandardItemModelConstructor(std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                                          std::shared_ptr<matchnet::BattlePreWarmService> preWarm = {},
                                          std::shared_ptr<core::ICoroutineExecutor> coroutineExecutor = {})
        : ModelConstructorBase(std::move(resourceLoader), std::move(preWarm), std::move(coroutineExecutor)) {}
    // A part that cannot be built ends the construction through `failed`, naming its path.
    void Construct(const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data,
                   LoadingContext context, Constructed constructed, Failed failed) override;
};

// Third-person bodies' weapons: one ready-made model at the body path + "_TPS".
class TpsWeaponModelConstructor final : public rt::Object,
                                        public IItemModelConstructor,
                                        public ModelConstructorBase {
    FOX_CLASS(TpsWeaponModelConstructor, "MainMenu.Constructors.TpsWeaponModelConstructor", rt::Object,
              IItemModelConstructor)
public:
    explicit TpsWeaponModelConstructor(std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                                       std::shared_ptr<matchnet::BattlePreWarmService> preWarm = {},
                                       std::shared_ptr<core::ICoroutineExecutor> coroutineExecutor = {})
        : ModelConstructorBase(std::move(resourceLoader), std::move(preWarm), std::move(coroutineExecutor)) {}
    void Construct(const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data,
                   LoadingContext context, Constructed constructed, Failed failed) override;
};

// One weapon construction: asks for the body and every upgrade part at once and finishes when the
// last has arrived (or ends at the first that cannot be built).
class WeaponConstructionProcess final : public std::enable_shared_from_this<WeaponConstructionProcess> {
public:
    explicit WeaponConstructionProcess(StandardItemModelConstructor& constructor)
        : Constructor(&constructor) {}
    void Process(std::shared_ptr<matchnet::protocol::WeaponConstructData> data, LoadingContext context,
                 IItemModelConstructor::Constructed onConstructed,
                 IItemModelConstructor::Failed onConstructError);

private:
    void OnBody(core::ViewsContainer* body);
    void OnUpgrade(ui::UpgradeView* part);
    void OnError(const std::string& message);
    void TryFinish();
    void Finish();
    void Mount(ui::UpgradeView& part);
    void ShowOnlyCurrentParts();

    StandardItemModelConstructor* Constructor;
    std::shared_ptr<matchnet::protocol::WeaponConstructData> Data;
    LoadingContext Context;
    IItemModelConstructor::Constructed OnConstructed;
    IItemModelConstructor::Failed OnConstructError;
    int _LoadedDataCount = 0;
    std::deque<engine::Ref<ui::UpgradeView>> ConstructionRendererQueue;
    std::string _Path;
    engine::Ref<core::ViewsContainer> RootObject;
    bool _Ended = false;
};

}  // namespace fox::battle::weapons
