#pragma once

#include <string>

#include "core/ui/View.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "runtime/Object.h"
#include "ui/animator-states/ActionBehaviour.h"
#include "ui/animator-states/DataBehaviour.h"

// Markers of animator states: code finds one by its class on an animator and hangs its named actions
// on the state's enter or exit, so that sounds and widgets follow the animation.
namespace fox::ui {

class ShootActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(ShootActionBehaviour, "GamePlay.Animation.ShootActionBehaviour", ActionBehaviour)
};
class TackleActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(TackleActionBehaviour, "GamePlay.Animation.TackleActionBehaviour", ActionBehaviour)
};
class HealingActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(HealingActionBehaviour, "GamePlay.Animation.HealingActionBehaviour", ActionBehaviour)
};
class GrenadeTakeActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(GrenadeTakeActionBehaviour, "GamePlay.Animation.GrenadeTakeActionBehaviour", ActionBehaviour)
};
class GrenadeThrowActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(GrenadeThrowActionBehaviour, "GamePlay.Animation.GrenadeThrowActionBehaviour", ActionBehaviour)
};
class MeleeActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(MeleeActionBehaviour, "GamePlay.Animation.MeleeActionBehaviour", ActionBehaviour)
};
class ReloadStartActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(ReloadStartActionBehaviour, "GamePlay.Animation.ReloadStartActionBehaviour", ActionBehaviour)
};
class ReloadProcessActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(ReloadProcessActionBehaviour, "GamePlay.Animation.ReloadProcessActionBehaviour",
              ActionBehaviour)
};
class ReloadEndActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(ReloadEndActionBehaviour, "GamePlay.Animation.ReloadEndActionBehaviour", ActionBehaviour)
};
class NotificatorShowedActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(NotificatorShowedActionBehaviour, "GamePlay.Animation.NotificatorShowedActionBehaviour",
              ActionBehaviour)
};
class NotificatorHiddenActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(NotificatorHiddenActionBehaviour, "GamePlay.Animation.NotificatorHiddenActionBehaviour",
              ActionBehaviour)
};
// Authored on states, looked up by nothing.
class SniperShootActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(SniperShootActionBehaviour, "GamePlay.Animation.SniperShootActionBehaviour", ActionBehaviour)
};
class SwitchUpActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(SwitchUpActionBehaviour, "GamePlay.Animation.SwitchUpActionBehaviour", ActionBehaviour)
};
class SwitchDownActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(SwitchDownActionBehaviour, "GamePlay.Animation.SwitchDownActionBehaviour", ActionBehaviour)
};
class UsualShootBehaviour final : public ActionBehaviour {
    FOX_CLASS(UsualShootBehaviour, "GamePlay.Animation.UsualShootBehaviour", ActionBehaviour)
};
class ShootBehaviour final : public DataBehaviour {
    FOX_CLASS(ShootBehaviour, "GamePlay.Animation.ShootBehaviour", DataBehaviour)
};
class LoadingBehaviour final : public DataBehaviour {
    FOX_CLASS(LoadingBehaviour, "GamePlay.Animation.LoadingBehaviour", DataBehaviour)
};

// Sets an animator bool at the end of its state's clip (every step from then on) and on exit, so a
// transition waiting on that bool behaves as if it had an exit time.
class HasExitTimeSimulateBehaviour final : public engine::StateMachineBehaviour {
    FOX_CLASS(HasExitTimeSimulateBehaviour, "GamePlay.Animation.HasExitTimeSimulateBehaviour",
              engine::StateMachineBehaviour)
public:
    HasExitTimeSimulateBehaviour() = default;
    HasExitTimeSimulateBehaviour(std::string boolParameterName, bool value)
        : _BoolParameterName(std::move(boolParameterName)), _Value(value) {}

    void OnStateUpdate(const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit() override;
    std::shared_ptr<engine::StateMachineBehaviour> Clone() const override {
        return std::make_shared<HasExitTimeSimulateBehaviour>(_BoolParameterName, _Value);
    }

private:
    void Apply();

    std::string _BoolParameterName;
    bool _Value = false;
};

// A scene component whose set-up runs once however often it is asked for (Reconstruct runs it again).
class ConstructedBehaviour : public core::View {
    FOX_CLASS(ConstructedBehaviour, "GamePlay.ConstructedBehaviour", core::View)
public:
    void Construct() {
        if (_Constructed) return;
        _Constructed = true;
        OnConstruct();
    }
    void Reconstruct() {
        _Constructed = true;
        OnConstruct();
    }
    void OnValidate() override { Construct(); }
    bool Constructed() const { return _Constructed; }

protected:
    virtual void OnConstruct() = 0;

private:
    bool _Constructed = false;
};

}  // namespace fox::ui
