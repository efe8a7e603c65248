/*
 * Checks the rating widget: the counter that runs to an item's RP, the canvas that hides it, and
 * the delta to the next level. The fixture wires a counter, its interpolator group and a damping
 * driver by hand and builds the controllers on that view. Show sets the previewed item and sends
 * the click, and the tests then read the start, finish and target that the controller left in the
 * interpolators. The number on screen is part of the state, since each new run starts from the
 * text that is shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "menu/arsenal/widgets/ItemRpWidgetController.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemLevelLockDef.h"
#include "shared-logic/definitions/records/ItemRPDef.h"
#include "ui/interpolators/UICountInterpolator.h"
#include "ui/interpolators/UIDampingInterpolatorDriver.h"
#include "ui/interpolators/UIInterpolatorGroup.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/views/WidgetViews.h"

namespace fox::menu::testing {
namespace {

using GameObject = ::fox::engine::GameObject;

// Holds raw pointers to the views it created in the scene, while the controllers are owned by the
// widgets vector.
class ItemRpWidgetTest : public ArsenalContextTest {
protected:
    void SetUp() override {
        ArsenalContextTest::SetUp();
        GameObject* root = GameObject::Create("Rating");
        GameObject* canvasObject = GameObject::Create("Canvas", root->transform());
        canvasObject->AddComponent<::fox::engine::CanvasGroup>();
        canvas = canvasObject->AddComponent<ui::ItemRPCanvasView>();
        GameObject* countObject = GameObject::Create("Count", root->transform());
        countObject->AddComponent<::fox::engine::Text>();
        count = countObject->AddComponent<ui::RpCountView>();
        count->OnValidate();
        // The controller takes the start of a run from this text, so the first run starts at 0.
        count->set_Text("0");
        counter = countObject->AddComponent<ui::UICountInterpolator>();
        auto* group = countObject->AddComponent<ui::UIInterpolatorGroup>();
        // The driver moves a fraction between 0 and 1, and the group passes it to the counter,
        // which lies between StartValue and FinishValue.
        group->Interpolators.emplace_back(counter);
        driver = countObject->AddComponent<ui::UIDampingInterpolatorDriver>();
        auto* panel = root->AddComponent<ui::RPWidgetEquipPanelView>();
        panel->InterpolatorDriver = ::fox::engine::Ref<ui::UIInterpolatorDriver>(driver);
        panel->UICountInterpolator = ::fox::engine::Ref<ui::UICountInterpolator>(counter);
        GameObject* deltaObject = GameObject::Create("Delta", root->transform());
        deltaObject->AddComponent<::fox::engine::Text>();
        delta = deltaObject->AddComponent<ui::StatDeltaView>();
        delta->OnValidate();
        view = root->AddComponent<ui::RPWidgetView>();
        // Comes after the canvas, count, panel and delta have been added and before the
        // controllers are made, so that they find a complete view.
        view->Validate();
        widgets = MakeItemRpWidgetControllers(context, bus, ui, view, nullptr);
        ui->SetStateGeneric<ui::ArsenalState>();
        ui->SetStateGeneric<ui::WeaponSelectionUIState>();
        // High enough that the sample items are not locked by level, and one below the lock at
        // level 100 that a later test sets.
        data->ExperienceData->Level = 99;
    }
    // The cast to a reference throws std::bad_cast if the first controller is of another type, so
    // a wrong order shows at once.
    ItemRpWidgetController& Weapon() { return dynamic_cast<ItemRpWidgetController&>(*widgets[0]); }
    void Show(const std::shared_ptr<shared::protocol::Item>& item) {
        data->PreviewedItemData->Item = item;
        Weapon().OnSignal(ui::WeaponClickSignal{item});
    }
    // Replaces every definition of type T with the one record. DefinitionsList is copied, edited
    // and wrapped in new data, because changing the copy alone would not reach the item.
    template <class T>
    static void Redefine(const std::shared_ptr<shared::protocol::Item>& item, std::shared_ptr<T> record) {
        auto list = item->GetData<shared::protocol::WrappedDefinitionsData>()->DefinitionsList();
        std::erase_if(list, [](const auto& def) { return dynamic_cast<T*>(def.get()) != nullptr; });
        list.push_back(std::move(record));
        item->RemoveData<shared::protocol::WrappedDefinitionsData>();
        item->Add(std::make_shared<shared::protocol::WrappedDefinitionsData>(
            std::make_shared<shared::protocol::ItemDefinitionData>(list)));
    }
    static std::shared_ptr<shared::ItemRPDef> Rp(float value) {
        auto rp = std::make_shared<shared::ItemRPDef>();
        rp->Value = std::make_shared<shared::ComplexValue>(0.0f, 0.0f, value);
        return rp;
    }

    ui::ItemRPCanvasView* canvas = nullptr;
    ui::RpCountView* count = nullptr;
    ui::UICountInterpolator* counter = nullptr;
    ui::UIDampingInterpolatorDriver* driver = nullptr;
    ui::StatDeltaView* delta = nullptr;
    ui::RPWidgetView* view = nullptr;
    std::vector<std::unique_ptr<core::SignalListenerController>> widgets;
};

TEST_F(ItemRpWidgetTest, TheCounterRunsFromTheNumberOnScreenToTheTruncatedRp) {
    auto rifle = Item("RIFLE_AR");
    if (auto unlock = rifle->GetData<shared::protocol::UnlockData>()) unlock->Unlock();
    Redefine(rifle, Rp(57.9f));
    Show(rifle);
    // The fraction is cut off, not rounded: 57.9 gives 57, where rounding would give 58.
    EXPECT_EQ(Weapon().TargetRp(), 57);
    EXPECT_TRUE(canvas->gameObject()->activeSelf());
    EXPECT_EQ(counter->StartValue, 0);
    EXPECT_EQ(counter->FinishValue, 57);
    EXPECT_EQ(driver->TargetFraction(), 1.0f);

    // A second change while the number shows 40 runs back from 40.
    count->set_Text("40");
    Redefine(rifle, Rp(50.0f));
    Show(rifle);
    // The last run aimed at fraction 1, so the shown 40 becomes the finish and the new 50 the
    // start, and the driver heads back to 0. The number still goes from 40 to 50, without
    // resetting the fraction first.
    EXPECT_EQ(counter->StartValue, 50);
    EXPECT_EQ(counter->FinishValue, 40);
    EXPECT_EQ(driver->TargetFraction(), 0.0f);

    // An unchanged value does not restart the counter; a count that is no number reads as 0.
    counter->StartValue = -1;
    Show(rifle);
    // The marker survives, so showing the same item with the same RP again did not set up a new
    // run.
    EXPECT_EQ(counter->StartValue, -1);
    count->set_Text("?");
    Redefine(rifle, Rp(20.0f));
    Show(rifle);
    // The direction turns once more: the unreadable text counts as 0 and is the start, and 20 is
    // the finish.
    EXPECT_EQ(counter->StartValue, 0);
    EXPECT_EQ(counter->FinishValue, 20);
}

TEST_F(ItemRpWidgetTest, ALowRpOrALockByLevelHidesTheCanvas) {
    auto rifle = Item("RIFLE_AR");
    // Truncates to 0, so there is no rating worth showing and the canvas goes away.
    Redefine(rifle, Rp(0.1f));
    Show(rifle);
    EXPECT_FALSE(canvas->gameObject()->activeSelf());
    Redefine(rifle, Rp(30.0f));
    Show(rifle);
    EXPECT_TRUE(canvas->gameObject()->activeSelf());
    // The viper is still locked here, which shows that a lock alone does not hide the canvas.
    auto viper = Item("SMG_VIPER");
    Redefine(viper, Rp(30.0f));
    Show(viper);
    EXPECT_TRUE(canvas->gameObject()->activeSelf()) << "locked, not by level";
    auto lock = std::make_shared<shared::ItemLevelLockDef>();
    // The player's level is 99, one short of this, so the item now counts as locked by level
    // although its RP of 30 has not changed.
    lock->UnlockLevel = 100;
    Redefine(viper, lock);
    Show(viper);
    EXPECT_FALSE(canvas->gameObject()->activeSelf());
}

TEST_F(ItemRpWidgetTest, TheDeltaIsTheNextLevelsRatingAndHiddenForALockedItem) {
    auto rifle = Item("RIFLE_AR");
    // The delta is shown for unlocked items, so the rifle has to be unlocked before the click.
    if (auto unlock = rifle->GetData<shared::protocol::UnlockData>()) unlock->Unlock();
    Show(rifle);
    // The sample rifle gains 5 RP a level.
    EXPECT_EQ(delta->Text(), "+5");

    auto viper = Item("SMG_VIPER");
    // Guards the setup: if the sample viper were unlocked, the missing delta below would have
    // another cause.
    ASSERT_FALSE(viper->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    Show(viper);
    EXPECT_EQ(delta->Text(), "");
}

}  // namespace
}  // namespace fox::menu::testing
