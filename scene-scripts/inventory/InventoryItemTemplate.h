#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/settings/TuningFields.h"
#include "engine/resources/ScriptableObject.h"
#include "runtime/Object.h"

namespace fox::scenescripts {

class InventoryItem;

// An item's data asset under "Items", found by its id. Its item class is named as its own class
// without "Template" (a `SwordTemplate` makes `Sword`s).
class InventoryItemTemplate : public engine::ScriptableObject {
    FOX_CLASS(InventoryItemTemplate, "InventoryItemTemplate", engine::ScriptableObject)
public:
    std::int32_t ID() const { return _ID; }

    std::string Name;
    std::string Description;

    // A new item of this template's item class that reads this template by its id; fails
    // (std::runtime_error) naming both classes when there is no such item class.
    virtual std::shared_ptr<InventoryItem> GenerateItem() const;

    FOX_TUNING_ASSET(InventoryItemTemplate, FOX_TUNING_FIELD(_ID), FOX_TUNING_FIELD(Name),
                     FOX_TUNING_FIELD(Description))

private:
    std::int32_t _ID = 0;
};

// An item made from a template, which it fetches by id on first use.
class InventoryItem : public rt::Object {
    FOX_CLASS(InventoryItem, "InventoryItem", rt::Object)
public:
    virtual const InventoryItemTemplate* RawData();

protected:
    const InventoryItemTemplate* _Data = nullptr;
    std::int32_t DataID = 0;

private:
    friend class InventoryItemTemplate;
};

// An item of T's templates: its template as a T, null without one; a template of another class fails
// (std::bad_cast).
template <class T>
class InventoryItemOf : public InventoryItem {
public:
    const T* Data() {
        const InventoryItemTemplate* raw = RawData();
        if (!raw) return nullptr;
        return &dynamic_cast<const T&>(*raw);
    }
};

// The mark of an int field that holds a template id, for the authoring tools.
struct InventoryItemIDAttribute {};

}  // namespace fox::scenescripts
