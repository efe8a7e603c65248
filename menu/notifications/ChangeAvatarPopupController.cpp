/*
 * Fills a pop-up with one clickable cell per avatar id and tracks a single selected cell until the
 * notification is accepted. Created does its work once: it injects the services, builds the cells,
 * then subscribes to the accept signal. A click only moves the selection mark; accepting writes
 * the chosen index into the client data and then fires ChangeAvatarSignal, so its listeners find
 * the data already changed.
 */
#include "menu/notifications/ChangeAvatarPopupController.h"

#include <charconv>
#include <type_traits>
#include <utility>

#include "core/libraries/IconLibraries.h"
#include "core/logging/ConsoleLog.h"
#include "core/settings/ReferenceContainer.h"
#include "engine/resources/Resources.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu {

// Instantiate copies a component: one that cannot be copied would lose its parts.
static_assert(std::is_copy_constructible_v<AvatarWidget>, "made by copying its template");
static_assert(std::is_copy_constructible_v<ChangeAvatarPopupController>, "made by copying its template");

void AvatarWidget::SetAvatar(const std::string& id) {
    // The number after the first "_"; a malformed id in the designers' list shows as avatar 0.
    try {
        avatarIndex_ = matchnet::AvatarsData::GetAvatarIndexFromId(id);
    } catch (const std::invalid_argument&) {
        core::ConsoleLog::LogError("Not an avatar id: " + id);
        avatarIndex_ = 0;
    }
    if (engine::Image* image = _Avatar.get()) {
        const std::string path = core::IconLibraries::Instance().GetIcon(id, core::IconSizeType::Default);
        // An id without an icon path clears the sprite, so the cell does not keep the template's
        // picture.
        image->set_sprite(path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path));
    }
}

void AvatarWidget::SetActive(bool state) {
    if (engine::GameObject* label = _ActiveLabel.get()) label->SetActive(state);
}

void AvatarWidget::SetSelected(bool state) {
    if (engine::Image* label = _SelectedLabel.get()) label->gameObject()->SetActive(state);
}

void AvatarWidget::SubscribeAvatarClick(std::function<void()> action) {
    // The button lives on the cell's own object: the click goes with it.
    if (engine::Button* button = _Button.get()) button->onClick.Add(std::move(action));
}

void ChangeAvatarPopupController::Created() {
    // Awake and SetParameters both lead here, in either order; a second pass would add another set
    // of cells and another accept handler.
    if (created_) return;
    created_ = true;
    InjectFromGlobalContainer();
    LoadAvatars();
    if (_SignalBus)
        _SignalBus->Subscribe<ui::GlobalNotificationAcceptSignal>(
            [this](const ui::GlobalNotificationAcceptSignal&) { OnAccept(); }, this);
}

void ChangeAvatarPopupController::OnDestroy() {
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
}

void ChangeAvatarPopupController::LoadAvatars() {
    // Without avatar data the avatar in use counts as 0.
    const std::int32_t current = _ClientContextDataGroup && _ClientContextDataGroup->AvatarsData
                                     ? _ClientContextDataGroup->AvatarsData->AvatarIndex
                                     : 0;
    auto* ids = _ResourceLoaderService
                    ? _ResourceLoaderService->LoadResource<core::IdsReference>(kAvatarsIdsPath)
                    : engine::Resources::Load<core::IdsReference>(kAvatarsIdsPath);
    AvatarWidget* cell = _AvatarWidget.get();
    if (!ids || !cell) {
        core::ConsoleLog::LogError(std::string("No avatars to choose from: ") +
                                   (ids ? "no avatar cell" : kAvatarsIdsPath));
        return;
    }
    engine::Transform* parent = _Container ? _Container->transform() : transform();
    for (const std::string& id : ids->Reference()) {
        AvatarWidget* widget = engine::Object::Instantiate(cell, parent);
        widget->gameObject()->SetActive(true);
        widget->SetAvatar(id);
        widget->SetSelected(false);
        widget->SetActive(false);
        widget->SubscribeAvatarClick([this, widget] { Select(widget); });
        _AvailableAvatars.emplace_back(widget);
        // Compared by number, not by id: with 7 in use, the cell of "avatar_7" is marked, and so
        // is one of another id that yields 7.
        if (widget->AvatarIndex() == current) widget->SetActive(true);
    }
}

void ChangeAvatarPopupController::Select(AvatarWidget* widget) {
    // The old mark goes off before the new one goes on, so a second click on the same cell leaves
    // it selected.
    if (AvatarWidget* previous = _SelectedWidget.get()) previous->SetSelected(false);
    widget->SetSelected(true);
    _SelectedWidget = engine::Ref<AvatarWidget>(widget);
}

void ChangeAvatarPopupController::OnAccept() {
    AvatarWidget* selected = _SelectedWidget.get();
    // Accepting with no cell selected changes no data and fires nothing.
    if (!selected) return;
    const std::int32_t index = selected->AvatarIndex();
    // A new object replaces the old one instead of being edited in place: a holder of the previous
    // pointer keeps the previous index.
    if (_ClientContextDataGroup)
        _ClientContextDataGroup->AvatarsData = std::make_shared<matchnet::AvatarsData>(index);
    if (_SignalBus) _SignalBus->FireSignal(ChangeAvatarSignal{index});
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::AvatarWidget)
FOX_TYPE(fox::menu::ChangeAvatarPopupController)
FOX_TYPE(fox::menu::ChangeAvatarSignal)
