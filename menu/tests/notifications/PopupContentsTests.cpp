/*
 * Builds menu pop-ups by hand, with the children a template would hold, and checks what they show
 * and which signals they fire. A base fixture supplies the bus, the marked texts and a builder;
 * the fixtures derived from it add a tutorial state, avatar data, or an inventory with a card
 * pool. Data goes into the container before a pop-up is activated. The tests then pass a request
 * to SetParameters, press buttons through onClick and compare the recorded signals, labels and
 * cards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/events/CloseNotificationSignal.h"
#include "battle/common/signals/LeaveSignals.h"
#include "cmake/TestPaths.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "menu/notifications/ChangeAvatarPopupController.h"
#include "menu/notifications/InGameSettingsPopupController.h"
#include "menu/notifications/ItemPopups.h"
#include "menu/tests/notifications/NotificationTestSupport.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/ItemRPDef.h"
#include "shared-logic/definitions/records/ItemRarityDef.h"
#include "shared-logic/definitions/records/ItemShopGroupDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"
#include "ui/notifications/NotificationTemplates.h"
#include "ui/signals/ClickSignals.h"
#include "ui/views/LabelViews.h"

namespace fox::menu::testing {
namespace popup_contents_tests {

using engine::GameObject;
using ui::GlobalNotification::GlobalNotificationSignal;

// The global container of a pop-up's creation: the bus, texts and whatever a test adds.
class PopupContentsTest : public core::testing::CoreEngineTest {
protected:
    PopupContentsTest() {
        // The tests register only the few services they need and set this before anything is
        // resolved.
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance<core::ILocalization>(std::make_shared<MarkedLocalization>());
    }
    // Handlers of the derived fixtures capture this as well and subscribe under the same pointer,
    // so one call here drops them too.
    ~PopupContentsTest() override { bus_->UnSubscribeFromAll(this); }

    // A pop-up built inactive, so that it wakes, as an instance of its template does, with its parts set.
    template <class T, class Build>
    T* MakePopup(Build build) {
        GameObject* root = GameObject::Create(rt::TypeOf<T>().Name());
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        auto* popup = root->AddComponent<T>();
        // The callback may create children and set references in any order, as the pop-up is still
        // off. It must be done by the time it returns, because the next line wakes the pop-up.
        build(*popup, *root);
        root->SetActive(true);
        return popup;
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    // Shared by the derived fixtures, each writing its own words. One list for several signals
    // lets a test compare their order.
    std::vector<std::string> heard_;
};

// ---- the in-battle settings menu ----

// The rules' tutorial module at a given current tutorial.
class CurrentTutorialModule final : public shared::TutorialModule {
public:
    // The default state is made first, as the id is written into it. An empty id stands for no
    // tutorial running.
    void SetCurrent(const rt::Nullable<std::string>& id) {
        MakeDefaultState();
        State->CurrentTutorialId = id;
    }
};

// Each of the three signals a menu button can cause leaves one word in heard_, so a press reads as
// a sequence such as "close", "leave".
class InGameSettingsPopupTest : public PopupContentsTest {
protected:
    InGameSettingsPopupTest() {
        bus_->Subscribe<backend::CloseNotificationSignal>(
            [this](const backend::CloseNotificationSignal&) { heard_.push_back("close"); }, this);
        bus_->Subscribe<battle::TryLeaveBattleSignal>(
            [this](const battle::TryLeaveBattleSignal&) { heard_.push_back("leave"); }, this);
        bus_->Subscribe<ui::ToSettingsSignal>(
            [this](const ui::ToSettingsSignal&) { heard_.push_back("settings"); }, this);
    }

    // Returns a menu that has already had SetParameters called once, for a player whose current
    // tutorial is the given id. Defs has to run first, as the definitions are looked up in the
    // container.
    InGameSettingsPopupController* Make(const rt::Nullable<std::string>& current) {
        auto* popup = MakePopup<InGameSettingsPopupController>([](auto& p, GameObject& root) {
            for (const auto type :
                 {ui::ButtonType::Settings, ui::ButtonType::Proceed, ui::ButtonType::Leave}) {
                GameObject* button = GameObject::Create("Button", root.transform());
                ui::GlobalNotification::Templates::BuildCommonButton(*button);
                auto* kind = button->AddComponent<ui::CommonButtonDataView>();
                kind->ButtonType = type;
                // Links the data view to the button view beside it; Button() reads that link
                // through ButtonView.
                kind->OnValidate();
            }
            // One button starts hidden: the validation finds it too.
            root.transform()->GetChild(2)->gameObject()->SetActive(false);
            // Fills _CommonButtonDataView from the children, so it must follow their creation. The
            // hidden child at index 2 is the Leave button, and the leaving tests would not find it
            // if inactive children were skipped.
            p.OnValidate();
        });
        auto tutorial = std::make_shared<CurrentTutorialModule>();
        tutorial->SetCurrent(current);
        // The module is not in the container, so it is set by hand, before SetParameters decides
        // whether leaving is locked.
        popup->_TutorialModule = tutorial;
        popup->SetParameters(GlobalNotificationSignal{});
        return popup;
    }
    // Throws when the type is missing, which ends the test with a clear message where a null
    // result would be dereferenced by the caller.
    static ui::CommonButtonView& Button(InGameSettingsPopupController& popup, ui::ButtonType type) {
        for (const auto& kind : popup._CommonButtonDataView)
            if (kind->ButtonType == type) return *kind->ButtonView;
        throw std::logic_error("no such button");
    }
    // Registers the list even when it is empty; the test without any first tutorial depends on
    // that. The condition, not the id, marks a definition as the first tutorial.
    void Defs(std::vector<std::pair<std::string, shared::TutorialConditionType>> defs) {
        auto list = std::make_shared<shared::DefsList<shared::TutorialDef>>();
        for (auto& [id, condition] : defs) {
            auto def = std::make_shared<shared::TutorialDef>();
            def->Id = id;
            def->CustomCondition = condition;
            list->push_back(def);
        }
        container().RegisterInstance(list);
    }
};

// Only the tutorial marked InitialTutorial locks the button. "Battle2" is running in the second
// case but has no such mark, and the third case has no tutorial at all; both may leave.
TEST_F(InGameSettingsPopupTest, LeavingAsksForConfirmationAfterClosingUnlessTheFirstTutorialRuns) {
    Defs({{"Battle2", shared::TutorialConditionType::None},
          {"First", shared::TutorialConditionType::InitialTutorial}});
    struct Case {
        rt::Nullable<std::string> current;
        bool locked;
    };
    for (const Case& c : std::vector<Case>{{std::string("First"), true},
                                           {std::string("Battle2"), false},
                                           {rt::Nullable<std::string>(), false}}) {
        // The list outlives a pass of the loop, so words from the previous case have to go before
        // the new menu is pressed.
        heard_.clear();
        auto* popup = Make(c.current);
        ui::CommonButtonView& leave = Button(*popup, ui::ButtonType::Leave);
        EXPECT_EQ(leave.State, c.locked ? ui::ButtonColorType::Lock : ui::ButtonColorType::Gray);
        EXPECT_EQ(leave.IconColor, c.locked ? ui::ButtonColorType::Lock : ui::ButtonColorType::Red);
        EXPECT_EQ(leave._Text->text(), "T:NOTIFICATION/INGAMESETTINGS/BUTTON/GOAWAY");
        // A locked button still receives the press but fires nothing. An unlocked one closes the
        // menu before it asks to leave, so the confirmation does not open on top of it.
        leave.Button()->onClick.Invoke();
        EXPECT_EQ(heard_,
                  (c.locked ? std::vector<std::string>{} : std::vector<std::string>{"close", "leave"}));
        // Parameters again do not stack a second click.
        popup->SetParameters(GlobalNotificationSignal{});
        heard_.clear();
        leave.Button()->onClick.Invoke();
        // Two signals make up one press. If SetParameters added its listener again without
        // removing the earlier one, the same press would give four.
        EXPECT_EQ(heard_.size(), c.locked ? 0u : 2u);
    }
}

// The third case of the test above has the same empty id but a "First" definition to compare it
// with, and leaves freely. Without that definition the menu takes the missing tutorial for the
// first one and locks the button.
TEST_F(InGameSettingsPopupTest, WithoutAnyFirstTutorialNoTutorialCountsAsItAndLeavingIsLocked) {
    Defs({});
    auto* popup = Make(rt::Nullable<std::string>());
    EXPECT_TRUE(popup->InitialTutorialRunning());
    EXPECT_EQ(Button(*popup, ui::ButtonType::Leave).State, ui::ButtonColorType::Lock);
}

// Proceed does nothing beyond closing, so "close" is its only word. Settings fires its own signal
// second, once the menu has been told to go.
TEST_F(InGameSettingsPopupTest, SettingsAndProceedCloseTheMenuFirst) {
    Defs({{"First", shared::TutorialConditionType::InitialTutorial}});
    auto* popup = Make(rt::Nullable<std::string>());
    ui::CommonButtonView& settings = Button(*popup, ui::ButtonType::Settings);
    ui::CommonButtonView& proceed = Button(*popup, ui::ButtonType::Proceed);
    EXPECT_EQ(settings.State, ui::ButtonColorType::Gray);
    EXPECT_EQ(proceed.State, ui::ButtonColorType::Green);
    settings.Button()->onClick.Invoke();
    // The order inside the list is part of the check: "settings" before "close" would fail.
    EXPECT_EQ(heard_, (std::vector<std::string>{"close", "settings"}));
    heard_.clear();
    proceed.Button()->onClick.Invoke();
    EXPECT_EQ(heard_, (std::vector<std::string>{"close"}));
}

// ---- the avatar choice ----

class ChangeAvatarPopupTest : public PopupContentsTest {
protected:
    // The data and the resource root are set before the pop-up is made, since the cells are
    // created as it wakes and read both the designed ids and the avatar in use.
    ChangeAvatarPopupTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        // The player starts with avatar 2, the index the tests expect to find marked.
        data_->AvatarsData = std::make_shared<matchnet::AvatarsData>(2);
        container().RegisterInstance(data_);
        bus_->Subscribe<ChangeAvatarSignal>(
            [this](const ChangeAvatarSignal& s) { heard_.push_back(std::to_string(s.AvatarIndex)); }, this);
        cell_ = GameObject::Create("AvatarCell");
        // The cell is the pattern that the pop-up copies for each avatar. It stays off so that it
        // does not wake as a cell itself.
        cell_->SetActive(false);
        auto* cell = cell_->AddComponent<AvatarWidget>();
        cell->_Button = engine::Ref<engine::Button>(cell_->AddComponent<engine::Button>());
        cell->_Avatar = engine::Ref<engine::Image>(
            GameObject::Create("Avatar", cell_->transform())->AddComponent<engine::Image>());
        cell->_ActiveLabel = engine::Ref<GameObject>(GameObject::Create("Active", cell_->transform()));
        cell->_SelectedLabel = engine::Ref<engine::Image>(
            GameObject::Create("Selected", cell_->transform())->AddComponent<engine::Image>());
        // No SetParameters call follows, so a test that finds cells knows they were made on
        // waking.
        popup_ = MakePopup<ChangeAvatarPopupController>([cell](auto& p, GameObject& root) {
            p._AvatarWidget = engine::Ref<AvatarWidget>(cell);
            p._Container = engine::Ref<GameObject>(GameObject::Create("Avatars", root.transform()));
        });
    }
    // Two overloads, because the active label is an object and the selected label an image whose
    // object is switched. An empty reference counts as not shown. activeSelf ignores the parents,
    // so a label can count as shown inside a cell that is off.
    static bool Shown(const engine::Ref<GameObject>& label) { return label && label->activeSelf(); }
    static bool Shown(const engine::Ref<engine::Image>& label) {
        return label && label->gameObject()->activeSelf();
    }

    std::shared_ptr<matchnet::ClientContextDataGroup> data_ =
        std::make_shared<matchnet::ClientContextDataGroup>();
    GameObject* cell_ = nullptr;
    ChangeAvatarPopupController* popup_ = nullptr;
};

TEST_F(ChangeAvatarPopupTest, ACellPerDesignedIdWithTheAvatarInUseMarked) {
    // An assertion, since the count comes from the content folder and the next test also indexes
    // cells 1 and 4.
    ASSERT_EQ(popup_->_AvailableAvatars.size(), 6u) << "the sample's Avatars/AvatarsIds";
    for (std::size_t i = 0; i < popup_->_AvailableAvatars.size(); ++i) {
        AvatarWidget& widget = *popup_->_AvailableAvatars[i];
        EXPECT_EQ(widget.AvatarIndex(), static_cast<std::int32_t>(i));
        // Index 2 comes from the AvatarsData built in the fixture. The avatar in use and the
        // selected one have separate labels, and nothing is selected before a press.
        EXPECT_EQ(Shown(widget._ActiveLabel), i == 2) << i;
        EXPECT_FALSE(Shown(widget._SelectedLabel));
        EXPECT_EQ(widget.transform()->parent(), popup_->_Container->transform());
    }
    // Parameters do not load the cells again.
    popup_->SetParameters(GlobalNotificationSignal{});
    EXPECT_EQ(popup_->_AvailableAvatars.size(), 6u);
}

TEST_F(ChangeAvatarPopupTest, AcceptingChangesTheAvatarOnlyWithACellSelected) {
    // Without a selection an accept is ignored: no signal is fired and the stored index stays at
    // 2.
    bus_->FireSignal(ui::GlobalNotificationAcceptSignal{});
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(data_->AvatarsData->AvatarIndex, 2);

    // The names follow the indices, 4 and 1, not the position counted from one.
    AvatarWidget& fourth = *popup_->_AvailableAvatars[4];
    AvatarWidget& first = *popup_->_AvailableAvatars[1];
    fourth._Button->onClick.Invoke();
    // The second press moves the selection: cell 4 loses its label and cell 1 gets it, so the
    // accept below sends one index, the last one pressed.
    first._Button->onClick.Invoke();
    EXPECT_FALSE(Shown(fourth._SelectedLabel));
    EXPECT_TRUE(Shown(first._SelectedLabel));
    bus_->FireSignal(ui::GlobalNotificationAcceptSignal{});
    EXPECT_EQ(heard_, (std::vector<std::string>{"1"}));
    // Accepting also writes the new index into the shared data, in addition to firing the signal.
    EXPECT_EQ(data_->AvatarsData->AvatarIndex, 1);

    // Gone with its notification, the pop-up hears no more accepts.
    engine::Object::DestroyImmediate(popup_->gameObject());
    bus_->FireSignal(ui::GlobalNotificationAcceptSignal{});
    EXPECT_EQ(heard_.size(), 1u);
}

// ---- the item pop-ups ----

std::shared_ptr<shared::protocol::Item> PopupTestItem(shared::protocol::ItemDefinitionData::DefList defs) {
    // Wraps the definitions in the layers an inventory item has: the list goes into the definition
    // data, that into the wrapper, and the wrapper into the item.
    auto item = std::make_shared<shared::protocol::Item>();
    item->Add(std::make_shared<shared::protocol::WrappedDefinitionsData>(
        std::make_shared<shared::protocol::ItemDefinitionData>(rt::Nullable(std::move(defs)))));
    return item;
}

template <class T>
std::shared_ptr<T> PopupTestDef(std::function<void(T&)> fill) {
    // The caller names T, as it can't be deduced from a lambda. The filler is called before the
    // function returns and is not stored, so it may capture the caller's locals by reference.
    auto def = std::make_shared<T>();
    fill(*def);
    return def;
}

class ItemPopupsTest : public PopupContentsTest {
protected:
    ItemPopupsTest() {
        // The card prefab is built in code and registered under its path before the pool service
        // is loaded, so the service can make cards from it without any content on disk.
        engine().resources().RegisterPrefab("Prefabs/UI/Menu/ItemWidgetSmall", [](GameObject& root) {
            auto* card = root.AddComponent<ui::ItemWidgetView>();
            GameObject* name = GameObject::Create("Name", root.transform());
            name->AddComponent<engine::Text>();
            // The name view is set up before the card's own validation, which follows once the
            // children are there. Header() later asks the card for this view.
            name->AddComponent<ui::ItemStandardNameView>()->OnValidate();
            card->OnValidate();
            card->Validate();
        });
        pool_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            ui::GlobalNotification::ItemWidgetPoolService>(container());
        // Wraps the same inventory object that the fixture keeps, so items a test adds afterwards
        // are seen by pop-ups through data_.
        data_->InventorySharedData = std::make_shared<shared::protocol::InventorySharedData>(inventory_);
        container().RegisterInstance(data_);
    }
    // An item of the case's contents: its visual name, group, rating and rarity.
    void Add(const std::string& id, const std::string& group, float rp, int rarity) {
        // The id is the map key that a preview's TargetItemNames refers to. The visual name is
        // derived from it, so a card that reads "Name/ITEM_2" can be traced back to its item.
        inventory_->ItemsMap[id] = PopupTestItem({
            PopupTestDef<shared::ItemVisualNameDef>([&](auto& d) { d.Name = "Name/" + id; }),
            PopupTestDef<shared::ItemGroupDef>([&](auto& d) { d.Group = group; }),
            PopupTestDef<shared::ItemRPDef>(
                [&](auto& d) { d.Value = std::make_shared<shared::ComplexValue>(0.0f, 0.0f, rp); }),
            PopupTestDef<shared::ItemRarityDef>([&](auto& d) { d.Rarity = rarity; }),
        });
    }
    CasePreviewPopupController* MakePreview() {
        return MakePopup<CasePreviewPopupController>([](auto& p, GameObject& root) {
            auto* scroll = GameObject::Create("Scroll", root.transform())->AddComponent<engine::ScrollRect>();
            auto* viewport =
                GameObject::Create("Viewport", scroll->transform())->AddComponent<engine::RectTransform>();
            // The viewport is 400 high and the content 1200, which leaves 800 to scroll. With
            // content that fits there would be no distance for the normalized position to express.
            viewport->set_sizeDelta({700, 400});
            auto* content =
                GameObject::Create("Container", viewport->transform())->AddComponent<engine::RectTransform>();
            content->set_sizeDelta({700, 1200});
            scroll->set_viewport(viewport);
            scroll->set_content(content);
            p._ScrollRect = engine::Ref<engine::ScrollRect>(scroll);
            p._Container = engine::Ref<GameObject>(content->gameObject());
        });
    }
    // Asks for ITEM_0 up to ITEM_(items - 1), whether or not the inventory has them. Known and
    // unknown ids can so be mixed by choosing what is added beforehand.
    static std::shared_ptr<GlobalNotificationSignal> Preview(int items) {
        auto pool = std::make_shared<ui::GlobalNotification::ItemsPoolData>();
        for (int i = 0; i < items; ++i) pool->TargetItemNames["ITEM_" + std::to_string(i)] = {i, i + 1};
        return std::make_shared<GlobalNotificationSignal>(
            "Case", "", "", ui::GlobalNotification::NotificationStyle::CasePreview, false, true, true, [] {},
            pool, ui::GlobalNotification::NotificationButtons{});
    }
    static std::string Header(ui::ItemWidgetView& card) {
        // A card without a name view gives an empty string, so a missing view shows up as a wrong
        // header in the comparison.
        auto* header = card.GetView<ui::ItemStandardNameView>();
        return header ? header->Text() : std::string();
    }

    std::shared_ptr<shared::protocol::Inventory> inventory_ = std::make_shared<shared::protocol::Inventory>();
    std::shared_ptr<matchnet::ClientContextDataGroup> data_ =
        std::make_shared<matchnet::ClientContextDataGroup>();
    std::shared_ptr<ui::GlobalNotification::ItemWidgetPoolService> pool_;
};

TEST_F(ItemPopupsTest, APreviewScrollsToTheTopOnlyWithMoreThanSevenCards) {
    // Eight items cover the larger case, so every requested id finds its item and the card counts
    // equal 7 and 8.
    for (int i = 0; i < 8; ++i) Add("ITEM_" + std::to_string(i), "Weapon/Rifle", 10.0f, 1);
    for (const auto& [items, top] : std::vector<std::pair<int, bool>>{{7, false}, {8, true}}) {
        CasePreviewPopupController* popup = MakePreview();
        // Starts at the bottom, where the normalized position is 0. Seven cards leave it there and
        // eight move it to 1, the top; starting at the top would hide the difference.
        popup->_ScrollRect->set_verticalNormalizedPosition(0.0f);
        popup->SetParameters(*Preview(items));
        EXPECT_EQ(popup->_PooledItems.size(), static_cast<std::size_t>(items));
        EXPECT_FLOAT_EQ(popup->_ScrollRect->verticalNormalizedPosition(), top ? 1.0f : 0.0f) << items;
        // Destroying the preview returns its cards to the pool before the next one borrows, and
        // the loop after this one checks exactly that return.
        engine::Object::DestroyImmediate(popup->gameObject());
    }
    // Gone, the previews gave their cards back.
    for (ui::ItemWidgetView* card : pool_->SmallItemWidgetPool().Objects()) {
        EXPECT_FALSE(card->gameObject()->activeSelf());
        // A returned card is moved back under the pool's host. Left under the pop-up, it would
        // have been destroyed along with it.
        EXPECT_EQ(card->transform()->parent(), pool_->ItemWidgetHost()->transform());
    }
}

// ITEM_1 is a currency and leads in spite of its rating of 0; then 40 comes before 10, which gives
// ITEM_1, ITEM_2, ITEM_0.
TEST_F(ItemPopupsTest, CurrenciesComeFirstThenTheHighestRatingAndASecondPreviewKeepsTheCards) {
    Add("ITEM_0", "Weapon/Rifle", 10.0f, 1);
    Add("ITEM_1", "Currency/Hard", 0.0f, 0);
    Add("ITEM_2", "Weapon/Pistol", 40.0f, 2);
    CasePreviewPopupController* popup = MakePreview();
    auto request = Preview(4);  // ITEM_3 is no inventory item: no card
    popup->SetParameters(*request);
    std::vector<std::string> headers;
    for (const auto& loan : popup->_PooledItems) headers.push_back(Header(*loan.Item));
    EXPECT_EQ(headers, (std::vector<std::string>{"Name/ITEM_1", "Name/ITEM_2", "Name/ITEM_0"}));
    // Remembered as a pointer so that the second pass can tell the same card from a new one with
    // the same text.
    const ui::ItemWidgetView* first = popup->_PooledItems.front().Item;

    // ITEM_3 now exists, has the highest rating and is named in the request, so rebuilding would
    // give four cards. The count of three shows that a preview which already holds cards leaves
    // them alone.
    Add("ITEM_3", "Weapon/Rifle", 99.0f, 5);
    popup->SetParameters(*request);
    ASSERT_EQ(popup->_PooledItems.size(), 3u);
    EXPECT_EQ(popup->_PooledItems.front().Item, first);
}

TEST_F(ItemPopupsTest, ABuyConfirmationNamesThePacksFirstKnownContentAndCountsWithoutAShopGroup) {
    // MEDKIT is the only item the inventory knows; GHOST in the pack below is left unknown on
    // purpose of the lookup.
    inventory_->_Items = shared::protocol::Inventory::ItemList{
        PopupTestItem({PopupTestDef<shared::ItemNameDef>([](auto& d) { d.Name = "MEDKIT"; }),
                       PopupTestDef<shared::ItemVisualNameDef>([](auto& d) { d.Name = "Medkit"; })})};
    auto pack = PopupTestItem({
        PopupTestDef<shared::ItemVisualNameDef>([](auto& d) { d.Name = "Starter pack"; }),
        PopupTestDef<shared::ItemPackDef>([](auto& d) {
            // The order matters: GHOST comes first and is not found, so the search logs it and
            // goes on to MEDKIT.
            d.Content = std::vector<std::shared_ptr<shared::CustomKeyValuePair>>{
                PopupTestDef<shared::CustomKeyValuePair>([](auto& e) { e.Key = "GHOST"; }),
                PopupTestDef<shared::CustomKeyValuePair>([](auto& e) { e.Key = "MEDKIT"; })};
        }),
    });
    // The first pass buys the pack, which has contents and no shop group; the second an offer with
    // a shop group and no contents.
    for (const bool shopGroup : {false, true}) {
        auto item =
            shopGroup
                ? PopupTestItem({PopupTestDef<shared::ItemVisualNameDef>([](auto& d) { d.Name = "Offer"; }),
                                 PopupTestDef<shared::ItemShopGroupDef>([](auto&) {})})
                : pack;
        auto* popup = MakePopup<BuyItemPopup>([](auto& p, GameObject& root) {
            const auto text = [&root](const char* name) {
                return engine::Ref<engine::Text>(
                    GameObject::Create(name, root.transform())->AddComponent<engine::Text>());
            };
            p._NameText = text("Name");
            p._CountText = text("Count");
            p._PriceText = text("Price");
        });
        GlobalNotificationSignal request;
        // The item with its price of 150 and a count of 3, the two numbers the labels are compared
        // with.
        request.Item = {item, 150, 3};
        popup->SetParameters(request);
        EXPECT_EQ(popup->_NameText->text(), shopGroup ? "Offer" : "Starter pack");
        // A shop group leaves the count label empty although the request still says 3; the price
        // is shown either way.
        EXPECT_EQ(popup->_CountText->text(), shopGroup ? "" : "3");
        EXPECT_EQ(popup->_PriceText->text(), "150");
        if (shopGroup) {
            // Without pack contents the pop-up keeps the offered item itself. For the pack it
            // keeps the inventory's MEDKIT, while the name label still shows the pack's own name.
            EXPECT_EQ(popup->_Item, item);
        } else {
            EXPECT_EQ(popup->_Item, inventory_->Items().front());
        }
    }
    // The unknown key is reported but does not stop the pop-up, whose labels were filled in the
    // same pass.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "There is no item in inventory with key GHOST"));
}

}  // namespace popup_contents_tests
}  // namespace fox::menu::testing
