/*
 * Declares the bot actions over a shared template base. A caller asks Condition, which checks the
 * configuration record and then the action's own OwnCondition, and calls Execute if it holds.
 * Execute and the helpers use Data and ActionData unchecked, so they rely on Condition having
 * passed first. An action counts as running for as long as its ActionTweenSequence handle is set.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

#include "battle/bots/brain/BotActionSeams.h"
#include "battle/bots/brain/IBotAction.h"
#include "core/signals/SignalBus.h"
#include "engine/tween/Tween.h"

namespace fox::battle::ai {

// An action over its record of the bot's configuration (the first that is a T). Busy while its
// sequence runs; a missing or inactive record never runs.
template <class T>
class BaseBotAction : public rt::Object, public IBotAction {
    FOX_INLINE_CLASS(BaseBotAction, TypeName(), rt::Object, IBotAction)
public:
    BaseBotAction(std::shared_ptr<IBotState> activeState, std::shared_ptr<BotControlDataGroup> data,
                  std::shared_ptr<core::SignalBus> signalBus)
        : Data(std::move(data)), SignalBus(std::move(signalBus)), activeState_(std::move(activeState)) {
        // Without data or configuration, ActionData stays null and Condition then refuses for
        // good, since nothing here looks it up later.
        if (const auto config = Data ? Data->Config() : nullptr)
            ActionData = config->template ActionData<T>();
    }
    // The sequence's callbacks point at this object, so it must not outlive it.
    ~BaseBotAction() override { Kill(ActionTweenSequence); }

    const std::shared_ptr<IBotState>& ActiveState() const override { return activeState_; }
    // Final, so that an action cannot skip these checks: OwnCondition can count on Data and an
    // active ActionData.
    bool Condition(const IBotState& state) final {
        if (!ActionData || !ActionData->IsActive || !Data) return false;
        return OwnCondition(state);
    }
    void ProcessSignal(const DeathLocalSignal& signal) override {
        // Deaths of other units arrive here too; only a receiver with the bot's own id, compared
        // by value, leads to OnDead.
        if (signal.ReceiverId && Data && Data->IdData && signal.ReceiverId->Id == Data->IdData->Id) OnDead();
    }

    std::shared_ptr<BotControlDataGroup> Data;
    std::shared_ptr<core::SignalBus> SignalBus;
    std::shared_ptr<T> ActionData;
    // Doubles as the busy flag. Whoever ends the sequence must also clear this handle, or the
    // action never starts again.
    std::shared_ptr<engine::Tween> ActionTweenSequence;

protected:
    virtual bool OwnCondition(const IBotState& state) = 0;
    virtual void OnDead() {}

    // Looks at the handle, not at the progress of the tween: a finished sequence still counts as
    // busy until it is reset.
    bool Busy() const { return ActionTweenSequence != nullptr; }
    bool Alive() const { return !Data->IsDead(); }
    bool EnemyTargeted() const {
        // Missing detection data reads as no enemy.
        return Data->EnemyDetectionData && Data->EnemyDetectionData->EnemyTargeted.Value();
    }
    bool EnemiesAround() const {
        return Data->EnemyDetectionData && Data->EnemyDetectionData->EnemiesAround.Value();
    }
    // A failed dice ends the sequence before its later steps.
    bool DiceCheckCallback(const Dice& dice) {
        if (dice.Check()) return true;
        Kill(ActionTweenSequence);
        return false;
    }
    // Takes the handle by reference so that it is emptied as well as stopped. An empty handle is
    // fine, so killing twice does no harm.
    static void Kill(std::shared_ptr<engine::Tween>& tween) {
        if (tween) tween->Kill();
        tween.reset();
    }
    std::shared_ptr<shared::protocol::IdIntData> Id() const { return Data->IdData; }

private:
    static const char* TypeName() {
        // Built once for each T and kept for the life of the program, so the returned pointer
        // stays valid.
        static const std::string name =
            "GamePlay.AI.Actions.BaseBotAction`1[" + rt::detail::DemangledName(typeid(T).name()) + "]";
        return name.c_str();
    }

    std::shared_ptr<IBotState> activeState_;
};

// Reloads at a good moment: after a shot, when the target has turned its back.
class ReloadOnNoAmmoBotAction final : public BaseBotAction<ReloadOnNoAmmoActionData> {
    FOX_CLASS(ReloadOnNoAmmoBotAction, "GamePlay.AI.Actions.ReloadOnNoAmmoBotAction",
              BaseBotAction<ReloadOnNoAmmoActionData>)
public:
    // With the default empty seams the target's facing is unknown, so every attempt ends in
    // CheckForDumbReload without a reload.
    ReloadOnNoAmmoBotAction(std::shared_ptr<IBotState> state, std::shared_ptr<BotControlDataGroup> data,
                            std::shared_ptr<core::SignalBus> bus, BotActionSeams seams = {})
        : BaseBotAction(std::move(state), std::move(data), std::move(bus)), seams_(std::move(seams)) {}
    void Execute() override;
    void CheckForDumbReload();

protected:
    // Only decides whether to begin the wait; the ammunition count plays no part, and the target's
    // facing is tested after the delay.
    bool OwnCondition(const IBotState&) override { return !Busy() && Alive() && EnemyTargeted(); }

private:
    BotActionSeams seams_;
};

// Uses the first-aid kit out of a fight once health falls below a threshold drawn per check.
class HealYourselfBotAction final : public BaseBotAction<HealYourselfActionData> {
    FOX_CLASS(HealYourselfBotAction, "GamePlay.AI.Actions.HealYourselfBotAction",
              BaseBotAction<HealYourselfActionData>)
public:
    HealYourselfBotAction(std::shared_ptr<IBotState> state, std::shared_ptr<BotControlDataGroup> data,
                          std::shared_ptr<core::SignalBus> bus, BotActionSeams seams = {})
        : BaseBotAction(std::move(state), std::move(data), std::move(bus)), seams_(std::move(seams)) {}
    void Execute() override;
    bool CheckIfFAKCanBeUsed();

    // Position of the critical value drawn by the latest check; set back to 0 once the kit is used
    // or the bot dies.
    std::size_t _Index = 0;

protected:
    // The kit check comes last because it draws a random threshold and changes _Index, which
    // should happen only when everything else already allows healing.
    bool OwnCondition(const IBotState&) override {
        return Alive() && !Busy() && !EnemyTargeted() && !EnemiesAround() && Data->BotItems &&
               Data->BotItems->FAKDescriptor && CheckIfFAKCanBeUsed();
    }
    void OnDead() override;

private:
    BotActionSeams seams_;
};

// Throws the bot's grenade at a targeted enemy.
class ThrowGrenadeBotAction final : public BaseBotAction<ThrowGrenadeActionData> {
    FOX_CLASS(ThrowGrenadeBotAction, "GamePlay.AI.Actions.ThrowGrenadeBotAction",
              BaseBotAction<ThrowGrenadeActionData>)
public:
    ThrowGrenadeBotAction(std::shared_ptr<IBotState> state, std::shared_ptr<BotControlDataGroup> data,
                          std::shared_ptr<core::SignalBus> bus, BotActionSeams seams = {})
        : BaseBotAction(std::move(state), std::move(data), std::move(bus)), seams_(std::move(seams)) {}
    void Execute() override;

protected:
    // The descriptor is required here because Execute hands it on to the grenade strategy without
    // a check.
    bool OwnCondition(const IBotState&) override {
        return !Busy() && EnemyTargeted() && Data->BotItems && Data->BotItems->GrenadeDescriptor;
    }

private:
    BotActionSeams seams_;
};

// Raises the aim some time after enemies appear (with the dice's chance) and lowers it after they go.
class AimingBotAction final : public BaseBotAction<AimingActionData> {
    FOX_CLASS(AimingBotAction, "GamePlay.AI.Actions.AimingBotAction", BaseBotAction<AimingActionData>)
public:
    using BaseBotAction::BaseBotAction;
    void Execute() override;
    // Death is ignored, so a toggle that is already waiting still goes out.
    void ProcessSignal(const DeathLocalSignal&) override {}

protected:
    bool OwnCondition(const IBotState&) override;
};

// Slides while running out of a fight, crouches in one and stands up once it is over.
class CrouchBotAction final : public BaseBotAction<CrouchActionData> {
    FOX_CLASS(CrouchBotAction, "GamePlay.AI.Actions.CrouchBotAction", BaseBotAction<CrouchActionData>)
public:
    using BaseBotAction::BaseBotAction;
    ~CrouchBotAction() override;
    void Execute() override;

    // Covers standing up and the cooldown after it. While it is set, CheckLoop does nothing.
    std::shared_ptr<engine::Tween> _StandingSequence;
    // Polls every 0.5 while the bot is crouched in a fight, until CheckLoop finds the fight over
    // and starts _StandingSequence.
    std::shared_ptr<engine::Tween> _CheckLoop;

protected:
    // Says nothing about a fight or running: Execute sorts those out and may start nothing, which
    // leaves the action free.
    bool OwnCondition(const IBotState&) override { return Alive() && !Busy(); }
    void OnDead() override;

private:
    // Without movement data the bot reads as standing, so no request to stand up is sent.
    bool IsCrouching() const { return Data->MoveData && Data->MoveData->IsCrouching; }
    bool IsRunning() const { return Data->MoveData && Data->MoveData->IsRunning; }
    void ToggleCrouch();
    void CheckLoop();
};

}  // namespace fox::battle::ai
