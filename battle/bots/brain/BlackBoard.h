#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "battle/bots/brain/AIBlackboardValue.h"
#include "battle/common/containers/BlackBoardValues.h"
#include "battle/common/containers/EnumTMap.h"
#include "runtime/MakePooled.h"
#include "runtime/Object.h"

namespace fox::battle::ai {

// The values that a bot's behaviours, actions and perception exchange, one slot per key. A value is
// read by its exact kind: a slot holding another kind reads as absent.
class BlackBoard final : public rt::Object {
    FOX_CLASS(BlackBoard, "GamePlay.AI.BlackBoard", rt::Object)
public:
    static const std::shared_ptr<IBlackBoardValue>& EmptyValue();

    EnumTMap<AIBlackboardValue, std::shared_ptr<IBlackBoardValue>> BlackBoardEntries;

    void SetValue(AIBlackboardValue key, std::shared_ptr<IBlackBoardValue> value) {
        BlackBoardEntries.Set(key, std::move(value));
    }
    // The stored value, or the shared empty value for an unset slot; `debug` changes nothing.
    const std::shared_ptr<IBlackBoardValue>& GetValue(AIBlackboardValue key, bool debug = false) const;
    // Whether the slot holds nothing or the empty value.
    bool IsEmpty(AIBlackboardValue key) const;
    void Clear(AIBlackboardValue key) { SetValue(key, EmptyValue()); }

    template <class T>
    void SetStruct(AIBlackboardValue key, T value) {
        // A value of the kind that nobody else holds is overwritten in place: a bot aiming every
        // frame makes no new one.
        if (const auto& held = GetValue(key); held.use_count() == 1)
            if (auto* v = dynamic_cast<StructValue<T>*>(held.get())) {
                v->Value = std::move(value);
                return;
            }
        SetValue(key, rt::MakePooled<StructValue<T>>(std::move(value)));
    }
    template <class T>
    void SetClass(AIBlackboardValue key, T value) {
        SetValue(key, rt::MakePooled<ClassValue<T>>(std::move(value)));
    }
    // The value when the slot holds exactly a StructValue<T>.
    template <class T>
    std::optional<T> GetStruct(AIBlackboardValue key) const {
        if (auto* v = dynamic_cast<StructValue<T>*>(GetValue(key).get())) return v->Value;
        return std::nullopt;
    }
    // The value object when the slot holds exactly a ClassValue<T>, else null.
    template <class T>
    ClassValue<T>* GetClass(AIBlackboardValue key) const {
        return dynamic_cast<ClassValue<T>*>(GetValue(key).get());
    }
};

}  // namespace fox::battle::ai
