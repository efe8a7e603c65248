/*
 * Declares the objects through which signals act on a unit's weapons. Each listener derives from
 * ArmamentSignalListener for one signal type, gets the signal in OnSignal and works on the
 * ArmamentController it was built with. State that several listeners need therefore has to go
 * through that controller, while a time or a cooldown that belongs to one rule stays in that
 * rule's own object. Reloading varies by a flag set in the constructor, crouching by two strategy
 * objects. AddArmamentListeners is the way in and takes what the individual constructors need.
 */
#pragma once

#include <memory>
#include <string>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/common/weapons/SignalListener.h"
#include "core/logging/ILogger.h"
#include "match-network/protocol/model/CharacterControllerData.h"
#include "match-network/protocol/weapons/DropGlowSignal.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "match-network/protocol/weapons/RequestToggleAimInputSignal.h"
#include "match-network/protocol/weapons/RequestToggleCrouchInputSignal.h"
#include "match-network/protocol/weapons/ShootAttemptSignal.h"

// The weapon rules of a unit, one listener per routed signal type: when a shot fires, reloads, aiming,
// crouching and tackling, grenades, healing, death and respawn. Each lives with its controller.
namespace fox::battle::weapons {

// A forward declaration is enough, since this header only binds and passes references to the
// controller. An inline method here that called into it would need the full type.
class ArmamentController;

// The base of the listeners: the unit's controller and the logger.
template <class T>
class ArmamentSignalListener : public SignalListener<T> {
    // The name comes from a function and not from a literal, unlike those of the concrete
    // listeners below, because it depends on T.
    FOX_INLINE_CLASS(ArmamentSignalListener, TypeName(), SignalListener<T>)
public:
    // Held by reference, so it cannot be switched to another controller later, and the controller
    // has to outlive the listener.
    ArmamentController& Controller;
    std::shared_ptr<core::ILogger> Logger;

protected:
    // Protected, so only a derived listener can run it.
    ArmamentSignalListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger)
        : Controller(controller), Logger(std::move(logger)) {}

private:
    static const char* TypeName() {
        // Static, so the text is built once per T and the pointer from c_str() stays valid after
        // the return; a plain local would leave it dangling. For a T whose full name is A.B the
        // text ends in [A.B].
        static const std::string name =
            "GamePlay.Weapons.ArmamentSignalListener`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

// OnSignal is the one public way in: the steps from the check to the shot and the stop are
// private, so other code cannot start a shot around it. Of the listener's own state only the time
// of the last shot can be read from outside.
class ShootAttemptSignalListener final
    : public ArmamentSignalListener<matchnet::protocol::ShootAttemptSignal> {
    FOX_CLASS(ShootAttemptSignalListener, "GamePlay.Weapons.ShootAttemptSignalListener",
              ArmamentSignalListener<matchnet::protocol::ShootAttemptSignal>)
public:
    ShootAttemptSignalListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger);
    // The parameter must have the form SignalListener uses for this signal type: a shared pointer
    // here, a plain reference for signals such as DeathLocalSignal. With the wrong form the
    // override does not compile.
    void OnSignal(const std::shared_ptr<matchnet::protocol::ShootAttemptSignal>& signal) override;

    // Engine time (s) of the last shot.
    double LastShot() const { return _LastShot; }

private:
    // Const, so the check itself cannot change _LastShot; asking twice does not count as a shot.
    bool CanShoot() const;
    void Charged(bool forced);
    void BeginFiring();
    void FireNow();
    void MakeShot();
    void StopFiring();

    // Has no initializer here, so the constructor must set it before LastShot() is read. A double
    // matters for long runs: at 10000 s a float could only step by about 0.001 s.
    double _LastShot;
    std::shared_ptr<AutoShootSettings> _Settings;
};

// Whole magazine (`Partial` false) or shell by shell (true): each acts only for weapons of its kind.
class ReloadSignalListener : public ArmamentSignalListener<matchnet::protocol::ReloadWeaponRequestSignal> {
    FOX_CLASS(ReloadSignalListener, "GamePlay.Weapons.ReloadSignalListener",
              ArmamentSignalListener<matchnet::protocol::ReloadWeaponRequestSignal>)
public:
    // The public constructor always means whole magazines. The other kind can be chosen only
    // through the protected constructor, so outside code cannot set the flag itself.
    ReloadSignalListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger)
        : ReloadSignalListener(controller, std::move(logger), false) {}
    void OnSignal(const std::shared_ptr<matchnet::protocol::ReloadWeaponRequestSignal>& signal) override;

protected:
    ReloadSignalListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger, bool partial)
        : ArmamentSignalListener(controller, std::move(logger)), partial_(partial) {}

