#pragma once

#include "core/ui/View.h"
#include "match-network/items/ItemRenderType.h"

namespace fox::ui {

// Names the icon size class a slot shows, for the icon renderer and its tool.
class ItemRenderTypeView : public core::View {
    FOX_CLASS(ItemRenderTypeView, "ItemRenderTypeView", core::View)
public:
    matchnet::ItemRenderType Type = matchnet::ItemRenderType::Small;
};

}  // namespace fox::ui
