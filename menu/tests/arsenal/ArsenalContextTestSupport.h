/*
 * Builds the arsenal menu in memory for tests: helper templates make views, panels and animators,
 * and the fixture assembles them into a scene. SetUp loads the client data, the router, the menu
 * container, the canvas and the panels service in that order, but leaves the arsenal itself to
 * LoadArsenal, so a derived fixture can register further services first. Tests then fire signals
 * on the bus, call Frame to let buffered ones arrive, and read the outcome through the fixture's
 * fields. TearDown unloads the menu context and drops the fixture's subscriptions.
 */
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/localization/ILocalization.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/ui/PanelsContainer.h"
#include "core/ui/StateView.h"
#include "core/ui/StatesContainer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/arsenal/context/ArsenalBackgroundAnimatorView.h"
#include "menu/arsenal/context/ArsenalContextService.h"
#include "menu/arsenal/controllers/CharStatsViews.h"
#include "menu/arsenal/screen/ArsenalViews.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "menu/tests/arsenal/ProcessorTestSupport.h"
#include "ui/buttons/ButtonSmallViews.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/WidgetViews.h"
#include "ui/views/progress/CircleProgress.h"

namespace fox::menu::testing {

// Texts made of a prefix, the key and a suffix; a fault on demand.
class ArsenalTestTexts : public rt::Object, public core::ILocalization {
    FOX_INLINE_CLASS(ArsenalTestTexts, "Tests.ArsenalTestTexts", rt::Object, core::ILocalization)
public:
    ArsenalTestTexts(std::string prefix, std::string suffix)
        : Prefix(std::move(prefix)), Suffix(std::move(suffix)) {}
    // The listener is dropped and an empty subscription returned, so code under test is never told
    // of a locale change.
    rt::Subscription AddOnChangeLocale(std::function<void()>) override { return {}; }
    bool RemoveOnChangeLocale(rt::Subscription) override { return false; }
    rt::ScopedSubscription SubscribeOnChangeLocale(std::function<void()>) override { return {}; }
    const std::string& CurrentLocale() const override { return locale_; }
    // Ignored: the current locale stays en_US for the life of the object.
    void SetCurrentLocale(const std::string&) override {}
    ::fox::engine::SystemLanguage CurrentLanguage() const override { return {}; }
    const std::vector<std::string>& Languages() override { return languages_; }
    // With the prefix "<" and the suffix ">", the key "A" gives "<A>", so a test can tell a
    // looked-up text from a raw key. The fail flag is read on each call and can be switched in the
    // middle of a test.
    std::string Get(std::string_view key) override {
        if (fail) throw std::runtime_error("texts are gone");
        return Prefix + std::string(key) + Suffix;
    }
    // Returns the bare key: the arguments, the prefix, the suffix and the fail flag play no part
    // here.
    std::string Format(std::string_view key, std::span<const rt::FormatArg>) override {
        return std::string(key);
    }

