#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "ui/palette/PalleteColor.h"

namespace fox::ui {

// Tints a graphic with a palette colour, optionally with an alpha of its own (in percent).
class GraphicColor : public engine::MonoBehaviour {
    FOX_CLASS(GraphicColor, "GraphicColor", engine::MonoBehaviour)
public:
    std::shared_ptr<PalleteColor> Color;
    bool OverrideAlpha = false;
    std::int32_t Alpha = 100;
    engine::Ref<engine::Graphic> _Image;

    void Refresh();

    void Awake() override;
    // The editor's validation: with a palette colour set, read it again and refresh.
    void OnValidate();

private:
    void TakeGraphic();
};

}  // namespace fox::ui
