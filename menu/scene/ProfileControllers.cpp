/*
 * Connects the menu's profile widgets and panels to the client's data and the signal buses. Each
 * controller finds its views or buttons when constructed, and signals then ask for updates that
 * redraw what is shown. Button clicks mostly turn into signals on the main bus; in the avatar
 * panel a click on an item moves a local selection, which reaches the client data and the account
 * service only on OK. A missing panel, view or button leaves that part unwired.
 */
#include "menu/scene/ProfileControllers.h"

#include <string>

#include "core/helpers/Utils.h"
#include "core/logging/ConsoleLog.h"
#include "core/settings/ReferenceContainer.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "menu/goals/ExperienceSignals.h"
#include "menu/scene/AccountInfoService.h"
#include "menu/scene/ProfileSignals.h"
#include "ui/input/BackClickSignal.h"
#include "ui/widgets/ButtonStatesController.h"

namespace fox::menu {

namespace {

std::shared_ptr<matchnet::ClientContextDataGroup> ProfileClientData(
    const std::shared_ptr<core::Context>& context) {
    // Null without a context, so the controllers test the result before each use.
    return context ? context->GetDataGroup<matchnet::ClientContextDataGroup>() : nullptr;
}

template <class TView>
TView* ProfilePanelView(core::Panel* panel) {
    return panel ? panel->GetView<TView>() : nullptr;
}

// A click of the button of the view's states controller fires the signal on the main bus.
template <class TSignal, class TView>
rt::ScopedSubscription FireOnProfileButton(TView* view, const std::shared_ptr<core::SignalBus>& bus) {
    ui::ButtonStatesController* states = view ? view->ButtonStatesController() : nullptr;
    engine::Button* button = states ? states->Button() : nullptr;
    // Any missing link, from the view to the bus, ends here with an empty subscription: the button
    // stays unwired and nothing is logged.
    if (!button || !bus) return {};
    // The handler holds the bus weakly, so a subscribed button does not keep it alive and a click
    // after its end does nothing.
    return button->onClick.Subscribe([weak = std::weak_ptr<core::SignalBus>(bus)] {
        if (auto shared = weak.lock()) shared->FireSignal(TSignal{});
    });
}

}  // namespace

// The context and signalBus parameters are moved into the base first, so the later initialisers
// and the body must use the members Context and SignalBus instead.
LevelUpPanelController::LevelUpPanelController(std::shared_ptr<core::Context> context,
                                               std::shared_ptr<core::SignalBus> signalBus,
                                               std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                                               core::Panel* levelUpPanel)
    : SignalListenerController(std::move(context), std::move(signalBus)),
      _ResourceLoader(std::move(resourceLoader)),
      _ClientData(ProfileClientData(Context)),
      _LevelUpView(ProfilePanelView<ui::LevelUpView>(levelUpPanel)) {
    // Takes the known level as a start, so an update before the first LevelUpSignal does not show
    // 0.
    if (_ClientData && _ClientData->ExperienceData) _Level = _ClientData->ExperienceData->Level;
    InnerSignalBus->Subscribe<LevelUpSignal>(
        [this](const LevelUpSignal& s) {
            // Stored before Update, because UpdateController writes _Level and not the signal's
            // value.
            _Level = s.Level;
            Update();
        },
        this);
    // The canvas outlives the menu: the click goes with the controller.
    if (engine::Button* ok = _LevelUpView ? _LevelUpView->OkButton.get() : nullptr)
        _ok = ok->onClick.Subscribe([weak = std::weak_ptr<core::SignalBus>(SignalBus)] {
            if (auto bus = weak.lock()) bus->FireSignal(ui::BackClickSignal{});
        });
}

void LevelUpPanelController::UpdateController() {
    if (engine::Text* text = _LevelUpView ? _LevelUpView->Level.get() : nullptr)
        text->set_text(std::to_string(_Level));
}

CurrentLevelController::CurrentLevelController(std::shared_ptr<core::Context> context,
                                               std::shared_ptr<core::SignalBus> signalBus, core::Panel* panel)
    : SignalListenerController(std::move(context), std::move(signalBus)),
      _ClientData(ProfileClientData(Context)) {
    // Without the user widget the three references stay empty, and UpdateController skips each of
    // them.
    if (auto* widget = ProfilePanelView<ui::UserWidgetView>(panel)) {
        _ProgressLine = engine::Ref<ui::SimpleProgressLine>(widget->GetView<ui::SimpleProgressLine>());
        _LevelText = engine::Ref<ui::LevelNumberView>(widget->GetView<ui::LevelNumberView>());
        _ExperienceText = engine::Ref<ui::ExperienceCountView>(widget->GetView<ui::ExperienceCountView>());
    }
    SubscribeUpdate<LevelUpSignal>();
    SubscribeUpdate<UpdateExpSignal>();
}

void CurrentLevelController::UpdateController() {
    const shared::protocol::ExperienceData* exp = _ClientData ? _ClientData->ExperienceData.get() : nullptr;
    if (!exp) return;
    // Progress counts from the start of the current level. With 100 for the previous level, 300
    // for the next and 150 now, the span is 200 and the progress 50 / 200 = 0.25. A span of zero
    // or less gives a full line instead of a division by zero.
    const std::int32_t span = exp->NextLevelExperience - exp->PreviousLevelExperience;
    const float progress = span > 0 ? static_cast<float>(exp->Experience - exp->PreviousLevelExperience) /
                                          static_cast<float>(span)
                                    : 1.0f;
    if (_ProgressLine) _ProgressLine->set_Progress({progress, kProgressSeconds});
    if (_LevelText) _LevelText->set_Text("Level " + std::to_string(exp->Level));
    // The text shows total experience, not the part within the level: in the example above it
    // pairs 150 with 300 while the line stands at a quarter.
    if (_ExperienceText)
        _ExperienceText->set_Text(core::Utils::FormatNumber(exp->Experience) + "/" +
                                  core::Utils::FormatNumber(exp->NextLevelExperience));
}

AvatarButtonController::AvatarButtonController(std::shared_ptr<core::Context> context,
                                               std::shared_ptr<core::SignalBus> signalBus, core::Panel* panel)
    : SignalListenerController(std::move(context), std::move(signalBus)) {
    _click = FireOnProfileButton<OpenAvatarPanelSignal>(ProfilePanelView<AvatarButtonView>(panel), SignalBus);
}

LeaguesButtonController::LeaguesButtonController(std::shared_ptr<core::Context> context,
                                                 std::shared_ptr<core::SignalBus> signalBus,
                                                 core::Panel* panel)
    : SignalListenerController(std::move(context), std::move(signalBus)) {
    _click = FireOnProfileButton<OpenLeaguesPanelSignal>(ProfilePanelView<ui::LeaguesButtonView>(panel),
                                                         SignalBus);
}

AvatarPanelController::AvatarPanelController(std::shared_ptr<core::Context> context,
                                             std::shared_ptr<core::SignalBus> signalBus,
                                             std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                                             const std::shared_ptr<AccountInfoService>& accountInfo,
                                             core::Panel* avatarPanel)
    : SignalListenerController(std::move(context), std::move(signalBus)),
      _ResourceLoader(std::move(resourceLoader)),
      _AccountInfoService(accountInfo),
      _ClientData(ProfileClientData(Context)),
      _AvatarSelectView(ProfilePanelView<AvatarSelectView>(avatarPanel)) {
    // Opening the panel asks for an update, which makes the items if needed and marks the stored
    // avatar again.
    SubscribeUpdate<OpenAvatarPanelSignal>();
    if (engine::Button* ok = _AvatarSelectView ? _AvatarSelectView->_OkButton.get() : nullptr)
        _clicks += ok->onClick.Subscribe([this] { Ok(); });
}

// Ends the clicks before destroying the items, as the handlers hold a plain this and point into
// _Items by index. Clearing the list also lets CreateItems build it anew.
void AvatarPanelController::Dispose() {
    _clicks.Reset();
    for (const auto& item : _Items)
        if (item) engine::Object::DestroyImmediate(item->gameObject());
    _Items.clear();
}

std::int32_t AvatarPanelController::CurrentAvatar() const {
    // Without avatar data the first avatar, index 0, counts as the current one.
    return _ClientData && _ClientData->AvatarsData ? _ClientData->AvatarsData->AvatarIndex : 0;
}

void AvatarPanelController::CreateItems() {
    // Items are made once. After a failed attempt the list is still empty, so the next update
    // tries again.
    if (!_Items.empty()) return;
    AvatarSelectView* view = _AvatarSelectView.get();
    AvatarSelectItemView* item = view ? view->_ItemTemplate.get() : nullptr;
    auto* ids = _ResourceLoader ? _ResourceLoader->LoadResource<core::IdsReference>(kAvatarsIdsPath)
                                : engine::Resources::Load<core::IdsReference>(kAvatarsIdsPath);
    if (!item || !ids) {
        core::ConsoleLog::LogError(std::string("AvatarPanelController: ") +
                                   (item ? "no avatars at Avatars/AvatarsIds" : "no avatar item template"));
        return;
    }
    engine::Transform* parent = view->_ItemsRoot ? view->_ItemsRoot.get() : view->transform();
    // A default-constructed data group, used here just to look up sprites by index.
    const matchnet::AvatarsData sprites;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(ids->Reference().size()); ++i) {
        AvatarSelectItemView* made = engine::Object::Instantiate(item, parent);
        if (made->_Image) made->_Image->set_sprite(sprites.GetAvatarSprite(i));
        // The index is captured by value. It is the item's place in _Items and also the avatar
        // index that Ok stores, so items must be added in order with none skipped.
        if (made->_SelectButton) _clicks += made->_SelectButton->onClick.Subscribe([this, i] { Select(i); });
        if (made->_SelectedLabel) made->_SelectedLabel->SetActive(false);
        // Switched on explicitly, so that copies show even when the template itself is kept
        // inactive.
        made->gameObject()->SetActive(true);
        _Items.emplace_back(made);
    }
}

