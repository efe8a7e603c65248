/*
 * Raises one interface element above others by giving it its own sorted canvas, and undoes this by
 * removing the components.
 */
#include "menu/tutorial/TutorialExtensions.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace fox::menu::tutorial {

void TutorialExtensions::HighlightUIElement(engine::GameObject& object, bool highlight, bool enableControl,
                                            int sortingOrder) {
    if (highlight) {
        auto* canvas = object.GetComponent<engine::Canvas>();
        // An existing canvas is reused, but the undo below removes it all the same.
        if (!canvas) canvas = object.AddComponent<engine::Canvas>();
        canvas->set_overrideSorting(true);
        canvas->set_sortingOrder(sortingOrder);
        // The raycaster works on the object's canvas, so it is added after the canvas and
        // destroyed before it.
        if (enableControl && !object.GetComponent<engine::GraphicRaycaster>())
            object.AddComponent<engine::GraphicRaycaster>();
        return;
    }
    // At once: a hint shown in the same frame highlights afresh.
    if (auto* raycaster = object.GetComponent<engine::GraphicRaycaster>())
        engine::Object::DestroyImmediate(raycaster);
    if (auto* canvas = object.GetComponent<engine::Canvas>()) engine::Object::DestroyImmediate(canvas);
}

}  // namespace fox::menu::tutorial
