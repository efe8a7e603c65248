/*
 * Finds the panels below this object and, one by one, injects, records and initialises them.
 */
#include "ui/qm/UIManager.h"

#include "core/di/ContainerHolder.h"
#include "engine/scene/GameObject.h"

namespace fox::ui::qm {

void UIManager::Load() {
    // Set before the loop, so code run by a panel's Initialize already sees Loaded() as true.
    _Loaded = true;
    auto container = core::ContainerHolder::Container();
    for (IRegisteredPanel* panel : gameObject()->GetComponentsInChildren<IRegisteredPanel>(true)) {
        if (auto* object = dynamic_cast<rt::Object*>(panel); object && container)
            container->BuildUp(object->GetType(), *object);
        _RegisteredPanels.push_back(panel);
        if (auto* initializible = dynamic_cast<IInitializible*>(panel)) initializible->Initialize();
    }
}

}  // namespace fox::ui::qm

FOX_TYPE(fox::ui::qm::UIManager)
