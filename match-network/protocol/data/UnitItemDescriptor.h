#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::match {

// One item of one unit by integer ids; compared and hashed by value, as a map key.
class UnitItemDescriptor : public rt::Object {
    FOX_CLASS(UnitItemDescriptor, "GameServerProtocol.Sources.Conversion.UnitItemDescriptor", rt::Object)
public:
    UnitItemDescriptor() = default;
    UnitItemDescriptor(std::shared_ptr<shared::protocol::IdIntData> unitIntId,
                       std::shared_ptr<shared::protocol::IdIntData> itemId)
        : UnitIntId(std::move(unitIntId)), ItemId(std::move(itemId)) {}

    std::shared_ptr<shared::protocol::IdIntData> UnitIntId;
    std::shared_ptr<shared::protocol::IdIntData> ItemId;

    // Both ids equal by value; two missing ids are equal, a missing one never equals a present one.
    bool Equals(const UnitItemDescriptor* other) const {
        if (other == nullptr) return false;
        if (other == this) return true;
        return shared::protocol::IdIntData::AreEqual(UnitIntId.get(), other->UnitIntId.get()) &&
               shared::protocol::IdIntData::AreEqual(ItemId.get(), other->ItemId.get());
    }
    // Unequal to an object of another type.
    bool Equals(const rt::Object* obj) const {
        if (obj == nullptr || obj->GetType() != GetType()) return false;
        return Equals(static_cast<const UnitItemDescriptor*>(obj));
    }
    // (unit id hash * 397) ^ item id hash, with 32-bit wrap-around; a missing id hashes as 0.
    std::int32_t GetHashCode() const {
        auto unit = static_cast<std::uint32_t>(UnitIntId ? UnitIntId->Id : 0);
        auto item = static_cast<std::uint32_t>(ItemId ? ItemId->Id : 0);
        return static_cast<std::int32_t>((unit * 397u) ^ item);
    }
    // The operators: two missing descriptors are equal, a missing one is unequal to a present one.
    static bool AreEqual(const UnitItemDescriptor* a, const UnitItemDescriptor* b) {
        if (a == nullptr || b == nullptr) return a == b;
        return a->Equals(b);
    }

    FOX_RECORD(UnitItemDescriptor, FOX_KEY(0, UnitIntId), FOX_KEY(1, ItemId))
};

// Hash and equality of descriptors held as map keys.
struct UnitItemDescriptorHash {
    std::size_t operator()(const std::shared_ptr<UnitItemDescriptor>& d) const {
        return d ? static_cast<std::size_t>(static_cast<std::uint32_t>(d->GetHashCode())) : 0;
    }
};
struct UnitItemDescriptorEqual {
    bool operator()(const std::shared_ptr<UnitItemDescriptor>& a,
                    const std::shared_ptr<UnitItemDescriptor>& b) const {
        return UnitItemDescriptor::AreEqual(a.get(), b.get());
    }
};

}  // namespace fox::matchnet::match