    std::string Prefix;
    std::string Suffix;
    bool fail = false;

private:
    std::string locale_ = "en_US";
    std::vector<std::string> languages_;
};

// A view on a child object, listed in its container.
template <class V, class C>
V* ArsenalTestView(C& container, const std::string& name) {
    // The child hangs under the container's transform and the component belongs to that child, so
    // the returned pointer does not own the view.
    auto* view = ::fox::engine::GameObject::Create(name, container.transform())->template AddComponent<V>();
    container.AddView(view);
    return view;
}

// Makes a panel on its own object under the canvas, named after its type. The rect and the nested
// canvas are added before the panel component, and OnValidate runs before the panel is listed, so
// the canvas receives a panel that is already set up.
template <class TPanel>
TPanel* ArsenalTestPanel(core::PanelsContainer& canvas) {
    ::fox::engine::GameObject* object =
        ::fox::engine::GameObject::Create(rt::TypeOf<TPanel>().Name(), canvas.transform());
    object->AddComponent<::fox::engine::RectTransform>();
    object->AddComponent<::fox::engine::Canvas>();
    auto* panel = object->template AddComponent<TPanel>();
    panel->OnValidate();
    canvas.AddView(panel);
    return panel;
}

// An animator whose controller knows these triggers.
inline ::fox::engine::Animator* ArsenalTestAnimator(::fox::engine::GameObject& object,
                                                    std::vector<std::string> triggers) {
    auto controller = std::make_shared<::fox::engine::AnimatorController>();
    // A trigger has to be declared on the controller by name, so a trigger that a test wants to
    // read later belongs in this list.
    for (const auto& trigger : triggers)
        controller->parameters.push_back({trigger, ::fox::engine::AnimatorControllerParameterType::Trigger});
    // One layer with Idle as its single state: there is no other state to move on to, so a fired
    // trigger can still be read with IsTriggerSet a frame later.
    controller->layers = {
        ::fox::engine::AnimatorControllerLayer{"Base Layer", 1, false, {{"Idle"}}, "Idle", {}}};
    auto* animator = object.AddComponent<::fox::engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    return animator;
}

// The arsenal as the menu loads it, over the sample game's rules: the client data and the rules
// router, a menu canvas with the arsenal's panels, the real panels service and the scene's views in
// the menu container, then the service; frames step the clock.
class ArsenalContextTest : public ClientDataRulesTest {
protected:
    // The order matters: each step registers or loads what later ones look up. An override has to
    // call this first and LoadArsenal afterwards, with its own registrations in between.
    void SetUp() override {
        ::fox::engine::Debug::console()->AddSink(log);
        UseItems();
        LoadService();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        data = context->GetDataGroup<matchnet::ClientContextDataGroup>();
        auto* routines =
            ::fox::engine::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        // An aliasing pointer over an empty owner: the container gets a usable pointer but never
        // deletes the component, which belongs to its game object.
        container().RegisterInstance<core::ICoroutineExecutor>(
            std::shared_ptr<core::ICoroutineExecutor>(std::shared_ptr<void>(), routines));
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        // Registers a builder under the view's asset path in place of a real prefab. It receives
        // the root of the new object and gives it the item view with its button and frame
        // children.
        engine().resources().RegisterPrefab(
            battle::equipment::EquipmentItemView::Asset.FullPath(), [](::fox::engine::GameObject& root) {
                auto* item = root.AddComponent<battle::equipment::EquipmentItemView>();
                ArsenalTestView<battle::equipment::SelectEquipmentButton>(*item, "Button");
                ArsenalTestView<battle::equipment::SelectFrameView>(*item, "Frame");
            });
        menu = std::make_shared<core::MenuContainer>();
        // Links the menu scope to the global container, where the bus, the context and the rules
        // are registered.
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        menuContext = std::make_shared<core::MainMenuContext>();
        menu->RegisterInstance(menuContext);
        // Comes before the panels service is loaded, because its last line registers the canvas
        // provider in the menu container.
        BuildCanvas();
        ui = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ui::MainMenuUiPanelsService>(
            *menu);
        auto* upgrade = ::fox::engine::GameObject::Create("UpgradeProcess");
        upgradeView = upgrade->AddComponent<UpgradeProcessView>();
        // The animator is assigned before Initialize, and the trigger names are the ones the
        // upgrade process tests ask for, such as "In", "Error" and "Done".
        upgradeView->_Animator = ::fox::engine::Ref<::fox::engine::Animator>(
            ArsenalTestAnimator(*upgrade, {"In", "Out", "Done", "Error"}));
        upgradeView->Initialize();
        auto* backgroundObject = ::fox::engine::GameObject::Create("ArsenalBackground");
        auto* animator = ArsenalTestAnimator(*backgroundObject, {"Show", "Hide"});
        background = backgroundObject->AddComponent<ArsenalBackgroundAnimatorView>();
        background->_Animator = ::fox::engine::Ref<::fox::engine::Animator>(animator);
        background->Initialize();
    }
    void TearDown() override {
        // A test that leaves the menu itself has already unloaded and reset the context, so it can
        // be null here.
        if (menuContext) menuContext->UnloadService();
        // Handlers subscribed with this as their owner capture the fixture, so they must be gone
        // before it is destroyed.
        bus->UnSubscribeFromAll(this);
        ::fox::engine::Debug::console()->RemoveSink(log);
    }

    // Loads the service into the menu scope and then attaches a trace to the inner bus of its last
    // listener. Buffered signals show up on that inner bus a frame after they were fired on the
    // outer one. The roster must not be empty, since back() is taken without a check.
    void LoadArsenal() {
        service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<ArsenalContextService>(*menu);
        heard = std::make_unique<SignalTrace>(*service->Listeners().back()->InnerSignalBus);
    }
    // Thirty frames make one second of the clock, so a wait of two seconds takes 60 calls.
    void Frame() { step().Step(1.0f / 30.0f); }
    std::shared_ptr<shared::protocol::Item> Item(const std::string& id) { return game->Item(id); }
    // Goes over the bus and the router like a client signal, so the rules have applied the change
    // when this returns. A negative amount takes away: Grant("CURRENCY_SOFT", -1000) lowers the
    // balance.
    void Grant(const std::string& id, std::int32_t amount) {
        auto change = std::make_shared<shared::ChangeItemCountSharedLogicSignal>();
        change->Id = id;
        change->Amount = amount;
        bus->FireSignal(change);
    }

