#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Item.h"

namespace fox::protocol {

// The item being tried on the character in the menu, or none.
class PreviewedBodyPartData : public rt::Object, public IData {
    FOX_CLASS(PreviewedBodyPartData, "PreviewedBodyPartData", rt::Object, IData)
public:
    std::shared_ptr<protocol::Item> Item;
};

}  // namespace fox::protocol
