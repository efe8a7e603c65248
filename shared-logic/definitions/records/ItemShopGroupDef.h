/*
 * Holds the texts that describe a shop group: tab, label, offer name and preview picture path. All
 * four are nullable, so a missing text can be told apart from an empty one.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemShopGroupDef : public shared::protocol::Def {
    FOX_CLASS(ItemShopGroupDef, "CorvidLib.SharedLogic.ItemShopGroupDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> Tab;
    rt::Nullable<std::string> Label;
    rt::Nullable<std::string> OfferName;
    rt::Nullable<std::string> PreviewPicturePath;
    FOX_RECORD(ItemShopGroupDef, FOX_KEY(0, Id), FOX_KEY(1, Tab), FOX_KEY(2, Label), FOX_KEY(3, OfferName),
               FOX_KEY(4, PreviewPicturePath))
};

}  // namespace fox::shared
