#include "content/prefabs/MenuPrefabs.h"

#include <cstdint>
#include <string>
#include <vector>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/PrefabParts.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "core/ui/PanelsContainer.h"
#include "core/ui/StateView.h"
#include "core/ui/StatesContainer.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/arsenal/controllers/CharStatsViews.h"
#include "menu/arsenal/screen/ArsenalViews.h"
#include "menu/modes/GameModeViews.h"
#include "menu/scene/MenuSmallViews.h"
#include "menu/shop/ShopViews.h"
#include "ui/buttons/ButtonSmallViews.h"
#include "ui/buttons/ButtonWidgets.h"
#include "ui/interpolators/UICountInterpolator.h"
#include "ui/interpolators/UIDampingInterpolatorDriver.h"
#include "ui/interpolators/UIInterpolatorGroup.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/signals/ClickSignalSources.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/ShadowTextView.h"
#include "ui/views/SkillViews.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/views/WidgetViews.h"
#include "ui/views/progress/CircleProgress.h"
#include "ui/views/progress/DeltaProgressLine.h"
#include "ui/views/progress/SimpleProgressLine.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::content {

namespace {

using prefabs::AddPanel;
using prefabs::Child;

// A view on a child of its container's object, listed in the container.
template <class V, class C>
V* MenuView(C& container, const std::string& name) {
    auto* view = Child<V>(*container.gameObject(), name);
    container.AddView(view);
    return view;
}

ui::StandardTextView* WithText(ui::StandardTextView* view) {
    view->_Text = engine::Ref<engine::Text>(view->gameObject()->AddComponent<engine::Text>());
    return view;
}

template <class TPart>
void CharStat(menu::CharStatsView& stats, const std::string& name) {
    auto* part = MenuView<TPart>(stats, name);
    auto* stat = MenuView<menu::CharStatView>(*part, "CharStatView");
    stat->_ValueText = engine::Ref<engine::Text>(Child<engine::Text>(*stat->gameObject(), "Value"));
    stat->_ZeroText = engine::Ref<engine::Text>(Child<engine::Text>(*stat->gameObject(), "Zeros"));
}

void BuildArsenalPanel(engine::GameObject& root, core::PanelsContainer& container) {
    auto* arsenal = AddPanel<ui::ArsenalPanel>(root, container);
    MenuView<battle::equipment::EquipmentItemsHostView>(*arsenal, "EquipmentItemsHost");
    auto* stats = MenuView<menu::CharStatsView>(*arsenal, "CharStats");
    auto* level = MenuView<menu::CharStatLevelView>(*stats, "Level");
    WithText(MenuView<ui::ItemLevelTextView>(*level, "LevelText"));
    auto* circle = MenuView<ui::CircleProgress>(*level, "Circle");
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

// The settings panel's version label (the application's version when the canvas is built), the
// profile's nickname input and the lobby's overlay for what comes soon.
void BuildMenuSmallViews(core::PanelsContainer& container) {
    auto* settings = container.GetView<ui::SettingsPanel>();
    auto* version = MenuView<menu::AppVersionView>(*settings, "AppVersion");
    version->AppVersion = engine::Ref<engine::Text>(version->gameObject()->AddComponent<engine::Text>());
    if (engine::Engine* engine = engine::Engine::Current())
        version->AppVersion->set_text(engine->application().version());
    auto* profile = container.GetView<ui::ProfilePanel>();
    auto* name = MenuView<menu::UserNameInputView>(*profile, "UserNameInput");
    auto* field = Child<engine::InputField>(*name->gameObject(), "Field");
    field->set_textComponent(Child<engine::Text>(*field->gameObject(), "Text"));
    name->OnValidate();
    name->_Text = engine::Ref<engine::Text>(field->textComponent());
    auto* soon = MenuView<menu::AvailableSoonView>(*container.GetView<ui::LobbyPanel>(), "AvailableSoon");
    soon->gameObject()->AddComponent<engine::CanvasGroup>();
    soon->OnValidate();
}

// The lobby's game-mode selector, one line a mode (any, team deathmatch, point capture), above the
// battle button.
void BuildLobbyModes(ui::LobbyPanel& lobby) {
    struct ModeLine {
        std::uint8_t id;
        const char* name;
    };
    for (const ModeLine& mode :
         {ModeLine{0, "Any mode"}, ModeLine{1, "Team deathmatch"}, ModeLine{2, "Point capture"}}) {
        engine::GameObject* object =
            Child(*lobby.gameObject(), std::string("GameMode") + std::to_string(mode.id));
        object->AddComponent<engine::RectTransform>()->set_sizeDelta({320.0f, 72.0f});
        auto* line = object->AddComponent<menu::GameModLineView>();
        lobby.AddView(line);
        line->ModId = mode.id;
        line->ModeSelectButton = engine::Ref<engine::Button>(object->AddComponent<engine::Button>());
        line->Selector = engine::Ref<engine::Image>(Child<engine::Image>(*object, "Selector"));
        line->ModName = engine::Ref<engine::Text>(Child<engine::Text>(*object, "ModName"));
        line->ModName->set_text(mode.name);
        line->ModIconBackGround =
            engine::Ref<engine::Image>(Child<engine::Image>(*object, "ModIconBackGround"));
        line->ModIcon = engine::Ref<engine::Image>(Child<engine::Image>(*object, "ModIcon"));
        line->DefaultTextColor = std::make_shared<ui::PalleteColor>("Text/Default");
        line->SelectedTextColor = std::make_shared<ui::PalleteColor>("Game/UI/GreenText");
        line->DefaultIconColor = std::make_shared<ui::PalleteColor>("Team/Neutral");
        line->SelectedIconColor = std::make_shared<ui::PalleteColor>("Team/Ally");
        line->DefaultIconBackground = std::make_shared<ui::PalleteColor>("Notification/Common");
        line->SelectedIconBackground = std::make_shared<ui::PalleteColor>("Notification/Message");
        line->SelectorColor = std::make_shared<ui::PalleteColor>("Team/Ally");
    }
    auto* battle = MenuView<menu::BattleButtonContainerView>(lobby, "BattleButtonContainer");
    battle->gameObject()->AddComponent<engine::RectTransform>();
    engine::GameObject* button = Child(*battle->gameObject(), "BattleButton");
    button->AddComponent<engine::Button>();
    auto* source = button->AddComponent<ui::BattleButtonSignalSource>();
    source->OnValidate();
    battle->AddView(source);
    auto* text = WithText(MenuView<menu::BattleButtonText>(*battle, "Text"));
    text->_Text->set_text("Battle");
}

// The states an item panel button takes, after the markers of its data.
const std::vector<std::string>& ItemPanelButtonStates() {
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
    auto* button = MenuView<TWidget>(item, name);
    auto* states = MenuView<core::StatesContainer>(*button, "States");
    engine::GameObject* look = Child(*states->gameObject(), "Look");
    look->AddComponent<engine::CanvasGroup>();
    auto* view = look->AddComponent<core::StateView>();
    view->ActiveInStates = ItemPanelButtonStates();
    WithText(MenuView<ui::ButtonStandardNameView>(*view, "Caption"));
    states->Validate();
}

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
    count->set_Text("0");
    auto* counter = count->gameObject()->AddComponent<ui::UICountInterpolator>();
    count->gameObject()->AddComponent<ui::UIInterpolatorGroup>()->Interpolators.emplace_back(counter);
    auto* panel = MenuView<ui::RPWidgetEquipPanelView>(*rating, "Counter");
    panel->UICountInterpolator = engine::Ref<ui::UICountInterpolator>(counter);
    panel->InterpolatorDriver = engine::Ref<ui::UIInterpolatorDriver>(
        count->gameObject()->AddComponent<ui::UIDampingInterpolatorDriver>());
    WithText(MenuView<ui::StatDeltaView>(*rating, "Delta"));
    MenuView<ui::StatsWidgetView>(*item, "Stats");
    MenuView<ui::ItemAbilitiesView>(*item, "Abilities");
    ItemPanelButton<ui::EquipButtonWidgetView>(*item, "EquipButton");
    ItemPanelButton<ui::UpgradeButtonWidgetView>(*item, "UpgradeButton");
}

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
    auto* lineImage = line->gameObject()->AddComponent<engine::Image>();
    line->_Image = engine::Ref<engine::Graphic>(lineImage);
    auto* lineView = line->gameObject()->AddComponent<ui::ImageView>();
    lineView->_image = engine::Ref<engine::Image>(lineImage);
    stat->AddView(lineView);
    auto* delta = MenuView<ui::DeltaProgressLine>(*stat, "DeltaLine");
    delta->_Image = engine::Ref<engine::Graphic>(delta->gameObject()->AddComponent<engine::Image>());
    delta->_StatLine = engine::Ref<ui::SimpleProgressLine>(line);
    WithText(MenuView<ui::StatDeltaView>(*stat, "Delta"));
    auto* name = MenuView<ui::StatNameView>(*stat, "Name");
    name->_Normal = engine::Ref<engine::Text>(name->gameObject()->AddComponent<engine::Text>());
    WithText(MenuView<ui::StatCountView>(*stat, "Count"));
    StatColors<ui::StatTextColorView>(*stat, "TextColors");
    StatColors<ui::StatLineColorView>(*stat, "LineColors");
}

