/*
 * Finds the field an InputView works with and lists the small view types for FOX_TYPE.
 */
#include "menu/scene/MenuSmallViews.h"

#include "engine/scene/GameObject.h"

namespace fox::menu {

void InputView::OnValidate() {
    engine::InputField* field = GetComponent<engine::InputField>();
    if (!field && gameObject()) field = gameObject()->GetComponentInChildren<engine::InputField>(true);
    // Assigned even when the search found nothing, so an earlier reference does not linger.
    _InputField = engine::Ref<engine::InputField>(field);
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::AppVersionView)
FOX_TYPE(fox::menu::AvailableSoonView)
FOX_TYPE(fox::menu::IcoFeedbackView)
FOX_TYPE(fox::menu::InputView)
FOX_TYPE(fox::menu::OnPointerClickEventProvider)
FOX_TYPE(fox::menu::UserNameInputView)
