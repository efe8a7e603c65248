#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace fox::core {

class CanvasGroupFader;

// How the screen manager makes a canvas when it is given no template.
struct CanvasSetup {
    engine::RenderMode RenderMode = engine::RenderMode::ScreenSpaceOverlay;
    bool PixelPerfect = false;
    int SortOrder = 100;
    // Kept for the templates' sake; the headless canvas draws on no display and no shader.
    int TargetDisplay = 0;
    int AdditionalCanvasShaderChannels = 0;
    engine::CanvasScaler::ScaleMode ScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    engine::Vector2 ReferenceResolution{1920, 1080};
    engine::CanvasScaler::ScreenMatchMode ScreenMatchMode =
        engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    float MatchWidthOrHeight = 1.0f;
    float ReferencePixelsPerUnit = 100.0f;
    bool IgnoreReversedGraphics = true;
    // Ray caster blocking: none.
    int BlockingObjects = 0;
};

// The dimming layer between the main canvas and the pop-up canvas.
struct PopUpBackgroundSetup {
    engine::Color Color{0, 0, 0, 0.8f};
};

class CanvasBuilder {
public:
    // A new root object "CorvidLib.Canvas" with a canvas, a canvas scaler and a graphic ray caster.
    static engine::Canvas* CreateCanvas(const CanvasSetup& setup);
};

class PopUpBackgroundBuilder {
public:
    // A new object "CorvidLib.PopUpBackground": an image of the colour, a canvas group and its
    // fader, stretched over its parent.
    static CanvasGroupFader* MakePopUpBackground(const PopUpBackgroundSetup& setup);
};

}  // namespace fox::core
