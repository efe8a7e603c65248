/*
 * Writes a participant's data into the widget and switches between its filled and empty looks,
 * skipping parts that aren't assigned.
 */
#include "ui/matchmaking/UnitMMWidgetView.h"

namespace fox::ui {

void UnitMMWidgetView::SetActiveFilled(bool status) {
    if (_Filled) _Filled->SetActive(status);
    if (_Empty) _Empty->SetActive(!status);
}

// FillWidget passes the rating as exp. A null head is still set, so a reused widget doesn't keep
// the previous icon.
void UnitMMWidgetView::SetData(const std::string& nickname, std::int32_t exp, std::int32_t level,
                               engine::Sprite* head) {
    if (_NicknameText) _NicknameText->set_text(nickname);
    if (_ExpText) _ExpText->set_text(std::to_string(exp));
    if (_LevelText) _LevelText->set_text(std::to_string(level));
    if (_HeadImage) _HeadImage->set_sprite(head);
}

// The base class remaps its own references first.
void UnitMMWidgetView::RemapReferences(const engine::ObjectRemap& remap) {
    core::ViewsContainer::RemapReferences(remap);
    remap(_Filled);
    remap(_Empty);
    remap(_NicknameText);
    remap(_ExpText);
    remap(_LevelText);
    remap(_Background);
    remap(_HeadImage);
}

void UnitMMWidgetView::SetWidgetAsUser() {
    if (_Background) _Background->set_color(PalleteColor::ToColor(_UserColor));
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UnitMMWidgetView)
