/*
 * Fades a tab page's canvas group through DampedFade and keeps its object active only while the
 * alpha is not zero. SetSelected prepares the page on demand, so it may be called before Start.
 */
#include "ui/tabs/TabContent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace fox::ui {

void TabContentCrossFade::InitializeContent() {
    if (_Initialized) return;
    _Initialized = true;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->set_anchoredPosition({0, 0});
    _CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void TabContentCrossFade::SetSelected(bool selected, bool immediate) {
    Selected = selected;
    InitializeContent();
    // The fade needs its object running; a fade to 0 switches it off again at the end.
    if (!immediate) gameObject()->SetActive(true);
    _Fade.FadeTo(*this, selected ? 1.0f : 0.0f, immediate, Damping, AlphaSigma,
                 [this](float a) { Apply(a); });
}

void TabContentCrossFade::Apply(float alpha) {
    if (!_CanvasGroup) return;
    engine::GameObject* go = _CanvasGroup->gameObject();
    // The exact comparison with 0 is enough, as a fade ends by applying the target itself; until
    // then the object must stay active for its routine to run.
    if (go->activeSelf() != (alpha != 0.0f)) go->SetActive(alpha != 0.0f);
    _CanvasGroup->set_alpha(alpha);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::TabContent)
FOX_TYPE(fox::ui::TabContentCrossFade)
