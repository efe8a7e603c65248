#pragma once

#include <string>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Graphic.h"

namespace fox::ui {

// A view over one graphic of any kind (image, raw image, label).
class GraphicsView : public core::View {
    FOX_CLASS(GraphicsView, "GraphicsView", core::View)
public:
    engine::Ref<engine::Graphic> _graphic;

    engine::Graphic* Graphic() const { return _graphic.get(); }

    // The graphic on the same object, else the first one below it (inactive ones included).
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_graphic); }
};

// A graphic coloured by an item's rarity: a controller appends the rarity to the prefix to make the
// palette key.
class ItemRarityGraphicsView : public GraphicsView {
    FOX_CLASS(ItemRarityGraphicsView, "ItemRarityGraphicsView", GraphicsView)
public:
    std::string _PalletColorPrefix = "Rarity/";

    const std::string& PalletColorPrefix() const { return _PalletColorPrefix; }
};

}  // namespace fox::ui
