/*
 * Builds the menu's UI trees in code and binds them to resource paths, so each prefab is a
 * function that fills a root GameObject. RegisterMenuPrefabs is the entry point, and the largest
 * builder, BuildMenuCanvas, adds panels to one PanelsContainer and passes them to helpers that
 * hang views on child objects. Small templates shared by the builders create a view, list it in
 * its container and give it a text or a picture. Data flows one way, from parent to child, but
 * later helpers fetch panels back from the container by type, so a panel must be added before a
 * helper asks for it. Components that a view refers to are attached before its OnValidate or
 * Validate call.
 */
#include "content/prefabs/MenuPrefabs.h"

#include <cstdint>
#include <string>
#include <vector>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/match-flow/timers/TimerViews.h"
#include "battle/rewards/RewardViews.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/PrefabParts.h"
#include "content/prefabs/RewardPrefabs.h"
#include "content/prefabs/SettingsPrefabs.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "core/ui/PanelsContainer.h"
#include "core/ui/StateView.h"
#include "core/ui/StatesContainer.h"
#include "core/ui/ViewCountShadedView.h"
#include "core/ui/ViewCountView.h"
#include "engine/app/Application.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/arsenal/controllers/CharStatsViews.h"
#include "menu/arsenal/screen/ArsenalViews.h"
#include "menu/arsenal/screen/SlotGroupDatasList.h"
#include "menu/cases/BattleCaseViews.h"
#include "menu/goals/ContractViewParts.h"
#include "menu/goals/LeaguesViews.h"
#include "menu/modes/GameModeViews.h"
#include "menu/rewards/RewardViews.h"
#include "menu/scene/MenuSmallViews.h"
#include "menu/scene/ProfileViews.h"
#include "menu/shop/LobbyOffers.h"
#include "menu/shop/OfferPanelParts.h"
#include "menu/shop/OfferPanelProcessors.h"
#include "menu/shop/OfferViews.h"
#include "menu/shop/ShopViews.h"
#include "menu/shop/SplashScreenService.h"
#include "ui/buttons/ButtonSmallViews.h"
#include "ui/buttons/ButtonWidgets.h"
#include "ui/interpolators/UICountInterpolator.h"
#include "ui/interpolators/UIDampingInterpolatorDriver.h"
#include "ui/interpolators/UIInterpolatorGroup.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/signals/ButtonView.h"
#include "ui/signals/CaseSignalSources.h"
#include "ui/signals/ClickSignalSources.h"
#include "ui/tabs/ScrollTabGroup.h"
#include "ui/tabs/TabContainerView.h"
#include "ui/tabs/TabContent.h"
#include "ui/tabs/TabSwitch.h"
#include "ui/views/AvatarImageView.h"
#include "ui/views/BattleKeysTimerView.h"
#include "ui/views/DropdownView.h"
#include "ui/views/ExperienceCountView.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/ShadowTextView.h"
#include "ui/views/SkillViews.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/views/UserNameView.h"
#include "ui/views/UserWidgetView.h"
#include "ui/views/WaitingForIconRenderCanvasGroupView.h"
#include "ui/views/WatchAdsViews.h"
#include "ui/views/WidgetViews.h"
#include "ui/views/progress/CircleProgress.h"
#include "ui/views/progress/DeltaProgressLine.h"
#include "ui/views/progress/SimpleProgressLine.h"
#include "ui/widgets/ItemSlotWidget.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::content {