private:
    void Reload(const std::shared_ptr<shared::protocol::IdIntData>& id);
    float PreReloadDelay() const;

    // The one thing that tells the two reload listeners apart: false from the public constructor,
    // true from PartialReloadSignalListener.
    bool partial_;
};

// Overrides nothing, so OnSignal and Reload are the base's and a change there affects both kinds
// of reload.
class PartialReloadSignalListener final : public ReloadSignalListener {
    FOX_CLASS(PartialReloadSignalListener, "GamePlay.Weapons.PartialReloadSignalListener",
              ReloadSignalListener)
public:
    PartialReloadSignalListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger)
        : ReloadSignalListener(controller, std::move(logger), true) {}
};

class ToggleAimSignalListener final
    : public ArmamentSignalListener<matchnet::protocol::RequestToggleAimInputSignal> {
    FOX_CLASS(ToggleAimSignalListener, "GamePlay.Weapons.ToggleAimSignalListener",
              ArmamentSignalListener<matchnet::protocol::RequestToggleAimInputSignal>)
public:
    ToggleAimSignalListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger,
                            core::StatesContainer* aimButtonContainer);
    void OnSignal(const std::shared_ptr<matchnet::protocol::RequestToggleAimInputSignal>& signal) override;

private:
    std::shared_ptr<AimingTransaction> _aimingTransaction;
    // A raw pointer keeps nothing alive: the container has to last as long as the listener uses
    // it.
    core::StatesContainer* _AimButtonContainer;
};

// One way of answering the crouch button.
class ICrouchSignalListenerStrategy {
    FOX_INTERFACE(ICrouchSignalListenerStrategy, "GamePlay.Weapons.ICrouchSignalListenerStrategy")
public:
    // Const, so asking whether a strategy applies does not alter its members; the effect belongs
    // in Process.
    virtual bool Condition() const = 0;
    virtual void Process() = 0;
};

// Not running: crouch or stand up.
class CrouchSignalListenerStrategy final : public rt::Object, public ICrouchSignalListenerStrategy {
    FOX_CLASS(CrouchSignalListenerStrategy, "GamePlay.Weapons.CrouchSignalListenerStrategy", rt::Object,
              ICrouchSignalListenerStrategy)
public:
    explicit CrouchSignalListenerStrategy(ArmamentController& controller) : _Controller(controller) {}
    bool Condition() const override;
    void Process() override;

private:
    ArmamentController& _Controller;
};

// Running: slide, then wait `TackleCooldown` before the next slide.
class TackleSignalListenerStrategy final : public rt::Object, public ICrouchSignalListenerStrategy {
    FOX_CLASS(TackleSignalListenerStrategy, "GamePlay.Weapons.TackleSignalListenerStrategy", rt::Object,
              ICrouchSignalListenerStrategy)
public:
    // Unlike the plain crouch, the slide also needs the data of the character controller, which is
    // why that data is passed all the way down from AddArmamentListeners.
    TackleSignalListenerStrategy(
        ArmamentController& controller,
        std::shared_ptr<matchnet::protocol::CharacterControllerData> characterController);
    bool Condition() const override;
    void Process() override;
    bool CooldownIsActive() const { return _CooldownIsActive; }

private:
    void StartCooldown();

    ArmamentController& _Controller;
    std::shared_ptr<MovementSettings> _MovementSettings;
    std::shared_ptr<FpsCameraSettings> _CameraSettings;
    std::shared_ptr<matchnet::protocol::CharacterControllerData> _CharacterController;
    // Starts false, so no cooldown is pending before the first slide. The flag belongs to this
    // strategy object, so units with strategies of their own do not block each other.
    bool _CooldownIsActive = false;
};

class ToggleCrouchSignalListener final
    : public ArmamentSignalListener<matchnet::protocol::RequestToggleCrouchInputSignal> {
    FOX_CLASS(ToggleCrouchSignalListener, "GamePlay.Weapons.ToggleCrouchSignalListener",
              ArmamentSignalListener<matchnet::protocol::RequestToggleCrouchInputSignal>)
public:
    // Takes the character controller's data only for the slide; the plain crouch strategy has no
    // use for it.
    ToggleCrouchSignalListener(
        ArmamentController& controller, std::shared_ptr<core::ILogger> logger,
        std::shared_ptr<matchnet::protocol::CharacterControllerData> characterController);
    void OnSignal(const std::shared_ptr<matchnet::protocol::RequestToggleCrouchInputSignal>& signal) override;

private:
    // One slot for each of the two strategies above, both null until filled. A third way of
    // answering the button needs a larger array as well as a new class.
    std::shared_ptr<ICrouchSignalListenerStrategy> _Strategies[2];
};

