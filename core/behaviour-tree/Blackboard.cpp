/*
 * Looks records up by the address of their class's type object and makes missing ones on demand.
 */
#include "core/behaviour-tree/Blackboard.h"

namespace fox::core::behaviourtree {

std::shared_ptr<BlackboardData> Blackboard::Get(const rt::Type& type) {
    if (auto it = _Data.find(&type); it != _Data.end()) return it->second;
    std::shared_ptr<BlackboardData> record;
    if (type.HasFactory()) record = std::dynamic_pointer_cast<BlackboardData>(type.CreateInstance());
    // Stored even when empty, so the factory is not tried again; Set can still replace it.
    _Data.emplace(&type, record);
    return record;
}

void Blackboard::Set(const rt::Type& type, std::shared_ptr<BlackboardData> record) {
    _Data.insert_or_assign(&type, std::move(record));
}

}  // namespace fox::core::behaviourtree

FOX_TYPE(fox::core::behaviourtree::Blackboard)
