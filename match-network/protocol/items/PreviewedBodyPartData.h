#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Item.h"

namespace fox::matchnet::protocol {

// The item being tried on the character in the menu, or none.
class PreviewedBodyPartData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(PreviewedBodyPartData, "PreviewedBodyPartData", rt::Object, shared::protocol::IData)
public:
    std::shared_ptr<shared::protocol::Item> Item;
};

}  // namespace fox::matchnet::protocol
