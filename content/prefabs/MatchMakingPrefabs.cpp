/*
 * Registers the match-making canvas as a single prefab whose builder creates the whole tree in
 * code. The canvas root gets a panels container first, and each panel is then added through it.
 * The two larger panels have builders of their own, which create the child objects, fill the
 * views' reference fields and pass the views to the panel with `AddView`. Where a view has
 * `OnValidate`, it is called by hand once the components beside it are in place, so the order of
 * the `AddComponent` calls matters.
 */
#include "content/prefabs/MatchMakingPrefabs.h"

#include <string>

#include "content/prefabs/PrefabParts.h"
#include "core/localization/RuntimeLocalizedText.h"
#include "core/ui/PanelsContainer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/canvas-manager/TimerController.h"
#include "ui/canvas-manager/UIManager.h"
#include "ui/matchmaking/MatchMakingPanels.h"
#include "ui/matchmaking/MatchmakingMapViews.h"
#include "ui/matchmaking/MatchmakingSearchPanel.h"
#include "ui/matchmaking/UnitMMWidgetView.h"
#include "ui/panels/SharedPanel.h"
#include "ui/views/StandardCountView.h"
#include "ui/views/UIText.h"

namespace fox::content {

namespace {

using engine::GameObject;
using prefabs::AddPanel;
using prefabs::Child;

ui::UIText* UiLabel(GameObject& parent, const std::string& name) {
    return Child(parent, name)->AddComponent<ui::UIText>();
}

// The text goes on first, so it is already on the object when the localized component is added.
// The latter is returned, as the map views refer to that and not to the text.
core::RuntimeLocalizedText* LocalizedLabel(GameObject& parent, const std::string& name) {
    GameObject* object = Child(parent, name);
    object->AddComponent<ui::UIText>();
    return object->AddComponent<core::RuntimeLocalizedText>();
}

// Builds one player's slot. The side goes straight into the team id: 0 for the user and allies, 1
// for enemies. Texts and images sit under "Filled", so switching that object off hides them
// together; both "Filled" and "Empty" are left active here.
ui::UnitMMWidgetView* Widget(GameObject& parent, const std::string& name, std::uint8_t side, bool user) {
    GameObject* object = Child(parent, name);
    auto* widget = object->AddComponent<ui::UnitMMWidgetView>();
    widget->_TeamId = side;
    GameObject* filled = Child(*object, "Filled");
    widget->_Filled = engine::Ref<GameObject>(filled);
    widget->_Empty = engine::Ref<GameObject>(Child(*object, "Empty"));
    widget->_NicknameText = engine::Ref<engine::Text>(UiLabel(*filled, "Nickname"));
    widget->_ExpText = engine::Ref<engine::Text>(UiLabel(*filled, "Exp"));
    widget->_LevelText = engine::Ref<engine::Text>(UiLabel(*filled, "Level"));
    widget->_Background =
        engine::Ref<engine::Image>(Child(*filled, "Background")->AddComponent<engine::Image>());
    widget->_HeadImage = engine::Ref<engine::Image>(Child(*filled, "Head")->AddComponent<engine::Image>());
    // Only the user's own slot gets this colour; in the others the field stays as constructed, so
    // code that reads it must allow for that.
    if (user) widget->_UserColor = std::make_shared<ui::PalleteColor>("Team/Ally");
    return widget;
}

// The group is added before the view and `OnValidate` runs last, so a lookup of components on the
// same object can already find the group there.
template <class TView>
TView* Fading(GameObject& parent, const std::string& name) {
    GameObject* object = Child(parent, name);
    object->AddComponent<engine::CanvasGroup>();
    auto* view = object->AddComponent<TView>();
    view->OnValidate();
    return view;
}

// The views are added to the panel as one flat list, even those nested deeper in the tree, such as
// the map view and its control points inside the map canvas. A new view needs its own `AddView`
// call; being a child object is not enough.
void BuildMatchMakingPanel(GameObject& root, core::PanelsContainer& container) {
    auto* panel = AddPanel<ui::MatchMakingPanel>(root, container);
    GameObject& object = *panel->gameObject();

    GameObject* teams = Child(object, "Teams");
    panel->AddView(Widget(*teams, "UserWidget", 0, true));
    for (int i = 1; i <= 5; ++i) panel->AddView(Widget(*teams, "AllyWidget" + std::to_string(i), 0, false));
    for (int i = 1; i <= 5; ++i) panel->AddView(Widget(*teams, "EnemyWidget" + std::to_string(i), 1, false));

    panel->AddView(Child(object, "HeaderPlaceholder")->AddComponent<ui::MapHeaderPlaceholderContainerView>());
    panel->AddView(Child(object, "HelpPlaceholder")->AddComponent<ui::MapHelpContainerPlaceholderView>());

    GameObject* header = Child(object, "MapHeader");
    auto* headerView = header->AddComponent<ui::MapHeaderView>();
    headerView->MapName = engine::Ref<core::RuntimeLocalizedText>(LocalizedLabel(*header, "MapName"));
    // The header starts inactive but is still added to the panel below, so the panel has the view
    // before it is first shown. The help block does the same.
    header->SetActive(false);
    panel->AddView(headerView);

    GameObject* help = Child(object, "MapHelp");
    auto* helpView = help->AddComponent<ui::MapHelpContainerView>();
    helpView->GameModeIcon =
        engine::Ref<engine::Image>(Child(*help, "GameModeIcon")->AddComponent<engine::Image>());
    helpView->Header = engine::Ref<core::RuntimeLocalizedText>(LocalizedLabel(*help, "Header"));
    helpView->Help = engine::Ref<core::RuntimeLocalizedText>(LocalizedLabel(*help, "Help"));
    help->SetActive(false);
    panel->AddView(helpView);

    panel->AddView(Fading<ui::MatchmakingPlugView>(object, "Plug"));
    auto* mapCanvas = Fading<ui::MatchmakingMapCanvasView>(object, "MapCanvas");
    panel->AddView(mapCanvas);
    GameObject* minimap = Child(*mapCanvas->gameObject(), "Minimap");
    minimap->AddComponent<engine::RectTransform>()->set_sizeDelta({400, 400});
    minimap->AddComponent<engine::RawImage>();
    auto* mapView = minimap->AddComponent<ui::MatchmakingMapView>();
    // Runs after the rect and the raw image have been added; moving it up would validate the view
    // without them.
    mapView->OnValidate();
    panel->AddView(mapView);
    // These names count from 0 ("ControlPoint0" to "ControlPoint2"), while the team widgets above
    // count from 1. No position is set here, so the points start together at the minimap's centre.
    for (int i = 0; i < 3; ++i) {
        auto* point =
            Child(*minimap, "ControlPoint" + std::to_string(i))->AddComponent<ui::MatchmakingCPWidgetView>();
        // The text is added after the view but before `OnValidate`, which is the order that counts
        // here.
        point->gameObject()->AddComponent<ui::UIText>();
        point->OnValidate();
        panel->AddView(point);
    }
}

// Two types differ only in the case of one letter: `MatchMakingSearchPanel` is the panel held by
// the container, `MatchmakingSearchPanel` a component on the same object that holds the progress
// text and the timer. Only the count view is passed to `AddView`.
void BuildSearchPanel(GameObject& root, core::PanelsContainer& container) {
    auto* panel = AddPanel<ui::MatchMakingSearchPanel>(root, container);
    GameObject& object = *panel->gameObject();
    auto* search = object.AddComponent<ui::MatchmakingSearchPanel>();
    search->_ProgressText = engine::Ref<engine::Text>(UiLabel(object, "Progress"));
    GameObject* timer = Child(object, "SearchTimer");
    auto* timerController = timer->AddComponent<ui::canvasmanager::TimerController>();
    // The timer writes to a text on its own object, unlike the progress text, which has a child
    // object to itself.
    timerController->_Text = engine::Ref<engine::Text>(timer->AddComponent<ui::UIText>());
    search->_SearchTimer = engine::Ref<ui::canvasmanager::TimerController>(timerController);
    GameObject* count = Child(object, "Count");
    count->AddComponent<ui::UIText>();
    auto* countView = count->AddComponent<ui::StandardCountView>();
    countView->OnValidate();
    panel->AddView(countView);
}

}  // namespace

void RegisterMatchMakingPrefabs(engine::ResourceStore& resources) {
    resources.RegisterPrefab("Prefabs/UI/Builds/MatchMakingCanvas", [](GameObject& root) {
        root.AddComponent<engine::RectTransform>()->set_sizeDelta({1920, 1080});
        root.AddComponent<engine::Canvas>();
        // Must exist before the first `AddPanel`, since every panel below is given this container.
        auto* container = root.AddComponent<core::PanelsContainer>();
        // Every canvas carries the shared panel its panels service reads at load.
        AddPanel<ui::SharedPanel>(root, *container);
        BuildMatchMakingPanel(root, *container);
        BuildSearchPanel(root, *container);
        AddPanel<ui::MatchMakingTipPanel>(root, *container);
        AddPanel<ui::MatchMakingLoadingPanel>(root, *container);
        // Comes last, so the container and its panels are complete by the time the manager is
        // added.
        root.AddComponent<ui::canvasmanager::UIManager>();
    });
}

}  // namespace fox::content
