#pragma once

#include <memory>
#include <unordered_map>

#include "core/behaviour-tree/BlackboardData.h"
#include "core/utils/ArgumentNullException.h"
#include "runtime/Type.h"

namespace fox::core::behaviourtree {

// A tree's shared records, one per class.
class Blackboard : public rt::Object {
    FOX_CLASS(Blackboard, "Tools.BehaviourTree.Blackboard", rt::Object)
public:
    // The record of that class; a missing one is made by the class's factory and kept (kept empty
    // when the class makes no blackboard record).
    std::shared_ptr<BlackboardData> Get(const rt::Type& type);
    template <class T>
    std::shared_ptr<T> Get() {
        return std::dynamic_pointer_cast<T>(Get(rt::TypeOf<T>()));
    }
    // Adds or replaces the record kept under the class.
    void Set(const rt::Type& type, std::shared_ptr<BlackboardData> record);
    // Keeps the record under its own run-time class; an empty record throws ArgumentNullException.
    template <class T>
    void Set(std::shared_ptr<T> record) {
        if (!record) throw ArgumentNullException("parameter");
        const rt::Type& type = record->GetType();
        Set(type, std::static_pointer_cast<BlackboardData>(std::move(record)));
    }

private:
    std::unordered_map<const rt::Type*, std::shared_ptr<BlackboardData>> _Data;
};

}  // namespace fox::core::behaviourtree
