#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet::protocol {

// The equipment set on show (a unit's, or the one the arsenal shows and edits). Every assignment
// raises OnEquipmentChanged with the new set, even an unchanged one. Equal to another by the set's
// own equality (by id); the hash is the set's, 0 without one.
class SelectedEquipmentData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(SelectedEquipmentData, "SelectedEquipmentData", rt::Object, shared::protocol::IData)
public:
    using Set = std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup>;

    SelectedEquipmentData() {
        OnEquipmentChanged.Add([](const Set&) {});
    }
    explicit SelectedEquipmentData(Set equipment) : SelectedEquipmentData() {
        _EquipmentItemDataGroup = std::move(equipment);
    }

    const Set& EquipmentItemDataGroup() const { return _EquipmentItemDataGroup; }
    void SetEquipmentItemDataGroup(Set equipment) {
        _EquipmentItemDataGroup = std::move(equipment);
        OnEquipmentChanged.Invoke(_EquipmentItemDataGroup);
    }

    bool Equals(const SelectedEquipmentData& other) const {
        return matchnet::protocol::EquipmentItemDataGroup::AreEqual(_EquipmentItemDataGroup.get(),
                                                                    other._EquipmentItemDataGroup.get());
    }
    // Never equal to an object of another type or to none.
    bool Equals(const rt::Object* obj) const {
        const auto* other = dynamic_cast<const SelectedEquipmentData*>(obj);
        return other && Equals(*other);
    }
    std::int32_t GetHashCode() const {
        return _EquipmentItemDataGroup ? _EquipmentItemDataGroup->GetHashCode() : 0;
    }
    friend bool operator==(const SelectedEquipmentData& a, const SelectedEquipmentData& b) {
        return a.Equals(b);
    }

    // Starts with a handler that does nothing, so that raising it never meets an empty event.
    rt::Event<const Set&> OnEquipmentChanged;

private:
    Set _EquipmentItemDataGroup;
};

}  // namespace fox::matchnet::protocol
