/*
 * Keeps a ready list of renderers and a pair of team colours for other code to read; it does no
 * colouring itself. OnValidate builds the list from the object's hierarchy, and RemapReferences
 * redirects the entries when the object is copied.
 */
#pragma once

#include <vector>

#include "battle/common/ui/HighlighterColors.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::battle {

// Geometry drawn in a team's colour: every renderer below the view and the ally and hostile colours.
class GeometryView final : public core::View {
    FOX_CLASS(GeometryView, "QM.UI.Markers.GeometryView", core::View)
public:
    std::vector<engine::Ref<engine::Renderer>> _Renderers;
    HighlighterColors _HighlighterColors;

    const std::vector<engine::Ref<engine::Renderer>>& Renderers() const { return _Renderers; }
    const HighlighterColors& GetHighlighterColors() const { return _HighlighterColors; }
    void OnValidate() override {
        // Cleared first, so validating again rebuilds the list instead of adding each renderer
        // twice.
        _Renderers.clear();
        for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            _Renderers.emplace_back(renderer);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        // Taken by reference, so the stored entries themselves are changed, not copies of them.
        for (auto& renderer : _Renderers) remap(renderer);
    }
};

}  // namespace fox::battle
