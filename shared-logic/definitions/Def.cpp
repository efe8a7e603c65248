/*
 * Compares and hashes definitions, and binds the network union's case numbers to record types.
 */
#include "shared-logic/definitions/Def.h"

#include <functional>
#include <typeinfo>

#include "platform/codec/RecordCodec.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemHealDef.h"

namespace fox::shared::protocol {

bool Def::Equals(const rt::Object* obj) const {
    if (obj == nullptr) return false;
    if (obj == this) return true;
    // Comparing the exact types first also makes the downcast below valid.
    if (typeid(*obj) != typeid(*this)) return false;
    return Equals(static_cast<const Def*>(obj));
}

size_t Def::GetHashCode() const {
    return Id.IsNull() ? 0 : std::hash<std::string>{}(*Id);
}

bool Def::AreEqual(const Def* a, const Def* b) {
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    // The cast picks the overload that checks types; the Def overload would compare ids only.
    return a->Equals(static_cast<const rt::Object*>(b));
}

}  // namespace fox::shared::protocol

FOX_UNION_CODEC(fox::shared::protocol::Def, FOX_CASE(0, fox::shared::protocol::ItemHealDef),
                FOX_CASE(1, fox::shared::protocol::ItemDef))

FOX_TYPE(fox::shared::protocol::Def)
