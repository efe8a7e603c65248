/*
 * Builds a test fixture that runs menu services against the sample game's rules and a canvas made
 * in code. SetUp() fills the outer container first, then creates a menu container with the outer
 * one as its parent, then the canvas with its panels, and loads the UI panels service last. Tests
 * load further services through LoadMenuService(), fire signals on the bus and read the views
 * through the pointers the fixture keeps. TearDown() unloads the menu context and drops the
 * fixture's subscriptions.
 */
#pragma once

#include <memory>
#include <string>

#include "backend/services/SharedTimeContextService.h"
#include "backend/time/SharedTime.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/frame/UnityEventProvider.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/goals/LeaguesViews.h"
#include "menu/scene/MenuSmallViews.h"
#include "menu/scene/ProfileViews.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/views/AvatarImageView.h"
#include "ui/views/BattleKeysTimerView.h"
#include "ui/views/ExperienceCountView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/views/UserNameView.h"
#include "ui/views/UserWidgetView.h"
#include "ui/views/progress/SimpleProgressLine.h"
#include "ui/widgets/ItemSlotWidget.h"
#include "ui/widgets/ItemViews.h"

namespace fox::menu::testing {

// The sample game's rules with the client data and the real rules router, the shared clock on the
// manual one, and a menu whose canvas holds the lobby's profile widgets, the level-up notice, the
// leagues list and button and the profile panel, laid out as the menu canvas lays them out.
class LobbyProfileTest : public ClientDataRulesTest {
protected:
    void SetUp() override {
        UseItems();
        // Tests write to this object directly, for example to replace AvatarsData before a service
        // reads it.
        data = LoadService()->ClientData();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        provider = engine::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(provider));
        auto* time = engine::GameObject::Create("SharedTime")->AddComponent<backend::SharedTime>();
        container().RegisterInstance(core::ShareEngineObject(time));
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<backend::SharedTimeContextService>(
            container());

        menu = std::make_shared<core::MenuContainer>();
        // Through this link, services loaded from the menu container reach what sits in the outer
        // one, such as the account service the nickname test registers there.
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        menuContext = std::make_shared<core::MainMenuContext>();
        menu->RegisterInstance(menuContext);
        canvas = engine::GameObject::Create("MenuCanvas")->AddComponent<core::PanelsContainer>();
        ArsenalTestPanel<ui::SharedPanel>(*canvas);
        BuildLobby(*ArsenalTestPanel<ui::LobbyPanel>(*canvas));
        auto* levelUp =
            ArsenalTestView<ui::LevelUpView>(*ArsenalTestPanel<ui::LevelUpPanel>(*canvas), "LevelUp");
        levelUp->Level = engine::Ref<engine::Text>(TextChild(*levelUp->gameObject(), "Level"));
        levelUp->OkButton = engine::Ref<engine::Button>(
            engine::GameObject::Create("Ok", levelUp->transform())->AddComponent<engine::Button>());
        BuildLeagues(*ArsenalTestPanel<ui::LeaguesPanel>(*canvas));
        auto* leaguesButton = ArsenalTestView<ui::LeaguesButtonView>(
            *ArsenalTestPanel<ui::LeaguesButtonPanel>(*canvas), "Leagues");
        leaguesButton->gameObject()->AddComponent<engine::Button>();
        // The Button is added after the view was created, so Awake() is called by hand to run with
        // the Button in place.
        leaguesButton->Awake();
        BuildProfile(*ArsenalTestPanel<ui::ProfilePanel>(*canvas));
        ArsenalTestPanel<ui::AvatarSelectPanel>(*canvas);
        // Registered once the panels are built, and before the UI panels service, which loads from
        // the same container.
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(*menu, canvas);
        ui = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ui::MainMenuUiPanelsService>(
            *menu);
    }
    // A test may have unloaded the menu context already, so this can be its second unload.
    // Handlers subscribed with the fixture as their owner, in a set-up or in a test body, go in
    // the one call after it.
    void TearDown() override {
        menuContext->UnloadService();
        bus->UnSubscribeFromAll(this);
    }