    // Builds the panels from the top down and keeps pointers to the views the tests read. Each
    // view is listed in its direct parent, so the nesting here is the nesting in which a container
    // can find its views.
    void BuildCanvas() {
        canvas = ::fox::engine::GameObject::Create("MenuCanvas")->AddComponent<core::PanelsContainer>();
        ArsenalTestPanel<ui::SharedPanel>(*canvas);
        ArsenalTestPanel<ui::LobbyPanel>(*canvas);
        ArsenalTestPanel<ui::RotationPanel>(*canvas);
        auto* arsenal = ArsenalTestPanel<ui::ArsenalPanel>(*canvas);
        ArsenalTestView<battle::equipment::EquipmentItemsHostView>(*arsenal, "Host");
        auto* stats = ArsenalTestView<CharStatsView>(*arsenal, "CharStats");
        auto* level = ArsenalTestView<CharStatLevelView>(*stats, "Level");
        auto* levelText = ArsenalTestView<ui::ItemLevelTextView>(*level, "Text");
        levelText->_Text = ::fox::engine::Ref<::fox::engine::Text>(
            levelText->gameObject()->AddComponent<::fox::engine::Text>());
        // The image is put on the circle's own object before OnValidate runs, so it is already in
        // place at that point.
        auto* circle = ArsenalTestView<ui::CircleProgress>(*level, "Circle");
        circle->gameObject()->AddComponent<::fox::engine::Image>();
        circle->OnValidate();
        power = Stat<CharStatTotalPowerView>(*stats);
        health = Stat<CharStatHealthView>(*stats);
        armor = Stat<CharStatArmorView>(*stats);
        auto* item = ArsenalTestPanel<ui::ItemPanel>(*canvas);
        ArsenalTestView<EquipItemPanelInterpolatorView>(*item, "Slide");
        // The last argument is an output: the helper stores the button's caption view in the field
        // passed to it.
        equipButton = ArsenalTestButton<ui::EquipButtonWidgetView>(*item, "EquipButton", equipCaption);
        upgradeButton =
            ArsenalTestButton<ui::UpgradeButtonWidgetView>(*item, "UpgradeButton", upgradeCaption);
        header = ArsenalTestView<ui::ItemHeaderWidgetView>(*item, "Header");
        headerName = ArsenalTestText<ui::ItemStandardNameView>(*header, "Name");
        headerGroup = ArsenalTestText<ui::ItemGroupNameView>(*header, "Group");
        headerRarity = ArsenalTestText<ui::ItemRarityTextView>(*header, "Rarity");
        // Built by hand instead of with ArsenalTestView, which adds the view component at once:
        // here the canvas group has to be on the object before the view.
        auto* levelObject = ::fox::engine::GameObject::Create("Level", header->transform());
        levelObject->AddComponent<::fox::engine::CanvasGroup>();
        headerLevel = levelObject->AddComponent<ui::ItemLevelCanvasView>();
        header->AddView(headerLevel);
        headerLevelNumber = ArsenalTestText<ui::ItemLevelNumberView>(*header, "LevelNumber");
        cardsProgress = ArsenalTestView<ui::ItemCardsProgressView>(*item, "CardsProgress");
        cardsText = ArsenalTestText<ui::ItemCardsTextView>(*cardsProgress, "Cards");
        maxCardsText = ArsenalTestText<ui::ItemMaxCardsTextView>(*cardsProgress, "MaxCards");
        // These panels stay without child views; it is enough that they exist on the canvas.
        ArsenalTestPanel<ui::ItemScrollPanel>(*canvas);
        ArsenalTestPanel<ui::WalletPanel>(*canvas);
        ArsenalTestPanel<ui::BackPanel>(*canvas);
        ArsenalTestPanel<ui::ContractsPanel>(*canvas);
        ArsenalTestPanel<ui::RewardChoosePanel>(*canvas);
        // Registered last, when the panels are already listed, so whoever resolves the provider
        // gets a complete canvas.
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(*menu, canvas);
    }
    template <class V, class C>
    static V* ArsenalTestText(C& container, const std::string& name) {
        // The text component sits on the view's own object, and the view is already listed in its
        // container when the reference is set.
        auto* view = ArsenalTestView<V>(container, name);
        using TextComponent = ::fox::engine::Text;
        view->_Text =
            ::fox::engine::Ref<TextComponent>(view->gameObject()->template AddComponent<TextComponent>());
        return view;
    }
    // An item panel button: one look shown in every state the button takes, with its caption.
    template <class TWidget>
    static TWidget* ArsenalTestButton(ui::ItemPanel& panel, const std::string& name,
                                      ui::ButtonStandardNameView*& caption) {
        auto* button = ArsenalTestView<TWidget>(panel, name);
        // The chain is button, states container, look, caption. The caption is listed in the look
        // and not in the button, so it is reached through the state that is shown.
        auto* states = ArsenalTestView<core::StatesContainer>(*button, "States");
        auto* lookObject = ::fox::engine::GameObject::Create("Look", states->transform());
        using LookGroup = ::fox::engine::CanvasGroup;
        lookObject->template AddComponent<LookGroup>();
        auto* look = lookObject->template AddComponent<core::StateView>();
        // The look is active only in the states named here. A state the button can newly take has
        // to be added, or the button would have no look and no caption in it.
        look->ActiveInStates = {
            "LockedByLockedItem", "CanBuyConsumable", "GoToCases",        "CanEquip",      "CanUnEquip",
            "CantUnlockUpgrade",  "CanUnlockUpgrade", "LockedByMaxLevel", "LockedByLevel", "LockedByCards",
            "LockedByCurrency",   "LockedByFact",     "CanUpgrade",       "CanBuyUpgrade", "CanUnlock",
            "Equipped",           "Blocked"};
        caption = ArsenalTestText<ui::ButtonStandardNameView>(*look, "Caption");
        // The look is not listed through AddView, so Validate has to run after the look and its
        // state names are complete.
        states->Validate();
        return button;
    }
    // Adds a named part to the summary with a stat view inside, and returns the inner stat view
    // because that one holds the two texts. The value and its leading zeros are separate children:
    // 57 is shown as "57" in one and "00" in the other.
    template <class TPart>
    CharStatView* Stat(CharStatsView& stats) {
        auto* part = ArsenalTestView<TPart>(stats, rt::TypeOf<TPart>().Name());
        auto* stat = ArsenalTestView<CharStatView>(*part, "Stat");
        stat->_ValueText = ::fox::engine::Ref<::fox::engine::Text>(
            ::fox::engine::GameObject::Create("Value", stat->transform())
                ->template AddComponent<::fox::engine::Text>());
        stat->_ZeroText = ::fox::engine::Ref<::fox::engine::Text>(
            ::fox::engine::GameObject::Create("Zeros", stat->transform())
                ->template AddComponent<::fox::engine::Text>());
        return stat;
    }

