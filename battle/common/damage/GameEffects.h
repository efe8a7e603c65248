/*
 * Defines the effects a unit can carry, the record that stores them and the signals that carry
 * them. A kind is put together from small interfaces: IGameEffect makes it an effect, IExpirable
 * gives it a countdown and IEndless exempts it from disposal. GameEffectController finds out by
 * dynamic_cast whether an effect has the latter two. The concrete kinds add little more than their
 * values, and UserEffectsData files each effect under its exact run-time type.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Type.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IdIntData.h"

// Timed and endless modifiers of one unit. Effects are data: their start, dispose and expire steps do
// nothing; the services that care read the lists of the kinds they know.
namespace fox::battle::effects {

class IGameEffect {
    FOX_INTERFACE(IGameEffect, "Gameplay.Features.Effects.IGameEffect")
public:
    virtual void OnStart() {}
    // Called by DisposeAll just before the list drops its reference; a timed effect that runs out
    // gets OnExpire instead.
    virtual void OnDispose() {}
    virtual const std::shared_ptr<shared::protocol::IdIntData>& Data() const { return _Data; }

protected:
    // Null unless a derived kind fills it; of the kinds below only HealPredictionEffect does.
    std::shared_ptr<shared::protocol::IdIntData> _Data;
};

// Update removes an effect only through this interface; one without it stays listed however long
// it has run.
class IExpirable {
    FOX_INTERFACE(IExpirable, "Gameplay.Features.Effects.IExpirable")
public:
    // Counts the frame's game time off; true once none is left.
    virtual bool CheckIfExpired() = 0;
    // Runs while Update is still walking the unit's lists, so an override must not add or remove
    // effects there.
    virtual void OnExpire() {}
};

// Lasts the whole match: death does not end it.
class IEndless {
    FOX_INTERFACE(IEndless, "Gameplay.Features.Effects.IEndless")
public:
};

// The timed kinds share the countdown.
class TimedEffect : public rt::Object, public IGameEffect, public IExpirable {
    FOX_CLASS(TimedEffect, "Gameplay.Features.Effects.TimedEffect", rt::Object, IGameEffect, IExpirable)
public:
    // The full length, untouched by the countdown, so Duration - DurationLeft is the time passed:
    // 5 - 3 = 2 seconds.
    float Duration = 0;
    float DurationLeft = 0;
    // Changes DurationLeft as well as testing it; code that only wants the remaining time should
    // read the field.
    bool CheckIfExpired() override;

protected:
    // Protected, so only derived kinds can be created. A duration of 0 ends at the first check.
    explicit TimedEffect(float duration) : Duration(duration), DurationLeft(duration) {}
};

class HealingEffect final : public TimedEffect {
    FOX_CLASS(HealingEffect, "Gameplay.Features.Effects.HealingEffect", TimedEffect)
public:
    // The initialisers follow the order of the fields, not that of the parameters, as members are
    // set in declaration order.
    HealingEffect(float duration, float totalHeal, std::uint8_t healingType, bool showExpected)
        : TimedEffect(duration), TotalHeal(totalHeal), ShowExpected(showExpected), HealingType(healingType) {}
    float TotalHeal = 0;
    bool ShowExpected = false;
    // 0: health, then armour; 1: health; 2: armour.
    std::uint8_t HealingType = 0;
};

// A type of its own rather than a flag on HealingEffect, so the two are kept in separate lists and
// a search for one does not return the other.
class HealPredictionEffect final : public TimedEffect {
    FOX_CLASS(HealPredictionEffect, "Gameplay.Features.Effects.HealPredictionEffect", TimedEffect)
public:
    HealPredictionEffect(float duration, float totalHeal, std::shared_ptr<shared::protocol::IdIntData> data)
        : TimedEffect(duration), TotalHealExpected(totalHeal) {
        // Assigned in the body because _Data belongs to IGameEffect and cannot stand in this
        // class's initialiser list.
        _Data = std::move(data);
    }
    float TotalHealExpected = 0;
};

class SpeedEffect final : public TimedEffect {
    FOX_CLASS(SpeedEffect, "Gameplay.Features.Effects.SpeedEffect", TimedEffect)
public:
    // speedMod is stored as given, without a range check, and being signed it may be negative.
    SpeedEffect(float duration, std::int32_t speedMod) : TimedEffect(duration), SpeedMod(speedMod) {}
    // Percent.
    std::int32_t SpeedMod = 0;
};

// Has no IExpirable and is marked IEndless, so neither Update nor DisposeAll takes it out of its
// list. The same holds for the two endless kinds below.
class EndlessDamageModEffect final : public rt::Object, public IGameEffect, public IEndless {
    FOX_CLASS(EndlessDamageModEffect, "Gameplay.Features.Effects.EndlessDamageModEffect", rt::Object,
              IGameEffect, IEndless)
public:
    EndlessDamageModEffect(float damageMod, bool toBotsOnly) : DamageMod(damageMod), ToBotsOnly(toBotsOnly) {}
    // The constructor above always overwrites this 1 with its argument.
    float DamageMod = 1;
    bool ToBotsOnly = false;
};

class EndlessProtectionEffect final : public rt::Object, public IGameEffect, public IEndless {
    FOX_CLASS(EndlessProtectionEffect, "Gameplay.Features.Effects.EndlessProtectionEffect", rt::Object,
              IGameEffect, IEndless)
public:
    EndlessProtectionEffect(float incomingDamageMod, bool fromBotsOnly)
        : IncomingDamageMod(incomingDamageMod), FromBotsOnly(fromBotsOnly) {}
    float IncomingDamageMod = 0;
    bool FromBotsOnly = false;
};

class EndlessAccuracyModEffect final : public rt::Object, public IGameEffect, public IEndless {
    FOX_CLASS(EndlessAccuracyModEffect, "Gameplay.Features.Effects.EndlessAccuracyModEffect", rt::Object,
              IGameEffect, IEndless)
public:
    // Both arguments are required and stored unchecked.
    EndlessAccuracyModEffect(float accuracyMod, bool botsOnly)
        : AccuracyMod(accuracyMod), BotsOnly(botsOnly) {}
    float AccuracyMod = 0;
    bool BotsOnly = false;
};

using EffectPtr = std::shared_ptr<IGameEffect>;
using EffectList = std::vector<EffectPtr>;

// A unit's effects by their exact type, each type's list in the order added.
class UserEffectsData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(UserEffectsData, "Gameplay.Features.Effects.UserEffectsData", rt::Object,
              shared::protocol::IData)
public:
    // Add creates a type's entry only when Find has none, which keeps each type to one entry. An
    // entry remains when its list runs empty, so a non-null Find does not mean that there are
    // effects.
    std::vector<std::pair<const rt::Type*, EffectList>> UserEffects;

    // The list of exactly that type, or null.
    EffectList* Find(const rt::Type& type);
    template <class T>
    EffectList* Find() {
        // T has to be the concrete kind: Find<TimedEffect>() does not return the list of
        // SpeedEffect.
        return Find(rt::TypeOf<T>());
    }
    // Returns the type's list, creating an empty one if needed; the caller pushes the effect
    // itself. The reference holds only until another type is added.
    EffectList& Add(const rt::Type& type);
};

// The run-time type of an effect.
const rt::Type& TypeOfEffect(const IGameEffect& effect);

// Carries what a plain add needs: the unit's id and the effect meant for it.
class GameEffectAddedSignal final : public rt::Object {
    FOX_CLASS(GameEffectAddedSignal, "Gameplay.Features.Effects.GameEffectAddedSignal", rt::Object)
public:
    GameEffectAddedSignal(std::shared_ptr<shared::protocol::IdIntData> unitId, EffectPtr effect)
        : UnitId(std::move(unitId)), GameEffect(std::move(effect)) {}
    std::shared_ptr<shared::protocol::IdIntData> UnitId;
    EffectPtr GameEffect;
};

// Mirrors the arguments of GameEffectController::AddOrModifyEffect, with both callables held in
// std::function so that different lambdas fit into one signal type.
class GameEffectAddOrModifySignal final : public rt::Object {
    FOX_CLASS(GameEffectAddOrModifySignal, "Gameplay.Features.Effects.GameEffectAddOrModifySignal",
              rt::Object)
public:
    using Comparer = std::function<bool(const EffectPtr& added, const EffectPtr& listed)>;
    using Modify = std::function<void(const EffectPtr& added, const EffectPtr& listed)>;
    GameEffectAddOrModifySignal(std::shared_ptr<shared::protocol::IdIntData> unitId, EffectPtr effect,
                                Comparer comparer, Modify modFunction)
        : UnitId(std::move(unitId)),
          GameEffect(std::move(effect)),
          EffectComparer(std::move(comparer)),
          ModFunction(std::move(modFunction)) {}
    std::shared_ptr<shared::protocol::IdIntData> UnitId;
    EffectPtr GameEffect;
    // Receives the new effect first and the listed one second; swapping them would still compile,
    // as both have the same type.
    Comparer EffectComparer;
    // Returns nothing, so it works by changing the effects it is handed, for instance by resetting
    // the listed one's DurationLeft.
    Modify ModFunction;
};

}  // namespace fox::battle::effects