class AimingGrenadeSignalListener final : public ArmamentSignalListener<AimingGrenadeInputSignal> {
    FOX_CLASS(AimingGrenadeSignalListener, "GamePlay.Weapons.AimingGrenadeSignalListener",
              ArmamentSignalListener<AimingGrenadeInputSignal>)
public:
    AimingGrenadeSignalListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger)
        : ArmamentSignalListener(controller, std::move(logger)) {}
    // The signal is only lent for the length of the call. Code that runs later, such as a delayed
    // callback, has to copy what it needs from it.
    void OnSignal(const AimingGrenadeInputSignal& signal) override;
};

// Has no members of its own, so nothing is remembered here between aiming and the throw; state
// that links the two has to live outside both listeners, for example in the controller.
class ThrowGrenadeSignalListener final : public ArmamentSignalListener<ThrowGrenadeInputSignal> {
    FOX_CLASS(ThrowGrenadeSignalListener, "GamePlay.Weapons.ThrowGrenadeSignalListener",
              ArmamentSignalListener<ThrowGrenadeInputSignal>)
public:
    ThrowGrenadeSignalListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger)
        : ArmamentSignalListener(controller, std::move(logger)) {}
    void OnSignal(const ThrowGrenadeInputSignal& signal) override;
};

class HealingSignalListener final : public ArmamentSignalListener<HealingInputSignal> {
    FOX_CLASS(HealingSignalListener, "GamePlay.Weapons.HealingSignalListener",
              ArmamentSignalListener<HealingInputSignal>)
public:
    HealingSignalListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger)
        : ArmamentSignalListener(controller, std::move(logger)) {}
    void OnSignal(const HealingInputSignal& signal) override;
};

class DeadSignalListener final : public ArmamentSignalListener<DeathLocalSignal> {
    FOX_CLASS(DeadSignalListener, "GamePlay.Weapons.DeadSignalListener",
              ArmamentSignalListener<DeathLocalSignal>)
public:
    DeadSignalListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger)
        : ArmamentSignalListener(controller, std::move(logger)) {}
    // Death and respawn reach two separate objects. Whatever LiveSignalListener has to undo must
    // be kept where both can reach it, not in a member of this class.
    void OnSignal(const DeathLocalSignal& signal) override;
};

class LiveSignalListener final : public ArmamentSignalListener<LiveLocalSignal> {
    FOX_CLASS(LiveSignalListener, "GamePlay.Weapons.LiveSignalListener",
              ArmamentSignalListener<LiveLocalSignal>)
public:
    LiveSignalListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger)
        : ArmamentSignalListener(controller, std::move(logger)) {}
    void OnSignal(const LiveLocalSignal& signal) override;
};

class GlowDropSignalListener final : public ArmamentSignalListener<matchnet::protocol::DropGlowSignal> {
    FOX_CLASS(GlowDropSignalListener, "GamePlay.Weapons.GlowDropSignalListener",
              ArmamentSignalListener<matchnet::protocol::DropGlowSignal>)
public:
    GlowDropSignalListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger)
        : ArmamentSignalListener(controller, std::move(logger)) {}
    // Comes as a shared pointer, so a copy of the pointer can keep the signal alive after the
    // call, which the reference signals above do not allow.
    void OnSignal(const std::shared_ptr<matchnet::protocol::DropGlowSignal>& signal) override;
};

// Switches the post-processing of the unit's camera. The camera has no post-process controller yet, so
// for now the switch changes nothing.
class PostProcessesListener final : public ArmamentSignalListener<UpdatePostProcesses> {
    FOX_CLASS(PostProcessesListener, "GamePlay.Weapons.PostProcessesListener",
              ArmamentSignalListener<UpdatePostProcesses>)
public:
    PostProcessesListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger)
        : ArmamentSignalListener(controller, std::move(logger)) {}
    void OnSignal(const std::shared_ptr<UpdatePostProcesses>& signal) override;
};

class DrawWeaponSignalListener final : public ArmamentSignalListener<DrawWeaponSignal> {
    FOX_CLASS(DrawWeaponSignalListener, "GamePlay.Weapons.DrawWeaponSignalListener",
              ArmamentSignalListener<DrawWeaponSignal>)
public:
    DrawWeaponSignalListener(ArmamentController& controller, std::shared_ptr<core::ILogger> logger)
        : ArmamentSignalListener(controller, std::move(logger)) {}
    void OnSignal(const DrawWeaponSignal& signal) override;
};

// Fills a controller's listener table in the order its signals list them.
void AddArmamentListeners(ArmamentController& controller, const std::shared_ptr<core::ILogger>& logger,
                          core::StatesContainer* aimButtonContainer,
                          std::shared_ptr<matchnet::protocol::CharacterControllerData> characterController);

}  // namespace fox::battle::weapons