void AvatarPanelController::UpdateController() {
    CreateItems();
    // Starts again from the stored avatar, so a selection that was not confirmed with OK is
    // dropped at the next update.
    _SelectedIndex = CurrentAvatar();
    for (std::size_t i = 0; i < _Items.size(); ++i)
        if (_Items[i] && _Items[i]->_SelectedLabel)
            _Items[i]->_SelectedLabel->SetActive(static_cast<std::int32_t>(i) == _SelectedIndex);
}

void AvatarPanelController::Select(std::int32_t index) {
    if (index == _SelectedIndex) return;
    const auto label = [this](std::int32_t at) -> engine::GameObject* {
        // The old index may have no item: it is -1 before the first update, and a stored avatar
        // may lie beyond the list. Such an index gives no label to switch.
        if (at < 0 || at >= static_cast<std::int32_t>(_Items.size()) || !_Items[at]) return nullptr;
        return _Items[at]->_SelectedLabel.get();
    };
    if (engine::GameObject* old = label(_SelectedIndex)) old->SetActive(false);
    // Changed between the two label switches: going from 2 to 5 hides the mark of item 2, then
    // shows that of item 5. Nothing is stored outside the controller yet.
    _SelectedIndex = index;
    if (engine::GameObject* now = label(index)) now->SetActive(true);
}

void AvatarPanelController::Ok() {
    if (_ClientData) {
        // The group may come without avatar data; it is created here so that the choice has a
        // place to go.
        if (!_ClientData->AvatarsData) _ClientData->AvatarsData = std::make_shared<matchnet::AvatarsData>();
        _ClientData->AvatarsData->AvatarIndex = _SelectedIndex;
    }
    // The local data is written first, then the account service is told if it still exists. The
    // panel goes back in either case.
    if (auto account = _AccountInfoService.lock()) account->SetAvatarId(_SelectedIndex);
    if (SignalBus) SignalBus->FireSignal(ui::BackClickSignal{});
}

}  // namespace fox::menu
