#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared::protocol {

// Base of every definition record: its Id is the record's key, usually an item definition id.
// Identity is the Id and the exact run-time type (an ItemDef never equals an ItemHealDef of the same
// id). The network union carries only ItemHealDef (0) and ItemDef (1); other definitions travel as nil.
class Def : public rt::Object {
    FOX_CLASS(Def, "CommonProtocol.Def", rt::Object)
    FOX_UNION(Def)
public:
    rt::Nullable<std::string> Id;

    // Ordinal equality of the ids; two null ids are equal.
    bool Equals(const Def* other) const { return other != nullptr && Id == other->Id; }
    // Also false when the run-time types differ.
    bool Equals(const rt::Object* obj) const;
    // The hash of Id (0 for a null id).
    size_t GetHashCode() const;

    // The original's == on two definitions: both null, the same instance, or Equals(object).
    static bool AreEqual(const Def* a, const Def* b);

protected:
    Def() = default;
    explicit Def(rt::Nullable<std::string> id) : Id(std::move(id)) {}
};

// Hash and equality of definitions used as map keys (by Id and exact type).
struct DefPtrHash {
    size_t operator()(const std::shared_ptr<Def>& d) const { return d ? d->GetHashCode() : 0; }
};
struct DefPtrEqual {
    bool operator()(const std::shared_ptr<Def>& a, const std::shared_ptr<Def>& b) const {
        return Def::AreEqual(a.get(), b.get());
    }
};

}  // namespace fox::shared::protocol
