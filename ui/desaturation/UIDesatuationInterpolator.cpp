/*
 * Passes an interpolator's fraction on to a greying object that exists from initialisation to
 * destruction. The forwarding calls check both play mode and that object, so before initialisation
 * or after destruction they do nothing.
 */
#include "ui/desaturation/UIDesatuationInterpolator.h"

#include "engine/app/Application.h"

namespace fox::ui {

namespace {

bool DesaturationPlays() {
    return engine::Application::Current().isPlaying();
}

}  // namespace

void UIDesatuationInterpolator::Start() {
    SetFraction(GetFraction());
}

void UIDesatuationInterpolator::OnDestroy() {
    _DesaturatableObject.reset();
}

void UIDesatuationInterpolator::OnInitialize() {
    if (!DesaturationPlays()) return;
    // The constructor runs Rebuild, so the branch is already drawing with its copies when this
    // returns, before a fraction has arrived.
    _DesaturatableObject =
        std::make_unique<UIDesaturatableObject>(gameObject(), MaterialSubstituteSettings.get());
}

void UIDesatuationInterpolator::OnSetInterpolationFraction(float fraction) {
    if (DesaturationPlays() && _DesaturatableObject) _DesaturatableObject->SetDesaturationValue(fraction);
}

void UIDesatuationInterpolator::RebuildDesaturation() {
    if (DesaturationPlays() && _DesaturatableObject) _DesaturatableObject->Rebuild();
}

void UIDesatuationInterpolator::ResetDesaturation() {
    if (DesaturationPlays() && _DesaturatableObject) _DesaturatableObject->Reset();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UIDesatuationInterpolator)
