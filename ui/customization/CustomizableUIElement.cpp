/*
 * Applies a player's placement to an interface element and keeps it in the record held by Data.
 * Initialize has to come first, because scale and transparency are multipliers of the defaults it
 * captures. Edits write into the record and end in EndCustomize, which marks the element dirty and
 * tells the listener. Setup also keeps a private copy, to which Discard returns.
 */
#include "ui/customization/CustomizableUIElement.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace fox::ui {

// The defaults are captured on the first call alone; otherwise an already customised placement
// would become the default. Data is replaced on every call, so the caller then applies a layout
// with Setup or SetDefault.
void CustomizableUIElement::Initialize() {
    if (!_IsInitialized) {
        _IsInitialized = true;
        _DefaultPosition = transform()->position();
        _DefaultScale = transform()->localScale();
        _DefaultTransparency = _CanvasGroup ? _CanvasGroup->alpha() : 1.0f;
    }
    ResetData();
}

void CustomizableUIElement::ResetData() {
    auto data = std::make_shared<ElementData>();
    data->Position = {_DefaultPosition.x, _DefaultPosition.y};
    data->ScaleMultiplier = 1;
    data->TransparencyMultiplier = 1;
    Data.SetValue(std::move(data));
}

void CustomizableUIElement::Reset() {
    ResetData();
}

void CustomizableUIElement::SetDefault() {
    transform()->set_position(_DefaultPosition);
    transform()->set_localScale(_DefaultScale);
    SetAlpha(_DefaultTransparency);
    // In place and unannounced: the position the record holds stays.
    if (const auto& data = Data.Value()) {
        data->ScaleMultiplier = 1;
        data->TransparencyMultiplier = 1;
    }
    _IsDirty = false;
    // With no copy left, a later Discard comes back here.
    _SetupedData.reset();
}

void CustomizableUIElement::Setup(const std::shared_ptr<ElementData>& elementData) {
    // No record means the defaults.
    if (!elementData) return SetDefault();
    transform()->set_position({elementData->Position.x, elementData->Position.y, 0});
    transform()->set_localScale(_DefaultScale * elementData->ScaleMultiplier);
    SetAlpha(elementData->TransparencyMultiplier * _DefaultTransparency);
    // Data holds the caller's record itself and later edits write into it, so the state to return
    // to must be a separate copy.
    Data.SetValue(elementData);
    _IsDirty = false;
    _SetupedData = CopyOfElementData(*elementData);
}

void CustomizableUIElement::Discard() {
    if (_SetupedData)
        Setup(CopyOfElementData(*_SetupedData));
    else
        SetDefault();
    _IsDirty = false;
}

void CustomizableUIElement::CustomizeScale(float multiplier) {
    transform()->set_localScale(_DefaultScale * multiplier);
    // Written before MoveClamped, which reads the multiplier to work out the element's size.
    if (const auto& data = Data.Value()) data->ScaleMultiplier = multiplier;
    // A bigger element is pushed back inside the screen.
    const engine::Vector3 at = transform()->position();
    MoveClamped({at.x, at.y});
    EndCustomize();
}

void CustomizableUIElement::CustomizeTransparency(float multiplier) {
    SetAlpha(_DefaultTransparency * multiplier);
    if (const auto& data = Data.Value()) data->TransparencyMultiplier = multiplier;
    EndCustomize();
}

bool CustomizableUIElement::IsDisabledIn(std::int32_t index) const {
    return std::find(DisabledInMods.begin(), DisabledInMods.end(), index) != DisabledInMods.end();
}

// Treats the position as the element's centre. A rectangle 200 wide with default scale 1 and
// multiplier 1.5 has a half width of 150, so on a 1920 pixel screen x stays between 150 and 1770.
void CustomizableUIElement::MoveClamped(engine::Vector2 target) {
    const auto* rect = GetComponent<engine::RectTransform>();
    const float multiplier = Data.Value() ? Data.Value()->ScaleMultiplier : 1.0f;
    const float halfWidth = (rect ? rect->rect().width : 0.0f) * _DefaultScale.x * multiplier / 2;
    const float halfHeight = (rect ? rect->rect().height : 0.0f) * _DefaultScale.y * multiplier / 2;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    // An element wider than the screen keeps to its left (or lower) edge.
    const float x = std::max(halfWidth, std::min(target.x, width - halfWidth));
    const float y = std::max(halfHeight, std::min(target.y, height - halfHeight));
    transform()->set_position({x, y, 0});
    if (const auto& data = Data.Value()) data->Position = {x, y};
}

void CustomizableUIElement::SetAlpha(float alpha) {
    if (_CanvasGroup) _CanvasGroup->set_alpha(alpha);
}

// The listener receives the live record, or null if Data is empty, and must copy what it wants to
// keep.
void CustomizableUIElement::EndCustomize() {
    _IsDirty = true;
    if (OnEndCustomize) OnEndCustomize(Data.Value());
}

void CustomizableUIElement::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!IsInteractable) return;
    _StartPosition = eventData.position;
    const engine::Vector3 at = transform()->position();
    // Keeps the grabbed point under the pointer: an element at x 500 pressed at 480 has an offset
    // of 20, so a pointer at 600 puts it at 620.
    _Offset = engine::Vector2(at.x, at.y) - eventData.position;
    MoveClamped(eventData.position + _Offset);
}

void CustomizableUIElement::OnDrag(engine::PointerEventData& eventData) {
    if (!IsInteractable) return;
    MoveClamped(eventData.position + _Offset);
}

// The listener is told once, when the drag ends; the moves before it change the position and the
// record.
void CustomizableUIElement::OnEndDrag(engine::PointerEventData&) {
    if (!IsInteractable) return;
    const engine::Vector3 at = transform()->position();
    if (const auto& data = Data.Value()) data->Position = {at.x, at.y};
    EndCustomize();
}

void CustomizableUIElement::OnPointerClick(engine::PointerEventData&) {
    if (OnClick) OnClick(this);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::CustomizableUIElement)
