/*
 * Gives unset slots one shared empty object, so that callers can use the result of GetValue
 * without a null check.
 */
#include "battle/bots/brain/BlackBoard.h"

namespace fox::battle::ai {

const std::shared_ptr<IBlackBoardValue>& BlackBoard::EmptyValue() {
    static const std::shared_ptr<IBlackBoardValue> empty = std::make_shared<battle::EmptyValue>();
    return empty;
}

const std::shared_ptr<IBlackBoardValue>& BlackBoard::GetValue(AIBlackboardValue key, bool) const {
    const auto& value = BlackBoardEntries.Get(key);
    return value ? value : EmptyValue();
}

bool BlackBoard::IsEmpty(AIBlackboardValue key) const {
    const auto& value = GetValue(key);
    // Tests the type, not the pointer, so an EmptyValue stored through SetValue counts as empty
    // too.
    return dynamic_cast<const battle::EmptyValue*>(value.get()) != nullptr;
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::BlackBoard)
