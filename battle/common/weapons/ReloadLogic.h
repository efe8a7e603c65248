#pragma once

#include <functional>
#include <memory>

#include "battle/common/weapons/AnimatorBehaviours.h"
#include "battle/common/weapons/StateBlockerKey.h"
#include "runtime/Object.h"
#include "shared-logic/data/GunGamePlayData.h"

namespace fox::battle::weapons {

// What the reload state runs: its five steps and its length.
class IReloadLogic {
    FOX_INTERFACE(IReloadLogic, "GamePlay.Weapons.IReloadLogic")
public:
    virtual void OnEnter() = 0;
    virtual void Execute() = 0;
    virtual void ExecuteLate() = 0;
    virtual void ExecuteFixed() = 0;
    virtual void OnExit() = 0;
    virtual float Duration() const = 0;
};

// A whole magazine at once: done when the animation releases its key, or after 6 s should the
// animation never end; the rounds move from the free ammunition into the clip only when it is done, so
// an interrupted reload changes nothing. FreeAmmo itself is the server's to lower.
class ReloadLogic final : public rt::Object, public IReloadLogic {
    FOX_CLASS(ReloadLogic, "GamePlay.Weapons.ReloadLogic", rt::Object, IReloadLogic)
public:
    static constexpr float MaxDuration = 6.0f;

    ReloadLogic(StateBlockerKeyPtr blockerKey, std::shared_ptr<shared::protocol::GunGamePlayData> gunData,
                std::function<void()> reloadCallback);

    void OnEnter() override;
    void Execute() override;
    void ExecuteLate() override {}
    void ExecuteFixed() override {}
    void OnExit() override;
    float Duration() const override { return 0; }

    bool IsCompleted() const { return _ReloadCompleted; }

private:
    bool _ReloadCompleted = false;
    std::function<void()> _ReloadCallback;
    std::shared_ptr<shared::protocol::GunGamePlayData> _StatGamePlayData;
    StateBlockerKeyPtr _blockerKey;
    float _Duration = 0;
};

// Shell by shell: each part-reloaded event of the animation adds one round while the clip has room;
// done when the animation releases its key.
class PartialReloadLogic final : public rt::Object, public IReloadLogic {
    FOX_CLASS(PartialReloadLogic, "GamePlay.Weapons.PartialReloadLogic", rt::Object, IReloadLogic)
public:
    static constexpr const char* PartReloadedEvent = "Event.PartReloaded";

    PartialReloadLogic(StateBlockerKeyPtr blockerKey,
                       std::shared_ptr<shared::protocol::GunGamePlayData> gunData,
                       std::function<void()> reloadCallback,
                       std::shared_ptr<PartReloadedBehaviour> partReloadedBehaviour);

    void OnEnter() override {}
    void Execute() override;
    void ExecuteLate() override {}
    void ExecuteFixed() override {}
    void OnExit() override {}
    float Duration() const override { return 0; }

    bool IsCompleted() const { return _ReloadCompleted; }

private:
    bool _ReloadCompleted = false;
    std::function<void()> _ReloadCallback;
    std::shared_ptr<PartReloadedBehaviour> _PartReloadedBehaviour;
    StateBlockerKeyPtr _BlockerKey;
    std::shared_ptr<shared::protocol::GunGamePlayData> _StatGamePlayData;
};

}  // namespace fox::battle::weapons