    // Puts the Text on a new child object, whereas TextView() puts it on the view's own object.
    static engine::Text* TextChild(engine::GameObject& parent, const std::string& name) {
        return engine::GameObject::Create(name, parent.transform())->AddComponent<engine::Text>();
    }
    template <class V, class C>
    static V* TextView(C& container, const std::string& name) {
        auto* view = ArsenalTestView<V>(container, name);
        // The type of view depends on V, so the template keyword is needed for the < to be read as
        // the start of template arguments.
        view->_Text = engine::Ref<engine::Text>(view->gameObject()->template AddComponent<engine::Text>());
        return view;
    }
    // Avatar, level, experience and progress line hang under the user widget, while the name, the
    // keys and their timer hang directly under the lobby panel.
    void BuildLobby(ui::LobbyPanel& lobby) {
        auto* widget = ArsenalTestView<ui::UserWidgetView>(lobby, "UserWidget");
        avatar = ArsenalTestView<ui::AvatarImageView>(*widget, "Avatar");
        avatar->_image = engine::Ref<engine::Image>(avatar->gameObject()->AddComponent<engine::Image>());
        level = TextView<ui::LevelNumberView>(*widget, "Level");
        experience = TextView<ui::ExperienceCountView>(*widget, "Experience");
        line = ArsenalTestView<ui::SimpleProgressLine>(*widget, "Line");
        line->_Image = engine::Ref<engine::Graphic>(line->gameObject()->AddComponent<engine::Image>());
        name = TextView<ui::UserNameView>(lobby, "UserName");
        keys = ArsenalTestView<ui::MenuKeysView>(lobby, "Keys");
        keys->_KeysStorageAmount = engine::Ref<engine::Text>(TextChild(*keys->gameObject(), "Amount"));
        keys->_KeysStorageLimit = engine::Ref<engine::Text>(TextChild(*keys->gameObject(), "Limit"));
        keys->_Timer = engine::Ref<engine::Text>(TextChild(*keys->gameObject(), "Timer"));
        keysTimer = ArsenalTestView<ui::BattleKeysTimerView>(lobby, "KeysTimer");
        keysTimer->gameObject()->AddComponent<engine::CanvasGroup>();
        // Runs after the CanvasGroup is added, as the view was created without one.
        keysTimer->OnValidate();
    }
    void BuildLeagues(ui::LeaguesPanel& panel) {
        leagues = ArsenalTestView<LeaguesView>(panel, "Leagues");
        leagues->PlayerScoresText = engine::Ref<engine::Text>(TextChild(*leagues->gameObject(), "Scores"));
        leagues->ItemsRoot = engine::Ref<engine::Transform>(
            engine::GameObject::Create("Items", leagues->transform())->transform());
        engine::GameObject* row = engine::GameObject::Create("ItemTemplate", leagues->transform());
        // The template is a pattern for rows, so it stays inactive. It sits beside ItemsRoot and
        // not in it, so the root starts empty.
        row->SetActive(false);
        auto* item = row->AddComponent<LeaguesItemView>();
        item->_NameText = engine::Ref<engine::Text>(TextChild(*row, "Name"));
        item->_LevelText = engine::Ref<engine::Text>(TextChild(*row, "Level"));
        item->_ScoresText = engine::Ref<engine::Text>(TextChild(*row, "Scores"));
        item->_Checkmark =
            engine::Ref<engine::GameObject>(engine::GameObject::Create("Checkmark", row->transform()));
        leagues->ItemTemplate = engine::Ref<LeaguesItemView>(item);
    }
    void BuildProfile(ui::ProfilePanel& profile) {
        nameInput = ArsenalTestView<UserNameInputView>(profile, "UserNameInput");
        auto* field =
            engine::GameObject::Create("Field", nameInput->transform())->AddComponent<engine::InputField>();
        field->set_textComponent(TextChild(*field->gameObject(), "Text"));
        // Called once the field and its text exist; the nickname test then gets the field through
        // InputField().
        nameInput->OnValidate();
        playerId = ArsenalTestView<PlayerIDView>(profile, "PlayerID");
        playerId->TextID = engine::Ref<engine::Text>(TextChild(*playerId->gameObject(), "Text"));
        playerId->CopyIDButton = engine::Ref<engine::Button>(
            engine::GameObject::Create("Copy", playerId->transform())->AddComponent<engine::Button>());
    }
    // Loads from the menu container; a service meant for the outer one is loaded with container()
    // instead.
    template <class S>
    std::shared_ptr<S> LoadMenuService() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<S>(*menu);
    }
    // A state derived from TState counts too, and with no current state the cast gives null and
    // the answer is false.
    template <class TState>
    bool InState() const {
        return std::dynamic_pointer_cast<TState>(ui->CurrentState()) != nullptr;
    }

    std::shared_ptr<matchnet::ClientContextDataGroup> data;
    core::UnityEventProvider* provider = nullptr;
    std::shared_ptr<core::MenuContainer> menu;
    std::shared_ptr<core::MainMenuContext> menuContext;
    core::PanelsContainer* canvas = nullptr;
    // Shares its name with the namespace; a name before :: is looked up only among namespaces,
    // types and templates, so ui:: still means the namespace.
    std::shared_ptr<ui::MainMenuUiPanelsService> ui;
    // Plain pointers to components in the scene, null until SetUp() has run the Build methods. The
    // fixture does not delete them.
    ui::AvatarImageView* avatar = nullptr;
    ui::LevelNumberView* level = nullptr;
    ui::ExperienceCountView* experience = nullptr;
    ui::SimpleProgressLine* line = nullptr;
    ui::UserNameView* name = nullptr;
    ui::MenuKeysView* keys = nullptr;
    ui::BattleKeysTimerView* keysTimer = nullptr;
    LeaguesView* leagues = nullptr;
    UserNameInputView* nameInput = nullptr;
    PlayerIDView* playerId = nullptr;
};

}  // namespace fox::menu::testing
