/*
 * Checks how item cards learn that they are out of date, how the card counter and the group texts
 * are chosen, and how icons are requested and shown. The node tests fire item signals on the
 * shared bus and read the dirty flag and the dirty registry. The icon tests subscribe a fake
 * render service to the three request signals, so a render runs from RenderIcon over the bus to
 * Answer and back through the response callback. That callback may run inside the request or be
 * kept for later, and the waiting view and the icons must suit both cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "core/localization/LocalizationKeys.h"
#include "core/ui/CanvasGroupView.h"
#include "core/utils/DirtyExtensions.h"
#include "engine/ui/CanvasGroup.h"
#include "match-network/items/RequestItemModelRenderSignal.h"
#include "match-network/items/UpgradeConstructData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "menu/arsenal/widgets/IconRenderer.h"
#include "menu/arsenal/widgets/ItemCardsWidgetController.h"
#include "menu/arsenal/widgets/ItemGroupMap.h"
#include "menu/arsenal/widgets/ItemUiNodeController.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/ItemRenderTypeView.h"
#include "ui/views/WaitingForIconRenderCanvasGroupView.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu::testing {
namespace {

using GameObject = ::fox::engine::GameObject;

// A processor that counts its draws.
class CountingProcessor final : public ItemWidgetProcessor<std::shared_ptr<shared::protocol::Item>> {
public:
    CountingProcessor(std::shared_ptr<matchnet::ClientContextDataGroup> data,
                      std::shared_ptr<core::SignalBus> bus, core::ViewsContainer* view)
        : ItemWidgetProcessor(std::move(data), std::move(bus), nullptr, view) {}
    // Ignores the item and draws nothing, so a node can be built and processed without real widget
    // content.
    void Process(const std::shared_ptr<shared::protocol::Item>&) override { ++draws; }
    int draws = 0;
};

// Builds nodes on bare cards and fires the shared-logic signals that can make them dirty. The
// names given to a node decide which item ids it reacts to.
class ItemNodesTest : public ArsenalContextTest {
protected:
    using Node = ItemUiNodeController<std::shared_ptr<shared::protocol::Item>>;
    // The card serves both the node and its processor. With nullopt for the names the node watches
    // no item at all, which the tests use as a control.
    std::shared_ptr<Node> MakeNode(Node::Names names) {
        auto* card = GameObject::Create("Card")->AddComponent<ui::ItemWidgetView>();
        return std::make_shared<Node>(bus, card, std::make_shared<CountingProcessor>(data, bus, card),
                                      std::move(names));
    }
    // Sets just the id, since the node compares the id with its names and the test does not depend
    // on the count itself.
    void Count(const std::string& id) {
        auto change = std::make_shared<shared::ChangeItemCountSharedLogicSignal>();
        change->Id = id;
        bus->FireSignal(change);
    }
    // The same for unlocking, where the id sits in ItemId and not in Id, so the node has to read a
    // different field for this signal.
    void Unlock(const std::string& id) {
        auto unlock = std::make_shared<shared::UnlockItemSharedLogicSignal>();
        unlock->ItemId = id;
        bus->FireSignal(unlock);
    }
};

TEST_F(ItemNodesTest, ANodeBecomesDirtyOnlyForTheNamesItWatches) {
    // The blind node hears the same signals as the other one. If it became dirty, the reaction
    // would not depend on the watched names.
    auto blind = MakeNode(std::nullopt);
    auto node = MakeNode(std::vector<std::string>{"RIFLE_AR"});
    // Handled on the shared bus without the rules: only the names are read.
    bus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>("SMG_VIPER"));
    EXPECT_FALSE(node->IsDirty());
    bus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>("RIFLE_AR"));
    EXPECT_TRUE(node->IsDirty());
    EXPECT_FALSE(blind->IsDirty());
    // A node stays dirty until it is cleared, so the flag has to be reset here before a later
    // signal can prove anything.
    node->SetClear();
    EXPECT_FALSE(node->IsDirty());
    node->Processor->Process(Item("RIFLE_AR"));

    struct Row {
        const char* What;
        std::function<void()> Fire;
        bool Dirty;
    };
    // Each kind of signal appears once with a foreign id and once with the watched one. This shows
    // that both the signal type is heard and its id is compared.
    const std::vector<Row> rows{
        {"a count change of another item", [&] { Count("GRENADE_FRAG"); }, false},
        {"a count change of the item", [&] { Count("RIFLE_AR"); }, true},
        {"an unlocking of another item", [&] { Unlock("SNIPER_LONGBOW"); }, false},
        {"an unlocking of the item", [&] { Unlock("RIFLE_AR"); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        // Clears what the row before left behind. Without it the unlocking of another item would
        // still find the flag set by the count change of RIFLE_AR.
        node->SetClear();
        row.Fire();
        EXPECT_EQ(node->IsDirty(), row.Dirty);
        EXPECT_FALSE(blind->IsDirty());
    }
    // Takes the nodes out of the bus and the dirty registry before the test ends, as the next test
    // checks in detail.
    blind->Dispose();
    node->Dispose();
}

TEST_F(ItemNodesTest, ADisposedNodeLeavesTheRegistryAndHearsNothing) {
    auto node = MakeNode(std::vector<std::string>{"RIFLE_AR"});
    // Watches the lifetime without prolonging it, so the end of the test can tell whether
    // something besides the local pointer still owns the node.
    std::weak_ptr<Node> watch = node;
    bus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>("RIFLE_AR"));
    // The node must be registered first, or its absence after Dispose would show nothing.
    ASSERT_TRUE(core::DirtyExtensions::Contains(node.get()));
    node->Dispose();
    EXPECT_FALSE(core::DirtyExtensions::Contains(node.get()));
    // The node object is still alive here, so a subscription left on the bus would put it back
    // into the registry.
    bus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>("RIFLE_AR"));
    EXPECT_FALSE(core::DirtyExtensions::Contains(node.get()));
    node.reset();
    // Once the local pointer is gone the node must be destroyed. An owning pointer kept by the bus
    // or the registry would keep the watch from expiring.
    EXPECT_TRUE(watch.expired());
}

TEST_F(ItemNodesTest, ANodeNeedsACard) {
    try {
        // The constructor itself must throw, so the temporary is never completed and FAIL is
        // reached just when no exception came.
        Node(bus, nullptr, nullptr, std::nullopt);
        FAIL() << "made without a card";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "<color=red>ItemWidgetView is null!</color>");
    }
}

TEST_F(ItemNodesTest, TheCardsProgressDrawsOnlyOnItsScreenAndOnlyWithAnItem) {
    auto members = MakeItemCardsWidgetControllers(context, bus, ui, cardsProgress, nullptr);
    auto& weapon = *members[0];
    // Marks the text so that a draw can be told from no draw. The first two clicks must leave it
    // alone, for the wrong screen and then for no item.
    cardsText->set_Text("untouched");
    data->PreviewedItemData->Item = Item("RIFLE_AR");
    weapon.OnSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    EXPECT_EQ(cardsText->Text(), "untouched") << "not in the weapon selection";

    // The screen is now right, which leaves the null item as the one reason not to draw.
    ui->SetStateGeneric<ui::ArsenalState>();
    ui->SetStateGeneric<ui::WeaponSelectionUIState>();
    data->PreviewedItemData->Item = nullptr;
    weapon.OnSignal(ui::WeaponClickSignal{});
    EXPECT_EQ(cardsText->Text(), "untouched") << "no item to show";

    data->PreviewedItemData->Item = Item("SMG_VIPER");
    weapon.OnSignal(ui::WeaponClickSignal{Item("SMG_VIPER")});
    // The viper's counter reads "0", so a count of zero is written as a number and not left blank
    // or skipped.
    EXPECT_EQ(cardsText->Text(), "0");
    EXPECT_FALSE(maxCardsText->Text().empty());
}

TEST(ItemGroupMapTest, EveryGroupCodeHasItsText) {
    // Most codes map to the common prefix plus the code itself. The exceptions matter: CB is
    // returned bare, RVG maps to Handle, and a code without a text of its own, such as Rifle,
    // gives "NA".
    const std::vector<std::pair<std::string, std::string>> table{
        {"CB", "CB"},
        {"AR", "Common/ItemGroup/AR"},
        {"Heal", "Common/ItemGroup/Heal"},
        {"Stim", "Common/ItemGroup/Stim"},
        {"Grenade", "Common/ItemGroup/Grenade"},
        {"DMR", "Common/ItemGroup/DMR"},
        {"Body", "Common/ItemGroup/Body"},
        {"Helmet", "Common/ItemGroup/Helmet"},
        {"Legs", "Common/ItemGroup/Legs"},
        {"Knife", "Common/ItemGroup/Knife"},
        {"MG", "Common/ItemGroup/MG"},
        {"Pistol", "Common/ItemGroup/Pistol"},
        {"Barrel", "Common/ItemGroup/Barrel"},
        {"Bullet", "Common/ItemGroup/Bullet"},
        {"Flashlight", "Common/ItemGroup/Flashlight"},
        {"RVG", "Common/ItemGroup/Handle"},
        {"LaserDesignator", "Common/ItemGroup/LaserDesignator"},
        {"Magazine", "Common/ItemGroup/Magazine"},
        {"Scope", "Common/ItemGroup/Scope"},
        {"SideSet", "Common/ItemGroup/SideSet"},
        {"SG", "Common/ItemGroup/SG"},
        {"SMG", "Common/ItemGroup/SMG"},
        {"SR", "Common/ItemGroup/SR"},
        {"Rifle", "NA"},
        {"", "NA"},
    };
    for (const auto& [code, text] : table) EXPECT_EQ(ItemGroupMap::GetText(code), text) << code;
}

// The icon requests answered by a fake render service, at once or on a later frame.
class IconRendererTest : public ArsenalContextTest {
protected:
    // Builds a widget with a waiting view and an icon container as its children, then subscribes
    // the fake service. Validate comes after the children exist, so that the widget can find them.
    void SetUp() override {
        ArsenalContextTest::SetUp();
        GameObject* root = GameObject::Create("Widget");
        GameObject* waitingObject = GameObject::Create("Waiting", root->transform());
        waitingObject->AddComponent<::fox::engine::CanvasGroup>();
        waiting = waitingObject->AddComponent<ui::WaitingForIconRenderCanvasGroupView>();
        icons = GameObject::Create("Icons", root->transform())->AddComponent<ui::ItemIconStatesContainer>();
        widget = root->AddComponent<ui::ItemWidgetView>();
        widget->Validate();
        // The three request types differ by the construction data they carry. One subscription per
        // type lets Answer record which kind the renderer chose for an item.
        bus->Subscribe<matchnet::RequestItemModelRenderSignal<matchnet::protocol::WeaponConstructData>>(
            [this](const auto& request) { Answer(request.ResponseAction, request.Type, "weapon"); }, this);
        bus->Subscribe<matchnet::RequestItemModelRenderSignal<battle::BodyPartConstructionData>>(
            [this](const auto& request) { Answer(request.ResponseAction, request.Type, "body"); }, this);
        bus->Subscribe<matchnet::RequestItemModelRenderSignal<matchnet::UpgradeConstructData>>(
            [this](const auto& request) { Answer(request.ResponseAction, request.Type, "upgrade"); }, this);
    }
    // Plays the render service. It adds to requests and types together, so the same index in both
    // describes one request, and then it answers inside the signal or stores the callback in
    // later.
    void Answer(const IconRenderer::ResultAction& response, matchnet::ItemRenderType type, const char* kind) {
        requests.push_back(kind);
        types.push_back(type);
        if (atOnce)
            response(nullptr);
        else
            later = response;
    }
    // Returns what RenderIcon returns, which is true when a request went out. The callback counts
    // answers in results, so a test can tell "asked" from "answered".
    bool Render(const std::shared_ptr<shared::protocol::Item>& item) {
        return IconRenderer::RenderIcon(
            item, *bus, *data, widget, [this](const std::shared_ptr<matchnet::RenderResult>&) { ++results; });
    }

    ui::WaitingForIconRenderCanvasGroupView* waiting = nullptr;
    ui::ItemIconStatesContainer* icons = nullptr;
    ui::ItemWidgetView* widget = nullptr;
    std::vector<std::string> requests;
    std::vector<matchnet::ItemRenderType> types;
    bool atOnce = true;
    // Holds the callback of the latest request when atOnce is false. A second request would
    // replace it, so a test calls it before rendering again.
    IconRenderer::ResultAction later;
    int results = 0;
};

TEST_F(IconRendererTest, EachTopGroupAsksForItsModelAndAnAnswerAtOnceShowsNoWaiting) {
    EXPECT_TRUE(Render(Item("RIFLE_AR")));
    EXPECT_TRUE(Render(Item("HELMET_SCOUT")));
    EXPECT_TRUE(Render(Item("SCOPE_RED_DOT")));
    // The order of the kinds follows the three calls: the rifle asks for a weapon, the helmet for
    // a body part and the scope for an upgrade.
    EXPECT_EQ(requests, (std::vector<std::string>{"weapon", "body", "upgrade"}));
    EXPECT_EQ(types[0], matchnet::ItemRenderType::Medium) << "no render type view";
    EXPECT_EQ(results, 3);
    // The answer came before RenderIcon returned. The waiting view must therefore end up off, even
    // though the same path turns it on when the answer is late.
    EXPECT_FALSE(waiting->PrevState());
    EXPECT_TRUE(icons->gameObject()->activeSelf());
}

TEST_F(IconRendererTest, ALaterAnswerWaitsWithTheIconsHiddenAndTheWidgetsRenderType) {
    atOnce = false;
    auto* type = GameObject::Create("Type", widget->transform())->AddComponent<ui::ItemRenderTypeView>();
    type->Type = matchnet::ItemRenderType::Big;
    // The render type view was added after SetUp had validated the widget, so Validate has to run
    // again for the widget to know it. The request then carries Big in place of the default
    // Medium.
    widget->Validate();
    EXPECT_TRUE(Render(Item("RIFLE_AR")));
    EXPECT_EQ(types.back(), matchnet::ItemRenderType::Big);
    // Between request and answer the waiting view is on, the icons are hidden and the caller's
    // callback has not run.
    EXPECT_TRUE(waiting->PrevState());
    EXPECT_FALSE(icons->gameObject()->activeSelf());
    EXPECT_EQ(results, 0);
    Frame();
    // Delivers the stored answer a frame after the request. It must swap the views back and pass
    // the result on exactly once.
    later(nullptr);
    EXPECT_FALSE(waiting->PrevState());
    EXPECT_TRUE(icons->gameObject()->activeSelf());
    EXPECT_EQ(results, 1);
}

TEST_F(IconRendererTest, AnItemWithoutModelAsksNothingAndOneOfNoKnownGroupAnswersNone) {
    auto rifle = Item("RIFLE_AR");
    auto wrapped = rifle->GetData<shared::protocol::WrappedDefinitionsData>();
    auto list = wrapped->DefinitionsList();
    // Removes the prefab definition from a copy of the list and rewraps it, which leaves the rifle
    // with its group but without a model to render.
    std::erase_if(list,
                  [](const auto& def) { return dynamic_cast<shared::ItemPrefabDef*>(def.get()) != nullptr; });
    rifle->RemoveData<shared::protocol::WrappedDefinitionsData>();
    rifle->Add(std::make_shared<shared::protocol::WrappedDefinitionsData>(
        std::make_shared<shared::protocol::ItemDefinitionData>(list)));
    // Switched on by hand as a marker. If the renderer touched the widget before finding that
    // there is no model, this state would be lost.
    waiting->SetActive(true, 0.0f);
    EXPECT_FALSE(Render(rifle));
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(waiting->PrevState()) << "the widget is not touched";

    // Unlike the item without a model, an item of no known group does get an answer: results goes
    // up to 1 and the waiting view is cleared, though no request is sent and the call returns
    // false.
    EXPECT_FALSE(Render(Item("CURRENCY_SOFT")));
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(waiting->PrevState());
    // The icon state is not simply the group's name: a helmet uses the state called "Weapon" too.
    EXPECT_EQ(IconRenderer::GetIconStateByItemGroup("Equipment/Helmet"), "Weapon");
}

}  // namespace
}  // namespace fox::menu::testing