namespace {

using prefabs::AddPanel;
using prefabs::Child;

// A view on a child of its container's object, listed in the container.
template <class V, class C>
V* MenuView(C& container, const std::string& name) {
    // The view lands in two places: on the child object in the hierarchy and in the container's
    // list of views. A plain Child call does only the first, so builders that attach a view with
    // AddComponent call AddView themselves. The result keeps the exact type V, which lets callers
    // set fields of the derived view directly.
    auto* view = Child<V>(*container.gameObject(), name);
    container.AddView(view);
    return view;
}

// Puts an engine Text on the view's own object, links it to _Text and hands the view back so that
// calls can be nested around MenuView. Call it once per view, as every call adds another Text. The
// result is typed as the base StandardTextView, so a caller that needs the derived type must keep
// its own pointer, as BuildSlotRow does with levelText.
ui::StandardTextView* WithText(ui::StandardTextView* view) {
    view->_Text = engine::Ref<engine::Text>(view->gameObject()->AddComponent<engine::Text>());
    return view;
}

// Nests two views for one stat: TPart marks which stat it is and the CharStatView inside it holds
// the texts. CharStat<menu::CharStatHealthView>(stats, "Health") gives Health, then CharStatView,
// then the siblings Value and Zeros. The two texts are held by reference only and aren't listed as
// views.
template <class TPart>
void CharStat(menu::CharStatsView& stats, const std::string& name) {
    auto* part = MenuView<TPart>(stats, name);
    auto* stat = MenuView<menu::CharStatView>(*part, "CharStatView");
    stat->_ValueText = engine::Ref<engine::Text>(Child<engine::Text>(*stat->gameObject(), "Value"));
    stat->_ZeroText = engine::Ref<engine::Text>(Child<engine::Text>(*stat->gameObject(), "Zeros"));
}

// A card with its frames, name, equipped mark and button under its wrapper; the arsenal panel's nodes
// and the scroll lists' cards are such cards.
void BuildArsenalCard(engine::GameObject& root) {
    // This function serves both as a registered prefab builder and as a helper for child objects
    // of the arsenal panel, so a RectTransform already on the object is reused and one is added
    // only if there is none.
    auto* rect = root.GetComponent<engine::RectTransform>();
    if (!rect) rect = root.AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(engine::Vector2(240, 120));
    root.AddComponent<engine::Canvas>();
    auto* card = root.AddComponent<ui::ItemWidgetView>();
    engine::GameObject* wrapper = Child(root, "Wrapper");
    // The wrapper is assigned before BuildItemCardContent receives the card, the same order as in
    // BuildOfferItemCard. The frames, the equipped mark and the badge below are children of this
    // wrapper too, not of the root.
    card->Wrapper = engine::Ref<engine::GameObject>(wrapper);
    // The reward screen's card parts (name, count, rarity, rating, label, level, icon, selection frame,
    // button), then the arsenal's own.
    BuildItemCardContent(*card);
    // Both frames get a CanvasGroup, but each gets its own view class, chosen by name. The name is
    // wrapped in std::string because comparing two const char pointers with == would compare
    // addresses instead of letters.
    for (const char* frame : {"DeleteFrame", "Locked"}) {
        engine::GameObject* object = Child(*wrapper, frame);
        object->AddComponent<engine::CanvasGroup>();
        if (std::string(frame) == "DeleteFrame") object->AddComponent<ui::DeleteFrameView>();
        if (std::string(frame) == "Locked") object->AddComponent<ui::LockedItemView>();
    }
    Child<ui::ItemIsEquippedImageView>(*wrapper, "Equipped");
    card->Badge = engine::Ref<ui::DefaultBadgeNotificationWidget>(
        Child<ui::DefaultBadgeNotificationWidget>(*wrapper, "Badge"));
    // Both calls come last, when the wrapper, the card's parts, the frames and the badge are all
    // in place. A part added below them would be unknown to whatever they collect.
    card->OnValidate();
    card->Validate();
}

// The equipped items' nodes of the arsenal panel, by the group part each kind shows.
void BuildEquippedNodes(ui::ArsenalPanel& arsenal) {
    // Each kind names the node and is also its ItemType: "Primary" gives an object called "Node
    // Primary" whose NodeSetupView holds "Primary". Changing a string here therefore changes the
    // item kind that the node stands for, not just a label.
    for (const char* kind : {"Primary", "Secondary", "Melee", "Grenade", "Heal", "Stim"}) {
        engine::GameObject* object = Child(*arsenal.gameObject(), std::string("Node ") + kind);
        BuildArsenalCard(*object);
        object->AddComponent<ui::NodeSetupView>()->ItemType = kind;
        // BuildArsenalCard returns nothing, so the card it put on the object is fetched again by
        // type. This works only after the build call above, and it lists the node's card in the
        // arsenal panel.
        arsenal.AddView(object->GetComponent<ui::ItemWidgetView>());
    }
}

// Adds the arsenal panel to the container and fills it: the items' host, the six equipped nodes,
// then a CharStats container. The level and the three stats are listed in CharStats and not in the
// panel itself, so a search of the panel's own list has to go through CharStats to reach them.
void BuildArsenalPanel(engine::GameObject& root, core::PanelsContainer& container) {
    auto* arsenal = AddPanel<ui::ArsenalPanel>(root, container);
    MenuView<battle::equipment::EquipmentItemsHostView>(*arsenal, "EquipmentItemsHost");
    BuildEquippedNodes(*arsenal);
    auto* stats = MenuView<menu::CharStatsView>(*arsenal, "CharStats");
    auto* level = MenuView<menu::CharStatLevelView>(*stats, "Level");
    WithText(MenuView<ui::ItemLevelTextView>(*level, "LevelText"));
    auto* circle = MenuView<ui::CircleProgress>(*level, "Circle");
    // The circle's Image is on the object before OnValidate runs. The same order, component first
    // and OnValidate second, recurs for the pictures, canvas groups and buttons in the rest of the
    // builders and should be kept when adding new ones.
    circle->gameObject()->AddComponent<engine::Image>();
    circle->OnValidate();
    CharStat<menu::CharStatTotalPowerView>(*stats, "TotalPower");
    CharStat<menu::CharStatHealthView>(*stats, "Health");
    CharStat<menu::CharStatArmorView>(*stats, "Armor");
}

// The wallet of the shared panel: armour upgrade, weapon upgrade, soft and hard currency, in that
// order, each a picture over a count on its zeros.
void BuildWalletWidget(ui::SharedPanel& shared) {
    auto* wallet = MenuView<ui::WalletWidgetView>(shared, "WalletWidget");
    // Every currency has the same shape, so the position in this list is the only thing that tells
    // the four widgets apart besides their object names. Each count holds two texts, Zeros and
    // Value, linked by hand because ZeroBackgroundTextView has two text fields and WithText fills
    // just _Text.
    for (const char* name : {"ArmorUpgrade", "WeaponUpgrade", "Soft", "Hard"}) {
        auto* currency = MenuView<ui::CurrencyWidgetView>(*wallet, name);
        auto* image = MenuView<ui::CurrencyImageView>(*currency, "Icon");
        image->gameObject()->AddComponent<engine::Image>();
        image->OnValidate();
        auto* count = MenuView<menu::ZeroBackgroundTextView>(*currency, "Count");
        count->_ZeroText = engine::Ref<engine::Text>(Child<engine::Text>(*count->gameObject(), "Zeros"));
        count->_MainText = engine::Ref<engine::Text>(Child<engine::Text>(*count->gameObject(), "Value"));
    }
}

// The profile's nickname input and the lobby's overlay for what comes soon.
void BuildMenuSmallViews(core::PanelsContainer& container) {
    // Needs ProfilePanel and LobbyPanel to be in the container already, since both lookups are
    // dereferenced at once. BuildMenuCanvas calls this near its end for that reason.
    auto* profile = container.GetView<ui::ProfilePanel>();
    auto* name = MenuView<menu::UserNameInputView>(*profile, "UserNameInput");
    auto* field = Child<engine::InputField>(*name->gameObject(), "Field");
    // The input field gets its text component first, because the name view below takes its _Text
    // from field->textComponent(). Both then refer to the same Text object, so what is typed in
    // the field is what the view reads.
    field->set_textComponent(Child<engine::Text>(*field->gameObject(), "Text"));
    name->OnValidate();
    name->_Text = engine::Ref<engine::Text>(field->textComponent());
    auto* soon = MenuView<menu::AvailableSoonView>(*container.GetView<ui::LobbyPanel>(), "AvailableSoon");
    soon->gameObject()->AddComponent<engine::CanvasGroup>();
    soon->OnValidate();
}

// The contracts panel: its background, six contract cards (today's list holds two of each of three
// rarities) and three slot cards; and the lobby's widget of each slot.
void BuildContractViews(core::PanelsContainer& container) {
    // Needs ContractsPanel and LobbyPanel in the container. Cards, slots and widgets come from
    // menu helpers that return the finished view, and this function only decides the parent object
    // and the panel that lists it.
    auto* panel = container.GetView<ui::ContractsPanel>();
    auto* background = MenuView<ui::ButtonView>(*panel, "Background");
    background->Button =
        engine::Ref<engine::Button>(background->gameObject()->AddComponent<engine::Button>());
    // The cards by themselves, so that a done one moves after the others.
    engine::GameObject* cards = Child(*panel->gameObject(), "Contracts");
    // The parent and the list differ here: the cards Contract0 to Contract5 are children of the
    // Contracts object, while the panel holds them in its list of views. The slot cards below are
    // direct children of the panel, so reordering the siblings under Contracts leaves them alone.
    for (int i = 0; i < 6; ++i) panel->AddView(menu::AddContractCard(*cards, "Contract" + std::to_string(i)));
    for (int i = 0; i < 3; ++i)
        panel->AddView(menu::AddContractSlotCard(*panel->gameObject(), "Slot" + std::to_string(i)));
    auto* lobby = container.GetView<ui::LobbyPanel>();
    // The lobby widgets are numbered like the slot cards, so index 1 gives Slot1 on the contracts
    // panel and ContractWidget1 in the lobby. Change both loop bounds together to keep one widget
    // per slot.
    for (int i = 0; i < 3; ++i)
        lobby->AddView(menu::AddContractWidget(*lobby->gameObject(), "ContractWidget" + std::to_string(i)));
}

// The lobby's user widget (avatar button, level, experience and its line), nickname and keys
// storage; the leagues button, the level-up notice, the leagues list and the profile's avatar.
void BuildLobbyProfile(core::PanelsContainer& container) {
    // Five panels must already be in the container: LobbyPanel, LeaguesButtonPanel, LevelUpPanel,
    // LeaguesPanel and ProfilePanel. Each lookup is dereferenced without a check, so this helper
    // belongs after the last AddPanel call in BuildMenuCanvas.
    auto* lobby = container.GetView<ui::LobbyPanel>();
    auto* widget = MenuView<ui::UserWidgetView>(*lobby, "UserWidget");
    auto* avatar = MenuView<ui::AvatarImageView>(*widget, "Avatar");
    avatar->gameObject()->AddComponent<engine::Image>();
    avatar->OnValidate();
    // The Button shares the avatar's object with the picture, and it is attached before the click
    // source is validated on that same object. The whole avatar picture is thus the clickable
    // area.
    avatar->gameObject()->AddComponent<engine::Button>();
    avatar->gameObject()->AddComponent<ui::AvatarClickSignalSource>()->OnValidate();
    WithText(MenuView<ui::LevelNumberView>(*widget, "Level"));
    WithText(MenuView<ui::ExperienceCountView>(*widget, "Experience"));
    auto* line = MenuView<ui::SimpleProgressLine>(*widget, "ExperienceLine");
    line->_Image = engine::Ref<engine::Graphic>(line->gameObject()->AddComponent<engine::Image>());
    WithText(MenuView<ui::UserNameView>(*lobby, "UserName"));
    auto* keys = MenuView<ui::MenuKeysView>(*lobby, "Keys");
    // MenuKeysView holds three separate texts for the amount, the limit and the timer, each on its
    // own child. The KeysTimer and KeysCounter views that follow are siblings of it in the lobby,
    // with their own objects, and share none of these texts.
    keys->_KeysStorageAmount = engine::Ref<engine::Text>(Child<engine::Text>(*keys->gameObject(), "Amount"));
    keys->_KeysStorageLimit = engine::Ref<engine::Text>(Child<engine::Text>(*keys->gameObject(), "Limit"));
    keys->_Timer = engine::Ref<engine::Text>(Child<engine::Text>(*keys->gameObject(), "Timer"));
    auto* timer = MenuView<ui::BattleKeysTimerView>(*lobby, "KeysTimer");
    timer->gameObject()->AddComponent<engine::CanvasGroup>();
    timer->OnValidate();
    auto* counter = MenuView<battle::rewards::KeysStorageAnimView>(*lobby, "KeysCounter");
    counter->_AmountText = engine::Ref<engine::Text>(counter->gameObject()->AddComponent<engine::Text>());

    auto* leaguesButton =
        MenuView<ui::LeaguesButtonView>(*container.GetView<ui::LeaguesButtonPanel>(), "Leagues");
    leaguesButton->gameObject()->AddComponent<engine::Button>();

    auto* levelUp = MenuView<ui::LevelUpView>(*container.GetView<ui::LevelUpPanel>(), "LevelUp");
    levelUp->Level = engine::Ref<engine::Text>(Child<engine::Text>(*levelUp->gameObject(), "Level"));
    levelUp->OkButton = engine::Ref<engine::Button>(Child<engine::Button>(*levelUp->gameObject(), "Ok"));

    auto* leagues = MenuView<menu::LeaguesView>(*container.GetView<ui::LeaguesPanel>(), "Leagues");
    leagues->PlayerScoresText =
        engine::Ref<engine::Text>(Child<engine::Text>(*leagues->gameObject(), "Scores"));
    leagues->ItemsRoot = engine::Ref<engine::Transform>(Child(*leagues->gameObject(), "Items")->transform());
    engine::GameObject* row = Child(*leagues->gameObject(), "ItemTemplate");
    // The template row is switched off so that it never shows as an entry of its own. It sits
    // beside the Items object and not under it, which leaves ItemsRoot without children until rows
    // are added there.
    row->SetActive(false);
    auto* item = row->AddComponent<menu::LeaguesItemView>();
    item->_Image = engine::Ref<engine::Image>(Child<engine::Image>(*row, "Image"));
    item->_NameText = engine::Ref<engine::Text>(Child<engine::Text>(*row, "Name"));
    item->_LevelText = engine::Ref<engine::Text>(Child<engine::Text>(*row, "Level"));
    item->_ScoresText = engine::Ref<engine::Text>(Child<engine::Text>(*row, "Scores"));
    item->_Checkmark = engine::Ref<engine::GameObject>(Child(*row, "Checkmark"));
    // LeaguesView refers to the template through its item view, whose image, texts and checkmark
    // were linked just above. A new field of a row has to be linked before copies are made, and
    // its child belongs under this row.
    leagues->ItemTemplate = engine::Ref<menu::LeaguesItemView>(item);

    auto* profile = container.GetView<ui::ProfilePanel>();
    auto* profileAvatar = MenuView<ui::AvatarImageView>(*profile, "Avatar");
    profileAvatar->gameObject()->AddComponent<engine::Image>();
    profileAvatar->OnValidate();
    auto* change = MenuView<ui::ButtonView>(*profile, "ChangeAvatar");
    change->Button = engine::Ref<engine::Button>(change->gameObject()->AddComponent<engine::Button>());
    // PlayerIDView keeps its text and copy button on two children, in contrast to the ChangeAvatar
    // view, whose button is on the view's own object.
    auto* id = MenuView<menu::PlayerIDView>(*profile, "PlayerID");
    id->TextID = engine::Ref<engine::Text>(Child<engine::Text>(*id->gameObject(), "Text"));
    id->CopyIDButton = engine::Ref<engine::Button>(Child<engine::Button>(*id->gameObject(), "Copy"));
}

// The lobby's game-mode selector, one line a mode (any, team deathmatch, point capture), above the
// battle button.
void BuildLobbyModes(ui::LobbyPanel& lobby) {
    // Local to this function, it pairs the mode's id with its caption. The id ends up both in the
    // object's name and in ModId, so the table is the one place to edit when a mode is added.
    struct ModeLine {
        std::uint8_t id;
        const char* name;
    };
    for (const ModeLine& mode :
         {ModeLine{0, "Any mode"}, ModeLine{1, "Team deathmatch"}, ModeLine{2, "Point capture"}}) {
        // The id is a std::uint8_t, which std::to_string promotes to int, so the name gets digits
        // and not a character: id 2 gives "GameMode2".
        engine::GameObject* object =
            Child(*lobby.gameObject(), std::string("GameMode") + std::to_string(mode.id));
        object->AddComponent<engine::RectTransform>()->set_sizeDelta({320.0f, 72.0f});
        auto* line = object->AddComponent<menu::GameModLineView>();
        lobby.AddView(line);
        line->ModId = mode.id;
        // The button is attached to the line's own object, so the full 320 by 72 area selects the
        // mode. Selector, name, background and icon are children and are linked one by one, and
        // ModName has to be linked before its text is set through it.
        line->ModeSelectButton = engine::Ref<engine::Button>(object->AddComponent<engine::Button>());
        line->Selector = engine::Ref<engine::Image>(Child<engine::Image>(*object, "Selector"));
        line->ModName = engine::Ref<engine::Text>(Child<engine::Text>(*object, "ModName"));
        line->ModName->set_text(mode.name);
        line->ModIconBackGround =
            engine::Ref<engine::Image>(Child<engine::Image>(*object, "ModIconBackGround"));
        line->ModIcon = engine::Ref<engine::Image>(Child<engine::Image>(*object, "ModIcon"));
        // Seven palette colours are given by name, in default and selected pairs for the text, the
        // icon and the icon's background, plus one for the selector. Each line gets its own colour
        // objects, so changing the object held by one line leaves the other lines as they were.
        line->DefaultTextColor = std::make_shared<ui::PalleteColor>("Text/Default");
        line->SelectedTextColor = std::make_shared<ui::PalleteColor>("Game/UI/GreenText");
        line->DefaultIconColor = std::make_shared<ui::PalleteColor>("Team/Neutral");
        line->SelectedIconColor = std::make_shared<ui::PalleteColor>("Team/Ally");
        line->DefaultIconBackground = std::make_shared<ui::PalleteColor>("Notification/Common");
        line->SelectedIconBackground = std::make_shared<ui::PalleteColor>("Notification/Message");
        line->SelectorColor = std::make_shared<ui::PalleteColor>("Team/Ally");
    }
    // The map list beside the modes, shown when matchmaking does not choose a random map.
    auto* maps = MenuView<ui::DropdownView>(lobby, "SceneSelect");
    maps->gameObject()->AddComponent<engine::Dropdown>();
    maps->OnValidate();
    auto* battle = MenuView<menu::BattleButtonContainerView>(lobby, "BattleButtonContainer");
    battle->gameObject()->AddComponent<engine::RectTransform>();
    // The button is made with a plain Child call, which lists nothing, so its signal source is
    // added to the battle container by hand after it is validated. The Button component must be on
    // the object before that validation.
    engine::GameObject* button = Child(*battle->gameObject(), "BattleButton");
    button->AddComponent<engine::Button>();
    auto* source = button->AddComponent<ui::BattleButtonSignalSource>();
    source->OnValidate();
    battle->AddView(source);
    auto* text = WithText(MenuView<menu::BattleButtonText>(*battle, "Text"));
    text->_Text->set_text("Battle");
}

// The lobby's advert reward button: its picture, the label and the two texts of each state, the
// timer shown while it waits.
void BuildLobbyAdRewardButton(ui::LobbyPanel& lobby) {
    engine::GameObject* object = Child(*lobby.gameObject(), "AdRewardButton");
    object->AddComponent<engine::RectTransform>()->set_sizeDelta({200.0f, 80.0f});
    // The engine button, the AdRewardButtonView and the background Image all share the one object.
    // The view is validated with the engine button present, and its remaining fields are linked
    // afterwards by assignment.
    object->AddComponent<engine::Button>();
    auto* button = object->AddComponent<ui::AdRewardButtonView>();
    button->OnValidate();
    lobby.AddView(button);
    button->Image = engine::Ref<engine::Image>(object->AddComponent<engine::Image>());
    button->Label = engine::Ref<engine::Text>(Child<engine::Text>(*object, "Label"));
    button->Label->set_text("Rewards");
    button->Timer = engine::Ref<engine::Text>(Child<engine::Text>(*object, "Timer"));
    button->ActiveTimerText = engine::Ref<engine::Text>(Child<engine::Text>(*object, "ActiveTimerText"));
    button->ActiveTimerText->set_text("Watch");
    // These two are kept as GameObjects and not as texts, so a state can be switched by turning a
    // whole object on or off. Timer and ActiveTimerText are separate Text children, and only the
    // second has a starting caption here.
    button->ActiveText = engine::Ref<engine::GameObject>(Child(*object, "ActiveText"));
    button->InactiveText = engine::Ref<engine::GameObject>(Child(*object, "InactiveText"));
    button->ActiveColor = std::make_shared<ui::PalleteColor>("Game/UI/GreenText");
    button->InactiveColor = std::make_shared<ui::PalleteColor>("Text/Default");
}

// A card of the reward choice panel: the item card, its own button, the watch button and text, the
// shade and countdown of a reward used up, the two claim counts and a bubble per claim (the sample
// rewards allow three a day at most).
void BuildRewardChooseCard(ui::RewardChoosePanel& panel, const std::string& name) {
    // The card view is listed in the panel at once and filled in afterwards, which works because
    // the panel and this function handle the same object. Most parts are views listed in the card,
    // so they can be found by type, while the bubbles are kept in a vector of their container.
    engine::GameObject* object = Child(*panel.gameObject(), name);
    object->AddComponent<engine::RectTransform>()->set_sizeDelta({260.0f, 360.0f});
    auto* card = object->AddComponent<menu::RewardChooseView>();
    panel.AddView(card);
    BuildItemCardContent(*card);
    auto* own = MenuView<ui::ButtonView>(*card, "Card");
    own->Button = engine::Ref<engine::Button>(own->gameObject()->AddComponent<engine::Button>());
    auto* watch = MenuView<ui::WatchAdsButton>(*card, "WatchAds");
    watch->Button = engine::Ref<engine::Button>(watch->gameObject()->AddComponent<engine::Button>());
    MenuView<ui::WatchAdsText>(*card, "WatchAdsText")
        ->gameObject()
        ->AddComponent<engine::Text>()
        ->set_text("Watch");
    MenuView<ui::ShadeView>(*card, "Shade")->gameObject()->AddComponent<engine::Image>();
    auto* timer = MenuView<battle::TimerView>(*card, "Timer");
    timer->_Text = engine::Ref<engine::Text>(timer->gameObject()->AddComponent<engine::Text>());
    MenuView<core::ViewCountView>(*card, "ViewCount");
    MenuView<core::ViewCountShadedView>(*card, "ViewCountShaded");
    auto* bubbles = MenuView<menu::BubblesContainerView>(*card, "Bubbles");
    // Bubbles go into the container's own vector and not into its list of views, so their order
    // there is the loop's order: Bubble0 is at index 0 and Bubble2 at index 2. A daily limit above
    // three needs a higher bound here to have a bubble for each claim.
    for (int i = 0; i < 3; ++i)
        bubbles->Bubbles.emplace_back(
            Child<menu::BubbleView>(*bubbles->gameObject(), "Bubble" + std::to_string(i)));
    auto* waiting = MenuView<ui::WaitingForIconRenderCanvasGroupView>(*card, "WaitingForIcon");
    waiting->gameObject()->AddComponent<engine::CanvasGroup>();
    waiting->OnValidate();
}

// The states an item panel button takes, after the markers of its data.
const std::vector<std::string>& ItemPanelButtonStates() {
    // The list of 17 names is a function-local static, built at the first call and then returned
    // by reference. Each button's StateView takes it as its ActiveInStates. The strings act as
    // keys, so a state name must match letter for letter, and one left out would have no look
    // claiming it.
    static const std::vector<std::string> states{
        "LockedByLockedItem", "CanBuyConsumable", "GoToCases",        "CanEquip",      "CanUnEquip",
        "CantUnlockUpgrade",  "CanUnlockUpgrade", "LockedByMaxLevel", "LockedByLevel", "LockedByCards",
        "LockedByCurrency",   "LockedByFact",     "CanUpgrade",       "CanBuyUpgrade", "CanUnlock",
        "Equipped",           "Blocked"};
    return states;
}

// One button of the item panel: one look shown in every state, with its caption.
template <class TWidget>
void ItemPanelButton(ui::ItemPanel& item, const std::string& name) {
    // The nesting is button, States, Look, Caption. Since one Look claims all the states, the
    // button keeps its appearance whatever state is set and only the caption's text can differ.
    // Validate runs on the container after the Look and its state list are in place.
    auto* button = MenuView<TWidget>(item, name);
    auto* states = MenuView<core::StatesContainer>(*button, "States");
    engine::GameObject* look = Child(*states->gameObject(), "Look");
    look->AddComponent<engine::CanvasGroup>();
    auto* view = look->AddComponent<core::StateView>();
    view->ActiveInStates = ItemPanelButtonStates();
    WithText(MenuView<ui::ButtonStandardNameView>(*view, "Caption"));
    states->Validate();
}

// The scroll view of the item lists: a viewport over a vertical layout that parents the cards.
void BuildItemScroll(ui::ItemPanel& item) {
    auto* scrollView = MenuView<ui::StandartScrollRect>(item, "ItemScroll");
    engine::GameObject* scrollObject = scrollView->gameObject();
    // The viewport is 260 wide around a content 240 wide, which is the width of an arsenal card.
    // In height, six cards of 120 with five gaps of 8 make 720 + 40 = 760, exactly the viewport,
    // so a seventh card is the first that needs scrolling.
    scrollObject->AddComponent<engine::RectTransform>()->set_sizeDelta(engine::Vector2(260, 760));
    auto* scroll = scrollObject->AddComponent<engine::ScrollRect>();
    scroll->set_horizontal(false);
    // The layout view is the content itself: its first child is the first card, the scroll step.
    engine::GameObject* contentObject = Child(*scrollObject, "Content");
    // The content rectangle, its layout group and the LayoutUIView share one object. Cards must be
    // parented to this object directly, with no decoration placed before them, or the first child
    // would no longer be a card.
    auto* content = contentObject->AddComponent<engine::RectTransform>();
    content->set_sizeDelta(engine::Vector2(240, 760));
    contentObject->AddComponent<engine::VerticalLayoutGroup>()->set_spacing(8);
    item.AddView(contentObject->AddComponent<ui::LayoutUIView>());
    // The content is handed to the ScrollRect before the view is validated, so that by then the
    // rect on the same object is complete.
    scroll->set_content(content);
    scrollView->OnValidate();
}

// The previewed weapon's upgrade slots, one widget per slot group in this order.
void BuildSlotRow(ui::ItemPanel& item) {
    using shared::protocol::SlotGroupType;
    // The row carries a LayoutElement and a CanvasGroup on its own object, and the row view refers
    // to both. The slots are its children and are listed in it in loop order, so the order of the
    // types below is also the order of the widgets.
    auto* row = MenuView<ui::SlotsView>(item, "Slots");
    row->LayoutElement =
        engine::Ref<engine::LayoutElement>(row->gameObject()->AddComponent<engine::LayoutElement>());
    row->CanvasGroup =
        engine::Ref<engine::CanvasGroup>(row->gameObject()->AddComponent<engine::CanvasGroup>());
    for (SlotGroupType type :
         {SlotGroupType::Skin, SlotGroupType::Scope, SlotGroupType::Bullet, SlotGroupType::Magazine,
          SlotGroupType::Barrel, SlotGroupType::RVG, SlotGroupType::SideSet}) {
        // The group's name becomes the name of the slot's object, while the type itself is stored
        // in the SlotGroupTypeSetupView further down. Each type appears once in the list, so
        // sibling names differ as long as SlotGroupTypeName gives each type its own name.
        const std::string name = menu::SlotGroupTypeName(type);
        engine::GameObject* object = Child(*row->gameObject(), name);
        object->AddComponent<engine::Canvas>();
        auto* slot = object->AddComponent<ui::ItemSlotWidget>();
        engine::GameObject* wrapper = Child(*object, "Wrapper");
        slot->Wrapper = engine::Ref<engine::GameObject>(wrapper);
        slot->CanvasGroup = engine::Ref<engine::CanvasGroup>(object->AddComponent<engine::CanvasGroup>());
        auto* setup = Child<ui::SlotGroupTypeSetupView>(*wrapper, "SlotGroup");
        setup->_SlotGroupType = type;
        slot->SlotGroupTypeSetupView = engine::Ref<ui::SlotGroupTypeSetupView>(setup);
        engine::GameObject* level = Child(*wrapper, "Level");
        level->AddComponent<engine::CanvasGroup>();
        slot->ItemLevelCanvasView =
            engine::Ref<ui::ItemLevelCanvasView>(level->AddComponent<ui::ItemLevelCanvasView>());
        auto* levelText = Child<ui::ItemLevelTextView>(*level, "LevelText");
        WithText(levelText);
        slot->ItemLevelTextView = engine::Ref<ui::ItemLevelTextView>(levelText);
        engine::GameObject* addSlot = Child(*wrapper, "AddSlot");
        addSlot->AddComponent<engine::CanvasGroup>();
        slot->AddSlotView = engine::Ref<ui::AddSlotView>(addSlot->AddComponent<ui::AddSlotView>());
        auto* states = Child<core::StatesContainer>(*addSlot, "States");
        // Here each look claims one state only and is named after it, so the available and
        // unavailable looks take turns. This differs from ItemPanelButton, where one look claims
        // every state. The container is validated after both looks exist.
        for (const char* state : {ui::AddSlotView::SlotIsAvailable, ui::AddSlotView::SlotIsUnavailable}) {
            engine::GameObject* look = Child(*states->gameObject(), state);
            look->AddComponent<engine::CanvasGroup>();
            look->AddComponent<core::StateView>()->ActiveInStates = {state};
        }
        states->Validate();
        slot->StatesContainer = engine::Ref<core::StatesContainer>(states);
        slot->CheckView = engine::Ref<ui::CheckView>(Child<ui::CheckView>(*wrapper, "Check"));
        // Both frames are built alike and differ only in the slot field that receives them. The
        // conditional picks the field itself and then assigns to it, with any name but
        // "DeleteFrame" going to SelectFrame, so a third name in this list would overwrite the
        // selection frame.
        for (const char* frame : {"DeleteFrame", "SelectFrame"}) {
            engine::GameObject* frameObject = Child(*wrapper, frame);
            frameObject->AddComponent<engine::CanvasGroup>();
            auto* view = frameObject->AddComponent<core::CanvasGroupView>();
            (std::string(frame) == "DeleteFrame" ? slot->DeleteFrame : slot->SelectFrame) =
                engine::Ref<core::CanvasGroupView>(view);
        }
        Child<engine::Button>(*wrapper, "Button");
        slot->Badge = engine::Ref<ui::DefaultBadgeNotificationWidget>(
            Child<ui::DefaultBadgeNotificationWidget>(*wrapper, "Badge"));
        // A slot's badge is counted from the start; the slot row gives it each new path.
        slot->Badge->InitializeOnAwake = true;
        // Validation waits until the wrapper, level, add-slot states, frames, button and badge are
        // built. The button in particular is not stored in a field by this function, so it exists
        // only as a child of the wrapper at this point. The finished slot is then listed in the
        // row.
        slot->OnValidate();
        row->AddView(slot);
    }
}

// Assembles the item panel from nested containers: cards progress, header, rating, stats,
// abilities, the scroll list, the slot row and two buttons. The stats and abilities containers are
// left without lines here; BuildStatWidget and BuildAbilityWidget build those lines as separate
// prefabs.
void BuildItemPanel(engine::GameObject& root, core::PanelsContainer& container) {
    auto* item = AddPanel<ui::ItemPanel>(root, container);
    MenuView<menu::EquipItemPanelInterpolatorView>(*item, "EquipItemPanelInterpolator");
    auto* cards = MenuView<ui::ItemCardsProgressView>(*item, "CardsProgress");
    WithText(MenuView<ui::ItemCardsTextView>(*cards, "Cards"));
    WithText(MenuView<ui::ItemMaxCardsTextView>(*cards, "MaxCards"));
    auto* header = MenuView<ui::ItemHeaderWidgetView>(*item, "Header");
    WithText(MenuView<ui::ItemStandardNameView>(*header, "Name"));
    WithText(MenuView<ui::ItemGroupNameView>(*header, "Group"));
    WithText(MenuView<ui::ItemRarityTextView>(*header, "Rarity"));
    // The level object needs a CanvasGroup beside its view, so it is built by hand and then listed
    // in the header. LevelNumber ends up in two lists: MenuView puts it in the level view and the
    // AddView call puts it in the header as well, which lets the header reach it without going
    // through the level.
    engine::GameObject* levelObject = Child(*header->gameObject(), "Level");
    levelObject->AddComponent<engine::CanvasGroup>();
    auto* level = levelObject->AddComponent<ui::ItemLevelCanvasView>();
    header->AddView(level);
    header->AddView(WithText(MenuView<ui::ItemLevelNumberView>(*level, "LevelNumber")));
    auto* rating = MenuView<ui::RPWidgetView>(*item, "Rating");
    engine::GameObject* ratingCanvas = Child(*rating->gameObject(), "Canvas");
    ratingCanvas->AddComponent<engine::CanvasGroup>();
    rating->AddView(ratingCanvas->AddComponent<ui::ItemRPCanvasView>());
    auto* count = WithText(MenuView<ui::RpCountView>(*rating, "Count"));
    // The starting text goes through the view to its Text component, so WithText must have linked
    // one before this call.
    count->set_Text("0");
    // The counter, its group and the damping driver all sit on the Count object, next to the text
    // they animate. The Counter view is a separate child of the rating that only refers to the
    // counter and the driver, so both must exist before its fields are set.
    auto* counter = count->gameObject()->AddComponent<ui::UICountInterpolator>();
    count->gameObject()->AddComponent<ui::UIInterpolatorGroup>()->Interpolators.emplace_back(counter);
    auto* panel = MenuView<ui::RPWidgetEquipPanelView>(*rating, "Counter");
    panel->UICountInterpolator = engine::Ref<ui::UICountInterpolator>(counter);
    panel->InterpolatorDriver = engine::Ref<ui::UIInterpolatorDriver>(
        count->gameObject()->AddComponent<ui::UIDampingInterpolatorDriver>());
    WithText(MenuView<ui::StatDeltaView>(*rating, "Delta"));
    MenuView<ui::StatsWidgetView>(*item, "Stats");
    MenuView<ui::ItemAbilitiesView>(*item, "Abilities");
    BuildItemScroll(*item);
    BuildSlotRow(*item);
    ItemPanelButton<ui::EquipButtonWidgetView>(*item, "EquipButton");
    ItemPanelButton<ui::UpgradeButtonWidgetView>(*item, "UpgradeButton");
}

// Gives a stat line one colour view with two palette entries: index 0 is the default text colour
// and index 1 the green one. It is used once for the number and once for the bar, and both get the
// same pair, so code that picks a colour by index can use one index for both.
template <class TColors>
void StatColors(menu::StatView& stat, const std::string& name) {
    auto* colours = MenuView<TColors>(stat, name);
    colours->_Colors = {std::make_shared<ui::PalleteColor>("Text/Default"),
                        std::make_shared<ui::PalleteColor>("Game/UI/GreenText")};
}

// One stat line of the item card: its bar and the delta drawn against it, the signed delta, the name,
// the number, the colours of the number and of the line.
void BuildStatWidget(engine::GameObject& root) {
    auto* stat = root.AddComponent<menu::StatView>();
    auto* line = MenuView<ui::SimpleProgressLine>(*stat, "Line");
    // One Image serves two views on the Line object: SimpleProgressLine holds it as a Graphic and
    // ImageView holds it as an Image. The second view is attached with AddComponent, so it has to
    // be listed in the stat by hand.
    auto* lineImage = line->gameObject()->AddComponent<engine::Image>();
    line->_Image = engine::Ref<engine::Graphic>(lineImage);
    auto* lineView = line->gameObject()->AddComponent<ui::ImageView>();
    lineView->_image = engine::Ref<engine::Image>(lineImage);
    stat->AddView(lineView);
    auto* delta = MenuView<ui::DeltaProgressLine>(*stat, "DeltaLine");
    delta->_Image = engine::Ref<engine::Graphic>(delta->gameObject()->AddComponent<engine::Image>());
    // The delta bar refers to the main bar, which is why the Line is built first. They are
    // siblings under the stat, each with an Image of its own.
    delta->_StatLine = engine::Ref<ui::SimpleProgressLine>(line);
    WithText(MenuView<ui::StatDeltaView>(*stat, "Delta"));
    auto* name = MenuView<ui::StatNameView>(*stat, "Name");
    // StatNameView keeps its text in _Normal and not in _Text, so it is linked by hand here where
    // the other texts go through WithText.
    name->_Normal = engine::Ref<engine::Text>(name->gameObject()->AddComponent<engine::Text>());
    WithText(MenuView<ui::StatCountView>(*stat, "Count"));
    StatColors<ui::StatTextColorView>(*stat, "TextColors");
    StatColors<ui::StatLineColorView>(*stat, "LineColors");
}

// One ability of the item card: its fading group, description, rarity tint and icon.
void BuildAbilityWidget(engine::GameObject& root) {
    // The canvas view is listed by hand because its object also needs a CanvasGroup. The
    // description, rarity and icon are children of the root and not of Canvas, so they are
    // siblings of the fading group in the hierarchy.
    auto* skill = root.AddComponent<ui::SkillWidgetView>();
    engine::GameObject* canvas = Child(root, "Canvas");
    canvas->AddComponent<engine::CanvasGroup>();
    skill->AddView(canvas->AddComponent<ui::SkillCanvasGroup>());
    WithText(MenuView<ui::SkillDescriptionView>(*skill, "Description"));
    auto* rarity = MenuView<ui::ItemRarityGraphicsView>(*skill, "Rarity");
    rarity->gameObject()->AddComponent<engine::Image>();
    rarity->OnValidate();
    auto* icon = MenuView<ui::IconImageView>(*skill, "Icon");
    icon->_image = engine::Ref<engine::Image>(icon->gameObject()->AddComponent<engine::Image>());
}

// A shop card: its header, count, price (a currency picture and a count) and buy button.
void ShopCard(core::ViewsContainer& section, const std::string& name) {
    // The card is appended to the section's views before its parts are made, and ChestCard relies
    // on that to find it again. The section may be any ViewsContainer, which lets currency tabs
    // and chest pages share this function.
    auto* card = MenuView<ui::ShopItemView>(section, name);
    MenuView<ui::ItemIconStatesContainer>(*card, "Icon");
    WithText(MenuView<ui::ItemStandardNameView>(*card, "Name"));
    auto* count = MenuView<ui::CountView>(*card, "Count");
    WithText(MenuView<ui::ItemCountStandardTextView>(*count, "Text"));
    auto* price = MenuView<ui::CurrencyWidgetView>(*card, "Price");
    auto* image = MenuView<ui::CurrencyImageView>(*price, "Icon");
    image->gameObject()->AddComponent<engine::Image>();
    image->OnValidate();
    // The price's picture and cost are listed twice, in the price widget by MenuView and here in
    // the card, so that a search of the card's own list finds them without opening the price
    // widget.
    card->AddView(image);
    card->AddView(WithText(MenuView<ui::CurrencyCountTextView>(*price, "Cost")));
    auto* buy = MenuView<ui::ButtonView>(*card, "Buy");
    buy->Button = engine::Ref<engine::Button>(buy->gameObject()->AddComponent<engine::Button>());
}

// A chest card: a shop card with the bought case's and the advert case's faces, the advert label and
// overlays, the progress towards the next advert case, the sale, the countdown and the case buttons.
void ChestCard(core::ViewsContainer& section, const std::string& name) {
    ShopCard(section, name);
    // ShopCard returns nothing, so the new card is taken as the last ShopItemView of the section.
    // This holds only straight after the call above; adding another shop card to the section in
    // between would decorate the wrong one.
    auto* card = section.GetViews<ui::ShopItemView>().back();
    // Takes the base class pointer so that all the overlay types can pass through it, and gives
    // each a CanvasGroup before validating it.
    const auto faded = [](core::CanvasGroupView* view) {
        view->gameObject()->AddComponent<engine::CanvasGroup>();
        view->OnValidate();
    };
    faded(MenuView<menu::MainCaseView>(*card, "Main"));
    faded(MenuView<menu::AdCaseView>(*card, "Ad"));
    faded(MenuView<menu::AdLabelView>(*card, "AdLabel"));
    faded(MenuView<menu::AdCasePlayCanvasView>(*card, "AdPlay"));
    faded(MenuView<menu::AdCaseReadyCanvasView>(*card, "AdReady"));
    faded(MenuView<menu::AdCaseCooldownCanvasView>(*card, "AdCooldown"));
    faded(MenuView<ui::SaleView>(*card, "Sale"));
    WithText(MenuView<ui::SaleTextView>(*card, "SaleText"));
    WithText(MenuView<ui::ShopTimeRefreshTextView>(*card, "Timer"));
    WithText(MenuView<menu::AdsCaseCurrencyView>(*card, "AdBalance"));
    WithText(MenuView<menu::AdsCaseMaxCurrencyView>(*card, "AdCost"));
    // The casts bring two different view types to their common base ImageView, since the elements
    // of a braced list in a range-for must all have one type.
    for (auto* image :
         {static_cast<ui::ImageView*>(MenuView<menu::AdsCaseProgressLineView>(*card, "AdProgress")),
          static_cast<ui::ImageView*>(MenuView<menu::CaseIconView>(*card, "CaseIcon"))}) {
        image->gameObject()->AddComponent<engine::Image>();
        image->OnValidate();
    }
    // These two are added besides the Buy button from ShopCard, each on its own child with its own
    // signal class. They are attached with AddComponent, so the card lists them by hand. Any name
    // other than "BuyCase" would get the open-case signal.
    for (const char* button : {"BuyCase", "OpenCase"}) {
        engine::GameObject* object = Child(*card->gameObject(), button);
        object->AddComponent<engine::Button>();
        if (std::string(button) == "BuyCase")
            card->AddView(object->AddComponent<menu::BuyShopCaseSignalSource>());
        else
            card->AddView(object->AddComponent<ui::OpenCaseSignalSource>());
    }
}

// The shop panel: a scrolling row of tab pages; the resources page holds the hard and the soft
// currency cards.
void BuildShopPanel(engine::GameObject& root, core::PanelsContainer& container) {
    // Counts for the pages built below: three cards in each of the two currency sections, so six
    // in all, and three offer sections. The chest pages take their counts from their own table
    // instead.
    constexpr int kCardsPerSection = 3;
    constexpr int kOfferSections = 3;
    auto* shop = AddPanel<ui::ShopPanel>(root, container);
    engine::GameObject* tabs = Child(*shop->gameObject(), "Tabs");
    tabs->AddComponent<engine::RectTransform>()->set_sizeDelta({100, 100});
    // Row is the content that the scroll view moves, and the pages are its children. The tab
    // buttons live under TabSwitches, outside the scrolled content, so they stay put when the row
    // moves.
    auto* row = Child<engine::RectTransform>(*tabs, "Row");
    row->set_sizeDelta({100, 100});
    auto* scroll = tabs->AddComponent<engine::ScrollRect>();
    scroll->set_content(row);
    auto* group = tabs->AddComponent<ui::ScrollTabGroup>();
    engine::GameObject* switches = Child(*shop->gameObject(), "TabSwitches");
    engine::GameObject* page = Child(*row->gameObject(), "ResourcesPage");
    auto* content = page->AddComponent<ui::TabContent>();
    content->shopTabType = shared::ShopTabType::Resources;
    auto* resources = page->AddComponent<ui::ResourcesTabView>();
    shop->AddView(resources);
    auto* items = MenuView<ui::TabContainerView>(*resources, "Items");
    // The two sections have different types, so they are cast to ViewsContainer to share one loop.
    // MenuView lists each in Items, and the AddView call below lists it in the resources tab as
    // well, so it is reachable from either.
    for (auto* section :
         {static_cast<core::ViewsContainer*>(MenuView<ui::HardCurrencyTabView>(*items, "Hard")),
          static_cast<core::ViewsContainer*>(MenuView<ui::SoftCurrencyTabView>(*items, "Soft"))}) {
        resources->AddView(section);
        for (int i = 0; i < kCardsPerSection; ++i) ShopCard(*section, "Card" + std::to_string(i));
    }
    auto* button = Child(*switches, "Resources");
    button->AddComponent<engine::Button>();
    // A mapping ties a tab's button to its page by reference, so a page without an entry here has
    // no button that leads to it. The page's shopTabType, set earlier, tells which kind of tab the
    // page is.
    group->TabMappings.push_back({engine::Ref<ui::TabSwitch>(button->AddComponent<ui::TabSwitch>()),
                                  engine::Ref<ui::TabContent>(content), false});
    // The offers page: one section per offer shown, each holding its card.
    engine::GameObject* offersPage = Child(*row->gameObject(), "OffersPage");
    auto* offersContent = offersPage->AddComponent<ui::TabContent>();
    offersContent->shopTabType = shared::ShopTabType::Offers;
    // The sections Offer0 to Offer2 are children of one page but are listed in the shop panel
    // directly. Each starts with an empty Cards container; no card is built here, because the
    // offer card is a prefab of its own.
    for (int i = 0; i < kOfferSections; ++i) {
        auto* section = Child<ui::OffersTabView>(*offersPage, "Offer" + std::to_string(i));
        shop->AddView(section);
        MenuView<ui::TabContainerView>(*section, "Cards");
    }
    // The chest pages: three bought cases, one advert case.
    const struct {
        // One row per chest page: the object's name, used for both the page and its button, the
        // tab type and the number of cards. A row's type also decides the view class below, where
        // everything except Chests becomes a VerticalChestsTabView.
        const char* name;
        shared::ShopTabType type;
        int cards;
    } chestPages[] = {{"ChestsPage", shared::ShopTabType::Chests, 3},
                      {"VerticalChestsPage", shared::ShopTabType::VerticalChests, 1}};
    for (const auto& chestPage : chestPages) {
        engine::GameObject* object = Child(*row->gameObject(), chestPage.name);
        auto* chestContent = object->AddComponent<ui::TabContent>();
        chestContent->shopTabType = chestPage.type;
        // The first branch is cast to ViewsContainer because a conditional expression needs one
        // common type, and neither tab view converts to the other. The second branch then converts
        // to the base by itself.
        core::ViewsContainer* section =
            chestPage.type == shared::ShopTabType::Chests
                ? static_cast<core::ViewsContainer*>(object->AddComponent<ui::ChestsTabView>())
                : object->AddComponent<ui::VerticalChestsTabView>();
        shop->AddView(section);
        auto* chestItems = MenuView<ui::TabContainerView>(*section, "Items");
        // ChestCard is given the Items container, so it finds its new card as the last one there.
        // The following loop lists the same cards in the section too, after all of them exist,
        // without creating or moving any object.
        for (int i = 0; i < chestPage.cards; ++i) ChestCard(*chestItems, "Chest" + std::to_string(i));
        for (auto* card : chestItems->GetViews<ui::ShopItemView>()) section->AddView(card);
        auto* chestButton = Child(*switches, chestPage.name);
        chestButton->AddComponent<engine::Button>();
        group->TabMappings.push_back({engine::Ref<ui::TabSwitch>(chestButton->AddComponent<ui::TabSwitch>()),
                                      engine::Ref<ui::TabContent>(chestContent), false});
    }
    // The offers tab is mapped last although its page was built second. The mappings run
    // resources, chests, vertical chests, offers, while the pages in the row run resources,
    // offers, chests, vertical chests, so an index in one order must not be used in the other.
    auto* offersButton = Child(*switches, "Offers");
    offersButton->AddComponent<engine::Button>();
    group->TabMappings.push_back({engine::Ref<ui::TabSwitch>(offersButton->AddComponent<ui::TabSwitch>()),
                                  engine::Ref<ui::TabContent>(offersContent), false});
}

// The offers tab's card: its header, three item slots, the count of more items, the bonus, the
// price, the countdown, the backgrounds and the button that opens the offer.
// The offer views of one item (a medium card's place, the pack's picture and label) and of up to
// four items (a place per entry).
void BuildOneItemOffer(engine::GameObject& root) {
    auto* offer = root.AddComponent<menu::OneItemOfferView>();
    // The container is an empty rectangle kept as a Transform, a place for an item card to be
    // parented to. No card is made here.
    offer->ItemContainer =
        engine::Ref<engine::Transform>(Child<engine::RectTransform>(root, "Item")->transform());
    auto* image = MenuView<ui::OneOfferImageView>(*offer, "Picture");
    image->gameObject()->AddComponent<engine::Image>();
    image->OnValidate();
    WithText(MenuView<ui::ShopItemLabelView>(*offer, "Label"));
}

// Four empty places are stored in order, so entry i of an offer matches Place0 to Place3 by index.
// An offer with fewer entries leaves the later places empty, and a fifth entry would have no
// place.
void BuildFourItemOffer(engine::GameObject& root) {
    auto* offer = root.AddComponent<menu::FourItemOfferView>();
    for (int i = 0; i < 4; ++i)
        offer->_Containers.emplace_back(
            Child<engine::RectTransform>(root, "Place" + std::to_string(i))->transform());
}

void BuildItemOfferCard(engine::GameObject& root) {
    auto* card = root.AddComponent<ui::ShopTabView>();
    WithText(MenuView<ui::FrameHeaderTextView>(*card, "Header"));
    // Each slot is a small container with a name and a count. The count's text sits inside a
    // CountView, one level deeper than the name, the same shape that ShopCard uses.
    for (int i = 0; i < 3; ++i) {
        auto* slot = MenuView<ui::ItemWidgetView>(*card, "Slot" + std::to_string(i));
        WithText(MenuView<ui::ItemStandardNameView>(*slot, "Name"));
        auto* count = MenuView<ui::CountView>(*slot, "Count");
        WithText(MenuView<ui::ItemCountStandardTextView>(*count, "Text"));
    }
    auto* more = MenuView<ui::MoreItemCanvasGroupView>(*card, "More");
    more->gameObject()->AddComponent<engine::CanvasGroup>();
    more->OnValidate();
    // This total uses the same inner text class as the slots' counts, and the OfferItemCountView
    // around it is what tells it apart. A search by the text class alone could not separate the
    // two.
    auto* itemCount = MenuView<ui::OfferItemCountView>(*card, "ItemCount");
    WithText(MenuView<ui::ItemCountStandardTextView>(*itemCount, "Text"));
    WithText(MenuView<menu::BonusStandartTextView>(*card, "Bonus"));
    WithText(MenuView<menu::BonusCountTextView>(*card, "BonusCount"));
    WithText(MenuView<ui::OfferPriceTextView>(*card, "Price"));
    WithText(MenuView<ui::ShopTimeRefreshTextView>(*card, "Timer"));
    MenuView<ui::ItemOfferView>(*card, "Preview");
    // As with the chest card's pictures, the casts give both backgrounds the ImageView type that
    // the list needs, and each gets its Image before it is validated.
    for (auto* background :
         {static_cast<ui::ImageView*>(MenuView<ui::OfferBackgroundView>(*card, "Background")),
          static_cast<ui::ImageView*>(MenuView<ui::OfferSubBackgroundView>(*card, "SubBackground"))}) {
        background->gameObject()->AddComponent<engine::Image>();
        background->OnValidate();
    }
    auto* open = MenuView<ui::ButtonView>(*card, "Open");
    open->Button = engine::Ref<engine::Button>(open->gameObject()->AddComponent<engine::Button>());
}

// The offer panel's item card: the reward card's parts in the slot size of its kind (a premium
// item's card spans two slots).
void BuildOfferItemCard(engine::GameObject& root, float width) {
    // The height is 200 for both kinds and only the width varies. The registered widths are 160
    // and 330, the second being two cards of 160 plus 10 more.
    root.AddComponent<engine::RectTransform>()->set_sizeDelta(engine::Vector2(width, 200));
    root.AddComponent<engine::Canvas>();
    auto* card = root.AddComponent<ui::ItemWidgetView>();
    card->Wrapper = engine::Ref<engine::GameObject>(Child(root, "Wrapper"));
    BuildItemCardContent(*card);
    card->OnValidate();
}

// Has the same 160 by 200 size as the small offer card, so an empty place takes exactly the room
// that a card would.
void BuildOfferEmptyItem(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->set_sizeDelta(engine::Vector2(160, 200));
    root.AddComponent<engine::Image>();
    root.AddComponent<menu::OfferEmptyItemView>();
}

// Works in two stages. Panels are added first, some of them filled on the spot, and then the
// helpers that fetch panels by type run at the end. A new panel goes above the first lookup that
// needs it, and a new helper goes after the panels it uses.
void BuildMenuCanvas(engine::GameObject& root) {
    auto* container = root.AddComponent<core::PanelsContainer>();
    BuildWalletWidget(*AddPanel<ui::SharedPanel>(root, *container));
    BuildLobbyModes(*AddPanel<ui::LobbyPanel>(root, *container));
    // The lobby panel went straight into BuildLobbyModes without being kept, so it is looked up
    // again here. The chest widget and the offers strip come from helpers that return a view, and
    // the lobby has to list what they return.
    auto* lobby = container->GetView<ui::LobbyPanel>();
    lobby->AddView(menu::AddBattleChestWidget(*lobby->gameObject(), "ChestWidget"));
    BuildLobbyAdRewardButton(*lobby);
    lobby->AddView(menu::AddLobbyOffersStrip(*lobby->gameObject()));
    AddPanel<ui::RotationPanel>(root, *container);
    BuildArsenalPanel(root, *container);
    BuildItemPanel(root, *container);
    AddPanel<ui::ItemScrollPanel>(root, *container);
    AddPanel<ui::WalletPanel>(root, *container);
    AddPanel<ui::BackPanel>(root, *container);
    AddPanel<ui::BodySlotsPanel>(root, *container);
    BuildShopPanel(root, *container);
    AddPanel<ui::ContractsPanel>(root, *container);
    AddPanel<ui::SettingsPanel>(root, *container);
    AddPanel<ui::ProfilePanel>(root, *container);
    BuildRewardPanel(*AddPanel<ui::RewardPanel>(root, *container));
    menu::AddOfferPanelParts(*AddPanel<ui::OfferPanel>(root, *container));
    menu::AddSplashScreenParts(*AddPanel<ui::OfferSplashScreenPanel>(root, *container));
    // A card per lobby advert reward of the sample game.
    auto* choose = AddPanel<ui::RewardChoosePanel>(root, *container);
    for (int i = 0; i < 3; ++i) BuildRewardChooseCard(*choose, "RewardChoose" + std::to_string(i));
    AddPanel<ui::AvatarSelectPanel>(root, *container);
    AddPanel<ui::MenuDevPanel>(root, *container);
    AddPanel<ui::LeaguesPanel>(root, *container);
    AddPanel<ui::KeysPanel>(root, *container);
    AddPanel<ui::LevelUpPanel>(root, *container);
    AddPanel<ui::LeaguesButtonPanel>(root, *container);
    // The HUD layout the player customises from the menu.
    AddPanel<ui::GameHudPanel>(root, *container);
    AddPanel<ui::BackButtonPanel>(root, *container);
    AddPanel<ui::LeftButtonsPanel>(root, *container);
    AddPanel<ui::MiniMapPanel>(root, *container);
    AddPanel<ui::RightButtonsPanel>(root, *container);
    AddPanel<ui::HealthPanel>(root, *container);
    AddPanel<ui::SwitchWeaponPanel>(root, *container);
    AddPanel<ui::ServiceInfoPanel>(root, *container);
    AddPanel<ui::NotificationPanel>(root, *container);
    AddPanel<ui::EventPanel>(root, *container);
    // Kept in a variable because the HUD editor below needs it, along with the settings, HUD and
    // right-buttons panels. All four must be in the container before BuildMenuHudEditor is called.
    auto* controls = AddPanel<ui::CustomizationElementControlsPanel>(root, *container);
    auto* settings = container->GetView<ui::SettingsPanel>();
    BuildSettingsPanelControls(*settings);
    BuildMenuHudEditor(*settings, *container->GetView<ui::GameHudPanel>(),
                       *container->GetView<ui::RightButtonsPanel>(), *controls);
    // These three take the whole container and look up their panels themselves. Together they need
    // the lobby, profile, contracts, leagues, leagues button and level-up panels, so calling them
    // any earlier than the last of those would dereference a lookup that has nothing to find.
    BuildMenuSmallViews(*container);
    BuildContractViews(*container);
    BuildLobbyProfile(*container);
}

}  // namespace

