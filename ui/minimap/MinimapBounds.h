#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::ui {

// The square of the world the minimap covers: `MinimapBoundsSize` is half its side, centred on this
// object. It stands in the global container while it lives.
class MinimapBounds final : public engine::MonoBehaviour {
    FOX_CLASS(MinimapBounds, "QM.Gameplay.MinimapBounds", engine::MonoBehaviour)
public:
    float MinimapBoundsSize = 0;

    void Awake() override;
    void OnDestroy() override;
};

// The half-sides of the playable, art and terrain squares of a map, centred on this object; in the
// global container while it lives.
class MapBounds final : public engine::MonoBehaviour {
    FOX_CLASS(MapBounds, "QM.Gameplay.MapBounds", engine::MonoBehaviour)
public:
    float GameBoundsSize = 0;
    float ArtworkBoundsSize = 0;
    float TerrainBoundsSize = 0;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace fox::ui
