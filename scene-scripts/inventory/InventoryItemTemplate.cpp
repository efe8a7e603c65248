/*
 * Turns a template into an item by looking up the item class by name at run time. GenerateItem
 * stamps the template's id on the new item, and RawData later trades that id for the template
 * through InventoryItemsManager.
 */
#include "scene-scripts/inventory/InventoryItemTemplate.h"

#include <stdexcept>

#include "scene-scripts/inventory/InventoryItemsManager.h"

namespace fox::scenescripts {

namespace {

// Erases every occurrence, in the namespace part of a full name too.
std::string WithoutTemplateWord(std::string name) {
    static const std::string word = "Template";
    for (auto at = name.find(word); at != std::string::npos; at = name.find(word, at))
        name.erase(at, word.size());
    return name;
}

}  // namespace

std::shared_ptr<InventoryItem> InventoryItemTemplate::GenerateItem() const {
    const rt::Type& own = GetType();
    const std::string full = WithoutTemplateWord(own.FullName());
    const rt::Type* type = rt::Type::Find(full);
    // The full name goes first; the bare class name is only a fallback.
    if (!type) type = rt::Type::Find(WithoutTemplateWord(own.Name()));
    // A class without a factory, or one not derived from InventoryItem, ends in the same error as
    // a missing class.
    auto made = type && type->HasFactory() ? std::dynamic_pointer_cast<InventoryItem>(type->CreateInstance())
                                           : nullptr;
    if (!made)
        throw std::runtime_error("InventoryItemTemplate " + own.FullName() + ": no item class " + full +
                                 " to generate");
    made->DataID = _ID;
    return made;
}

const InventoryItemTemplate* InventoryItem::RawData() {
    if (!_Data) _Data = InventoryItemsManager::GetItem(DataID);
    return _Data;
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::InventoryItemTemplate)
FOX_TYPE(fox::scenescripts::InventoryItem)
