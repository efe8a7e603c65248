/*
 * Carries out bot actions as timed sequences: Execute builds one with random delays, and its
 * callbacks roll dice, look at the situation again and then fire a request signal or call a seam.
 * The handle in ActionTweenSequence marks the action as busy, so each path has to clear it when
 * the action is over, by a reset in the last step or by Kill. The callbacks hold a bare this
 * pointer, which is why the destructors kill whatever is pending.
 */
#include "battle/bots/brain/BotActions.h"

#include <cmath>

#include "engine/tween/TweenRunner.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "match-network/protocol/weapons/RequestToggleAimInputSignal.h"
#include "match-network/protocol/weapons/RequestToggleCrouchInputSignal.h"
#include "runtime/MakePooled.h"

namespace fox::battle::ai {

namespace {
// Bots' sequences run on real time, as the player's own timers do.
std::shared_ptr<engine::Tween> NewSequence() {
    auto sequence = engine::Tweens::Sequence();
    sequence->SetUnscaled(true);
    return sequence;
}

float Ratio(float lost, float max) {
    // A unit without a maximum has nothing to heal.
    return max > 0 ? lost / max : 0.0f;
}
}  // namespace

void ReloadOnNoAmmoBotAction::Execute() {
    ActionTweenSequence = NewSequence();
    ActionTweenSequence->AppendInterval(ActionData->ActionDelayRange.GetRandom())
        .AppendCallback([this] {
            // The decision falls after the delay, on the hits known by then. A refusal kills the
            // sequence, so an empty handle on the next line means that no reload is wanted.
            CheckForDumbReload();
            if (ActionTweenSequence && SignalBus)
                SignalBus->FireSignal(
                    rt::MakePooled<matchnet::protocol::ReloadWeaponRequestSignal>(Id(), true));
        })
        .AppendInterval(ActionData->ReloadCoolDown)
        .AppendCallback([this] { ActionTweenSequence.reset(); });
}

// Compares facings only: the dot product of two unit forward vectors is 1 for the same direction
// and -1 for opposite ones. With a minimum of 0.5, a target facing 30 degrees off the bot's own
// direction (about 0.87) counts as turned away, while one facing the bot does not. Without shot
// data, a root transform or the seam, the reload is dropped.
void ReloadOnNoAmmoBotAction::CheckForDumbReload() {
    engine::Transform* root = Data->RootTransform();
    bool backTurned = false;
    if (root && Data->ShootData && seams_.HitObjectForward) {
        const engine::Vector3 f = root->forward();
        for (const auto& hit : Data->ShootData->LastHitDataGroup) {
            if (!hit) continue;
            const auto forward = seams_.HitObjectForward(*hit);
            if (forward && engine::Vector3::Dot(*forward, f) >= ActionData->DumbReloadMinDot) {
                backTurned = true;
                break;
            }
        }
    }
    // The dice is rolled only if a turned back was found.
    if (!backTurned || !ActionData->ActionDice.Check()) Kill(ActionTweenSequence);
}

bool HealYourselfBotAction::CheckIfFAKCanBeUsed() {
    const auto& values = ActionData->CriticalValues;
    if (values.empty() || !Data->HealthData || !Data->BotItems) return false;
    // Each call draws a new threshold, so repeated checks with the same health can give different
    // answers.
    _Index = static_cast<std::size_t>(RandomUtils::rng().Next(static_cast<std::int32_t>(values.size())));
    // A critical value of 0.3 gives t = 0.7: with a maximum of 100, a loss of 80 passes (0.8) and
    // a loss of 60 does not (0.6).
    const float t = 1 - values[_Index];
    const auto& health = *Data->HealthData;
    const float lostHealth = std::fabs(health.Heal - health.HealthDamage);
    const float lostArmour = std::fabs(health.ArmorHeal - health.ArmorDamage);
    const float maxHealth = Data->MaxHealth();
    const float maxArmor = Data->MaxArmor();
    switch (Data->BotItems->FAKType) {
        case BotItems::FAKKind::Armour: return Ratio(lostArmour, maxArmor) >= t;
        // A general kit pools both losses before dividing: all 50 armour lost but none of 100
        // health gives 50 / 150, about 0.33.
        case BotItems::FAKKind::General: return Ratio(lostArmour + lostHealth, maxArmor + maxHealth) >= t;
        case BotItems::FAKKind::HP: return Ratio(lostHealth, maxHealth) >= t;
        default: return false;
    }
}

void HealYourselfBotAction::Execute() {
    ActionTweenSequence = NewSequence();
    // Read once, at the start. A cooldown of 10 keeps the action busy for 12 after the kit is
    // used.
    const float cooldown = Data->BotItems ? Data->BotItems->FAKCooldown : 0.0f;
    ActionTweenSequence->AppendInterval(ActionData->ActionDelayRange.GetRandom())
        .AppendCallback([this] {
            // A failed roll drops the cooldown wait as well, so the next Condition may start a new
            // attempt at once.
            if (!DiceCheckCallback(ActionData->ActionDice)) return;
            if (seams_.ActivateConsumable && Data->BotItems)
                seams_.ActivateConsumable(*Data, Data->BotItems->FAKDescriptor);
            _Index = 0;
        })
        .AppendInterval(cooldown + 2)
        .AppendCallback([this] { ActionTweenSequence.reset(); });
}

void HealYourselfBotAction::OnDead() {
    _Index = 0;
    if (Data->BotData) Data->BotData->FAKCoolDown = 0;
}

void ThrowGrenadeBotAction::Execute() {
    auto descriptor = Data->BotItems ? Data->BotItems->GrenadeDescriptor : nullptr;
    // Both callbacks share this object, and their copies of the pointer keep it alive after
    // Execute returns. Without the seam or the bus its functions stay empty and are skipped, while
    // the waits still run.
    auto strategy = rt::MakePooled<BotGrenadeThrow>();
    if (seams_.CreateGrenadeStrategy && SignalBus)
        *strategy = seams_.CreateGrenadeStrategy(descriptor, *SignalBus);
    const float cooldown = Data->BotItems ? Data->BotItems->GrenadeCooldown : 0.0f;
    ActionTweenSequence = NewSequence();
    ActionTweenSequence->AppendInterval(ActionData->ActionDelayRange.GetRandom())
        .AppendCallback([this, strategy] {
            if (DiceCheckCallback(ActionData->ActionDice) && strategy->PerformAiming)
                strategy->PerformAiming();
        })
        .AppendInterval(ActionData->PreThrowDelayRange.GetRandom())
        .AppendCallback([strategy] {
            // Nothing is rolled or checked again after the aim is raised: unless the sequence is
            // killed, the throw follows.
            if (strategy->PerformThrow) strategy->PerformThrow();
        })
        .AppendInterval(cooldown + 3)
        .AppendCallback([this] { ActionTweenSequence.reset(); });
}

bool AimingBotAction::OwnCondition(const IBotState&) {
    const bool aiming = Data->ShootData && Data->ShootData->IsAiming;
    // Acts only on a mismatch: enemies without aim calls for raising, aim without enemies for
    // lowering, and equal states need nothing.
    return EnemiesAround() != aiming && !Busy();
}

void AimingBotAction::Execute() {
    // Fixed before the delay, so the request follows the situation at the start. If that changes
    // meanwhile, a later Condition sees the new mismatch.
    const bool enemies = EnemiesAround();
    ActionTweenSequence =
        engine::Tweens::DelayedCall(ActionData->ActionDelayRange.GetRandom(), [this, enemies] {
            // Cleared first, so the action is free again even if the dice refuses. Only raising
            // depends on the dice; lowering always goes through.
            ActionTweenSequence.reset();
            if (enemies && !ActionData->ActionDice.Check()) return;
            if (SignalBus)
                SignalBus->FireSignal(
                    rt::MakePooled<matchnet::protocol::RequestToggleAimInputSignal>(Id(), enemies, false));
        });
}

// The base destructor kills only ActionTweenSequence; these two also call back into this object.
CrouchBotAction::~CrouchBotAction() {
    Kill(_StandingSequence);
    Kill(_CheckLoop);
}

// The request carries no wanted state, so a step that means to stand up must check IsCrouching
// first, or it would crouch the bot instead.
void CrouchBotAction::ToggleCrouch() {
    if (SignalBus)
        SignalBus->FireSignal(rt::MakePooled<matchnet::protocol::RequestToggleCrouchInputSignal>(Id()));
}

void CrouchBotAction::Execute() {
    // Returning here leaves no sequence behind, so the action is not busy and can be tried again.
    if (!Data->MoveData || Data->MoveData->IsCrouching || Data->MoveData->IsTackling) return;
    if (IsRunning() && !EnemyTargeted() && !EnemiesAround()) {
        // A crouch while running, which movement turns into a slide, then up again.
        const float wait = ActionData->TackleDelayRange.GetRandom();
        ActionTweenSequence = NewSequence();
        ActionTweenSequence->AppendInterval(wait)
            .AppendCallback([this] {
                if (!DiceCheckCallback(ActionData->TackleDice)) return;
                // A fight may have begun during the wait, and then the slide is called off.
                if (EnemyTargeted() || EnemiesAround())
                    Kill(ActionTweenSequence);
                else
                    ToggleCrouch();
            })
            .AppendInterval(ActionData->TackleStandupDelayRange.GetRandom())
            .AppendCallback([this] {
                Kill(ActionTweenSequence);
                if (IsCrouching()) ToggleCrouch();
            })
            .OnUpdate([this, wait] {
                // Cancels only during the first wait. Later the bot may already be down, and
                // killing the sequence would lose the step that stands it up.
                if (ActionTweenSequence && ActionTweenSequence->elapsed() < wait && !IsRunning() &&
                    EnemyTargeted() && EnemiesAround())
                    Kill(ActionTweenSequence);
            });
        return;
    }
    if (EnemyTargeted() && EnemiesAround()) {
        ActionTweenSequence = NewSequence();
        ActionTweenSequence->AppendInterval(ActionData->ActionDelayRange.GetRandom()).AppendCallback([this] {
            if (!DiceCheckCallback(ActionData->ActionDice)) return;
            ToggleCrouch();
            // ActionTweenSequence is not cleared here, so the action stays busy while the bot
            // crouches; the standing sequence clears it at its end.
            _CheckLoop = engine::Tweens::DelayedCall(0.5f, [this] { CheckLoop(); });
            _CheckLoop->SetLoops(-1);
        });
    }
}

void CrouchBotAction::CheckLoop() {
    if (EnemiesAround() || _StandingSequence || EnemyTargeted() || !IsCrouching()) return;
    // Stops the polling before the standing sequence takes over.
    Kill(_CheckLoop);
    _StandingSequence = NewSequence();
    _StandingSequence->AppendInterval(ActionData->ActionDelayRange.GetRandom())
        .AppendCallback([this] {
            if (IsCrouching()) ToggleCrouch();
        })
        .AppendInterval(ActionData->CoolDownDelayRange.GetRandom())
        .AppendCallback([this] {
            // Runs after the cooldown, so a new crouch cannot start right after standing up.
            Kill(_StandingSequence);
            Kill(ActionTweenSequence);
        });
}

// Clearing all three handles keeps a toggle from before the death from firing later, and frees the
// action.
void CrouchBotAction::OnDead() {
    Kill(_StandingSequence);
    Kill(ActionTweenSequence);
    Kill(_CheckLoop);
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::AimingBotAction)
FOX_TYPE(fox::battle::ai::CrouchBotAction)
FOX_TYPE(fox::battle::ai::HealYourselfBotAction)
FOX_TYPE(fox::battle::ai::ReloadOnNoAmmoBotAction)
FOX_TYPE(fox::battle::ai::ThrowGrenadeBotAction)
