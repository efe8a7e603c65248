#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "runtime/Nullable.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet::protocol {

// A wrapper without definitions asked for one: the original's null-reference error with its own text.
class DefinitionsCastException : public rt::NullReferenceException {
public:
    explicit DefinitionsCastException(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The item lookups over an item's definitions. Receivers are pointers: some lookups accept a null one.
struct ItemClientExtensions {
    // The first definition whose run-time type is exactly T (a derived class does not match), or null.
    template <class T>
    static std::shared_ptr<T> GetDefinition(const shared::protocol::ItemDefinitionData& definitions) {
        for (const auto& d : definitions.Objects())
            if (d && typeid(*d) == typeid(T)) return std::static_pointer_cast<T>(d);
        return nullptr;
    }
    // The same over the wrapper's definitions; a wrapper without them is DefinitionsCastException.
    // An item's definitions through its wrapper, and one kind of them; null when it carries none.
    static std::shared_ptr<shared::protocol::ItemDefinitionData> ItemDefinitions(
        const shared::protocol::Item& item) {
        auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
        return wrapped ? wrapped->Definitions : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> ItemDefinition(const shared::protocol::Item& item) {
        auto definitions = ItemDefinitions(item);
        return definitions ? GetDefinition<T>(*definitions) : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> GetDefinition(const shared::protocol::WrappedDefinitionsData& wrapped) {
        return GetDefinition<T>(DefinitionsOf(wrapped));
    }

    template <class T>
    static bool TryGetDefinition(const shared::protocol::ItemDefinitionData* definitions,
                                 std::shared_ptr<T>& def) {
        def = definitions ? GetDefinition<T>(*definitions) : nullptr;
        return def != nullptr;
    }
    // A null wrapper finds nothing; a wrapper without definitions fails as GetDefinition does.
    template <class T>
    static bool TryGetDefinition(const shared::protocol::WrappedDefinitionsData* wrapped,
                                 std::shared_ptr<T>& def) {
        def = wrapped ? GetDefinition<T>(*wrapped) : nullptr;
        return def != nullptr;
    }

    // The cached group of type T over the definitions (built once, a failed build remembered).
    template <class T>
    static std::shared_ptr<T> GetDefinitionsGroup(shared::protocol::ItemDefinitionData& definitions) {
        return definitions.GetDataGroup<T>();
    }
    // The group over the wrapper's definitions, in the wrapper's own cache (the list is the definitions'
    // as it is now; a group the wrapper built, or failed to, stays).
    template <class T>
    static std::shared_ptr<T> GetDefinitionsGroup(const shared::protocol::WrappedDefinitionsData& wrapped) {
        DefinitionsOf(wrapped);
        return wrapped.GetDataGroup<T>();
    }

private:
    static shared::protocol::ItemDefinitionData& DefinitionsOf(
        const shared::protocol::WrappedDefinitionsData& wrapped);
};

}  // namespace fox::matchnet::protocol
