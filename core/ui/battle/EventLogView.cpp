/*
 * Fills one event line and lays its parts out leftwards from x 0, using the measured width of what
 * stands to the right. AssociateData therefore depends on its order: the victim's text gives the
 * icon's place, and the icon's place and width give the author's.
 */
#include "core/ui/battle/EventLogView.h"

#include "engine/scene/GameObject.h"

namespace fox::core {

namespace {

// Sets y and z to 0 as well, so a part keeps no offset of its own; a missing part is skipped.
void PlaceLogPart(engine::RectTransform* rect, float x) {
    if (rect) rect->transform()->set_localPosition(engine::Vector3(x, 0, 0));
}

// The name's width, given to the panel behind it.
float WriteLogName(engine::Text* text, engine::RectTransform* panel, const std::string& name,
                   const engine::Color& color) {
    if (!text) return 0.0f;
    text->set_text(name);
    text->set_color(color);
    // Measured after the text is set, as the width depends on it.
    const float width = text->preferredWidth();
    if (panel) panel->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    return width;
}

}  // namespace

void EventLogView::AssociateData(const EventItemData& data) {
    const float victim =
        WriteLogName(_VictimNameView.get(), _VictimNamePanelView.get(), data.VictimString, data.VictimColor);
    PlaceLogPart(_VictimNamePanelView.get(), 0.0f);
    PlaceLogPart(_IconAndAnglesView.get(), -victim);
    WriteLogName(_AuthorNameView.get(), _KillerNamePanelView.get(), data.AuthorString, data.AuthorColor);
    // With a victim name 80 wide and an icon 40 wide, the icon stands at -80 and the author's
    // panel at -80 - 40 = -120.
    const float iconX = _IconAndAnglesView ? _IconAndAnglesView->transform()->localPosition().x : 0.0f;
    const float iconWidth = _IconAndAnglesView ? _IconAndAnglesView->rect().width : 0.0f;
    PlaceLogPart(_KillerNamePanelView.get(), iconX - iconWidth);
    if (data.EventSprite && _EventImage) _EventImage->set_sprite(data.EventSprite.get());
}

void EventLogView::OnValidate() {
    Validate();
    if (!RectTransform)
        RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

void EventLogView::RemapReferences(const engine::ObjectRemap& remap) {
    ViewsContainer::RemapReferences(remap);
    remap(_EventImage);
    remap(_AuthorNameView);
    remap(_VictimNameView);
    remap(_KillerNamePanelView);
    remap(_VictimNamePanelView);
    remap(_IconAndAnglesView);
    remap(_AuthorAngleView);
    remap(_VictimAngleView);
    remap(RectTransform);
}

}  // namespace fox::core

FOX_TYPE(fox::core::EventLogView)