    // Shared between the console and the fixture, so tests can still search the captured lines
    // while the console writes to it.
    std::shared_ptr<::fox::engine::CaptureLogSink> log = std::make_shared<::fox::engine::CaptureLogSink>();
    std::shared_ptr<matchnet::ClientContextDataGroup> data;
    // The menu scope also holds the services loaded into it, so the service is released only when
    // this pointer and the container's registration are both gone.
    std::shared_ptr<core::MenuContainer> menu;
    std::shared_ptr<core::MainMenuContext> menuContext;
    core::PanelsContainer* canvas = nullptr;
    std::shared_ptr<ui::MainMenuUiPanelsService> ui;
    // The views from here on are plain pointers into the scene. They dangle once their object is
    // destroyed, so a test that destroys one sets its pointer to null.
    UpgradeProcessView* upgradeView = nullptr;
    ArsenalBackgroundAnimatorView* background = nullptr;
    CharStatView* power = nullptr;
    CharStatView* health = nullptr;
    CharStatView* armor = nullptr;
    ui::EquipButtonWidgetView* equipButton = nullptr;
    ui::UpgradeButtonWidgetView* upgradeButton = nullptr;
    ui::ButtonStandardNameView* equipCaption = nullptr;
    ui::ButtonStandardNameView* upgradeCaption = nullptr;
    ui::ItemHeaderWidgetView* header = nullptr;
    ui::ItemStandardNameView* headerName = nullptr;
    ui::ItemGroupNameView* headerGroup = nullptr;
    ui::ItemRarityTextView* headerRarity = nullptr;
    ui::ItemLevelCanvasView* headerLevel = nullptr;
    ui::ItemLevelNumberView* headerLevelNumber = nullptr;
    ui::ItemCardsProgressView* cardsProgress = nullptr;
    ui::ItemCardsTextView* cardsText = nullptr;
    ui::ItemMaxCardsTextView* maxCardsText = nullptr;
    std::shared_ptr<ArsenalContextService> service;
    // What the last listener of the roster hears.
    std::unique_ptr<SignalTrace> heard;
};

}  // namespace fox::menu::testing