// Ties each path to a function that receives the root object to fill. Where ResourceAssetsLibrary
// has an entry, the path is taken from there, so the code that loads the prefab and this
// registration use one definition; paths written out here must match their users exactly.
void RegisterMenuPrefabs(engine::ResourceStore& resources) {
    resources.RegisterPrefab("Prefabs/UI/Builds/MenuCanvas", BuildMenuCanvas);
    resources.RegisterPrefab(core::ResourceAssetsLibrary::StatView.FullPath(), BuildStatWidget);
    resources.RegisterPrefab(core::ResourceAssetsLibrary::ItemOffer.FullPath(), BuildItemOfferCard);
    resources.RegisterPrefab(core::ResourceAssetsLibrary::OneItemOffer.FullPath(), BuildOneItemOffer);
    resources.RegisterPrefab(core::ResourceAssetsLibrary::FourItemOffer.FullPath(), BuildFourItemOffer);
    resources.RegisterPrefab(core::ResourceAssetsLibrary::AbilityView.FullPath(), BuildAbilityWidget);
    // The medium item card is built by the same function as the arsenal panel's equipped nodes, so
    // a change to BuildArsenalCard shows in both.
    resources.RegisterPrefab(core::ResourceAssetsLibrary::ItemWidgetMedium.FullPath(), BuildArsenalCard);
    // BuildOfferItemCard takes a width besides the root, so a small lambda fixes that width to
    // give the one-argument form that the store expects. The lambdas capture nothing and hold no
    // state.
    resources.RegisterPrefab("Prefabs/UI/Menu/ItemWidgetSmallOffer",
                             [](engine::GameObject& root) { BuildOfferItemCard(root, 160); });
    resources.RegisterPrefab("Prefabs/UI/Menu/ItemWidgetMediumOffer",
                             [](engine::GameObject& root) { BuildOfferItemCard(root, 330); });
    resources.RegisterPrefab(menu::OfferContentInitProcessor::kEmptyItemPath, BuildOfferEmptyItem);
    // The equipment view, reward and HUD editor prefabs are registered by their own modules
    // through the same store, so one call to this function covers the menu canvas and those
    // prefabs too.
    RegisterEquipmentItemViewPrefab(resources);
    RegisterRewardPrefabs(resources);
    RegisterHudEditorPrefabs(resources);
}

}  // namespace fox::content