// One ability of the item card: its fading group, description, rarity tint and icon.
void BuildAbilityWidget(engine::GameObject& root) {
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

void BuildMenuCanvas(engine::GameObject& root) {
    auto* container = root.AddComponent<core::PanelsContainer>();
    BuildWalletWidget(*AddPanel<ui::SharedPanel>(root, *container));
    BuildLobbyModes(*AddPanel<ui::LobbyPanel>(root, *container));
    AddPanel<ui::RotationPanel>(root, *container);
    BuildArsenalPanel(root, *container);
    BuildItemPanel(root, *container);
    AddPanel<ui::ItemScrollPanel>(root, *container);
    AddPanel<ui::WalletPanel>(root, *container);
    AddPanel<ui::BackPanel>(root, *container);
    AddPanel<ui::BodySlotsPanel>(root, *container);
    AddPanel<ui::ShopPanel>(root, *container);
    AddPanel<ui::ContractsPanel>(root, *container);
    AddPanel<ui::SettingsPanel>(root, *container);
    AddPanel<ui::ProfilePanel>(root, *container);
    AddPanel<ui::RewardPanel>(root, *container);
    AddPanel<ui::OfferPanel>(root, *container);
    AddPanel<ui::OfferSplashScreenPanel>(root, *container);
    AddPanel<ui::RewardChoosePanel>(root, *container);
    AddPanel<ui::AvatarSelectPanel>(root, *container);
    AddPanel<ui::MenuDevPanel>(root, *container);
    AddPanel<ui::LeaguesPanel>(root, *container);
    AddPanel<ui::KeysPanel>(root, *container);
    AddPanel<ui::LevelUpPanel>(root, *container);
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
    AddPanel<ui::CustomizationElementControlsPanel>(root, *container);
    BuildMenuSmallViews(*container);
}

}  // namespace

void RegisterMenuPrefabs(engine::ResourceStore& resources) {
    resources.RegisterPrefab("Prefabs/UI/Builds/MenuCanvas", BuildMenuCanvas);
    resources.RegisterPrefab(core::ResourceAssetsLibrary::StatView.FullPath(), BuildStatWidget);
    resources.RegisterPrefab(core::ResourceAssetsLibrary::AbilityView.FullPath(), BuildAbilityWidget);
    RegisterEquipmentItemViewPrefab(resources);
}

}  // namespace fox::content
