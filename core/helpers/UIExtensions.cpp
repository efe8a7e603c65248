/*
 * Counts how many corners of a rectangle lie on the screen and answers both questions from that
 * count.
 */
#include "core/helpers/UIExtensions.h"

#include <array>

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace fox::core {

namespace {

// Shared by every call (main thread only), so the checks allocate nothing.
std::array<engine::Vector3, 4> _ObjectCornersBuffer;

// The upper limits are exclusive: on a screen 1920 wide, x = 1919.5 is on it and x = 1920 is off.
bool OnScreen(const engine::Vector3& p) {
    return p.x >= 0 && p.x < static_cast<float>(engine::Screen::width()) && p.y >= 0 &&
           p.y < static_cast<float>(engine::Screen::height());
}

int CornersOnScreen(const engine::RectTransform* rectangle) {
    // A count of -1 fails both callers' tests, so a null or inactive rectangle is neither visible
    // nor on screen.
    if (!rectangle || !rectangle->gameObject()->activeInHierarchy()) return -1;
    rectangle->GetWorldCorners(_ObjectCornersBuffer);
    int n = 0;
    for (const engine::Vector3& c : _ObjectCornersBuffer) n += OnScreen(c) ? 1 : 0;
    return n;
}

}  // namespace

bool UIExtensions::IsVisible(const engine::RectTransform* rectangle) {
    return CornersOnScreen(rectangle) > 0;
}

bool UIExtensions::IsOnScreen(const engine::RectTransform* rectangle) {
    return CornersOnScreen(rectangle) == 4;
}

}  // namespace fox::core
