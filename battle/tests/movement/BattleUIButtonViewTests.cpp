/*
 * Builds consumable buttons in a scene, feeds them counts and cool-down values, and checks the
 * state, icon, bar and press feedback that result. The tests share one mutable data object and one
 * signal bus: a button gets the data at Init, sees changes at the next UpdateView, and can also be
 * moved by a signal between frames. A cool-down's fill is measured from the value at which that
 * cool-down started, not from zero, so the expected fills depend on the order of data changes,
 * frames and signals. The clock moves only when a test steps it, which makes activation and end
 * animation countable in frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/common/movement/BattleUIButtonView.h"
#include "battle/common/signals/GrenadeSignals.h"
#include "battle/common/state-machines/IBattleUIButtonState.h"
#include "battle/movement/views/HealBattleUIView.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/definitions/records/ItemHealDef.h"

// The consumable button's five states on the stepped clock, frame by frame as the widget's observer
// hands it the item's data.
namespace fox::battle::movement::testing {
namespace {

using consumables::BattleButtonType;
using consumables::StartCoolDawnSignal;
using shared::protocol::ConsumableGamePlayData;
// Four frames make one second, and 0.25 has an exact binary form, so adding frames up brings no
// rounding into the timings.
constexpr double kButtonFrame = 0.25;

// Holds the bus and the item data that the buttons of a test share, with helpers that read a
// button's visible parts.
class BattleUIButtonViewTest : public core::testing::CoreEngineTest {
protected:
    // bus_ has its initializer at its declaration, so it already exists when this body registers
    // it. The registration has to come before Make, because the buttons must listen on the same
    // bus the tests fire on.
    BattleUIButtonViewTest() { container().RegisterInstance(bus_); }

    // Wires a button by hand and leaves it without a state: the caller still has to call Init. The
    // template parameter lets a test build a derived view, such as the heal's, with the same
    // parts.
    template <class TButton = BattleUIButtonView>
    TButton* Make(BattleButtonType type) {
        engine::GameObject* object = engine::GameObject::Create("Button");
        auto* button = object->AddComponent<TButton>();
        button->_ButtonType = type;
        engine::GameObject* icon = engine::GameObject::Create("Ico", object->transform());
        button->_IcoCanvasGroup = engine::Ref<engine::CanvasGroup>(icon->AddComponent<engine::CanvasGroup>());
        button->_Ico = engine::Ref<engine::Image>(icon->AddComponent<engine::Image>());
        engine::GameObject* bar = engine::GameObject::Create("CoolDawn", object->transform());
        // The rect and the image sit on one object, so hiding that object hides the bar and
        // mirroring its scale mirrors the fill.
        button->_CoolDawnRect =
            engine::Ref<engine::RectTransform>(bar->AddComponent<engine::RectTransform>());
        button->_CoolDawnImage = engine::Ref<engine::Image>(bar->AddComponent<engine::Image>());
        button->_TouchFeedbackController =
            engine::Ref<ui::TouchFeedbackController>(object->AddComponent<ui::TouchFeedbackController>());
        button->_IcoActivatingColor = std::make_shared<ui::PalleteColor>("Tests/IcoActivating");
        return button;
    }
    // One frame of the clock, then the observer's hand-over.
    void Frame(BattleUIButtonView& button, double delta = kButtonFrame) {
        // The clock moves first, so the state that receives the data already works with the time
        // of this frame.
        step().Step(delta);
        button.UpdateView(data_);
    }
    // Changes the shared object in place and shows nothing by itself. A signal fired right
    // afterwards still finds the new value, because Init was given this same object.
    void Data(std::int32_t count, float coolDown) {
        data_->CurrentCount = count;
        data_->CoolDownNormalized = coolDown;
    }
    template <class TState>
    static bool In(const BattleUIButtonView& button) {
        // A button before Init has a null state; the cast of null gives null, so the answer is
        // false for every state type.
        return dynamic_cast<const TState*>(button.CurrentState().get()) != nullptr;
    }
    static bool BarShown(const BattleUIButtonView& button) {
        return button._CoolDawnImage->gameObject()->activeSelf();
    }
    static float Fill(const BattleUIButtonView& button) { return button._CoolDawnImage->fillAmount(); }
    static float IconAlpha(const BattleUIButtonView& button) { return button._IcoCanvasGroup->alpha(); }
    static float BarScaleX(const BattleUIButtonView& button) {
        return button._CoolDawnRect->transform()->localScale().x;
    }
    static bool Pressable(const BattleUIButtonView& button) {
        return button._TouchFeedbackController->IsActive();
    }
    // The end animation's second, then the idle state.
    void RunEnd(BattleUIButtonView& button) {
        // Five frames are 1.25 seconds, one frame more than the animation's second. The data keeps
        // its last values meanwhile, and these decide which state follows.
        for (int i = 0; i < 5; ++i) Frame(button);
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<ConsumableGamePlayData> data_ = std::make_shared<ConsumableGamePlayData>();
};

TEST_F(BattleUIButtonViewTest, AGrenadeFadesWhenUsedFillsFromTheSignalsValueAndEndsAvailableOrNot) {
    auto* button = Make(BattleButtonType::Grenade);
    // A cool-down value of 1 means the cool-down is complete, so two grenades at 1 start out
    // available.
    Data(2, 1);
    button->Init(nullptr, data_);
    EXPECT_TRUE(In<AvailableState>(*button));
    EXPECT_FALSE(BarShown(*button));
    Frame(*button);
    EXPECT_TRUE(In<AvailableState>(*button));
    EXPECT_EQ(IconAlpha(*button), 1.0f);

    // Thrown: the icon fades and presses look unusable; no activating phase for a grenade.
    Data(1, 0.2f);
    Frame(*button);
    EXPECT_TRUE(In<AvailableState>(*button));
    // The faded alpha is a fixed 0.2 that only happens to equal the cool-down value here; the heal
    // below fades to the same alpha at 0.3.
    EXPECT_FLOAT_EQ(IconAlpha(*button), 0.2f);
    EXPECT_FALSE(Pressable(*button));

    // The grenade controller's signal starts the display from this moment's value; a heal's does not.
    bus_->FireSignal(StartCoolDawnSignal{BattleButtonType::Heal});
    EXPECT_TRUE(In<AvailableState>(*button));
    bus_->FireSignal(StartCoolDawnSignal{BattleButtonType::Grenade});
    EXPECT_TRUE(In<CoolDawnState>(*button));
    EXPECT_FLOAT_EQ(button->StartCoolDawnValue(), 0.2f);
    EXPECT_TRUE(BarShown(*button));
    EXPECT_EQ(BarScaleX(*button), 1.0f);
    EXPECT_EQ(button->_CoolDawnImage->color(), ui::PalleteColor::ToColor(button->_CoolDawnColor));

    // The display started at 0.2, so 0.6 fills (0.6 - 0.2) / (1 - 0.2) = 0.5 of the bar.
    Data(1, 0.6f);
    Frame(*button);
    EXPECT_FLOAT_EQ(Fill(*button), 0.5f);
    Data(1, 1);
    // The frame that brings the value 1 does two things: it draws the full bar and enters the end
    // state, whose animation starts at once.
    Frame(*button);
    EXPECT_FLOAT_EQ(Fill(*button), 1.0f);
    EXPECT_TRUE(In<EndCoolDawnState>(*button));
    EXPECT_TRUE(button->EndAnimationPlaying());

    // The end animation fades the icon in and tints the bar, then the button is usable again.
    Frame(*button);
    EXPECT_GT(IconAlpha(*button), 0.2f);
    EXPECT_LT(IconAlpha(*button), 1.0f);
    RunEnd(*button);
    EXPECT_TRUE(In<AvailableState>(*button));
    EXPECT_FALSE(button->EndAnimationPlaying());
    EXPECT_EQ(IconAlpha(*button), 1.0f);
    EXPECT_EQ(button->_CoolDawnImage->color(), ui::PalleteColor::ToColor(button->_EndCoolDawnColor));
    EXPECT_TRUE(Pressable(*button));
    EXPECT_FALSE(BarShown(*button));

    // The last grenade: after its cool-down the button is not available.
    Data(0, 0.5f);
    Frame(*button);
    bus_->FireSignal(StartCoolDawnSignal{BattleButtonType::Grenade});
    Data(0, 1);
    Frame(*button);
    RunEnd(*button);
    EXPECT_TRUE(In<NotAvailableState>(*button));
    Frame(*button);
    EXPECT_FLOAT_EQ(IconAlpha(*button), 0.2f);
    EXPECT_FALSE(Pressable(*button));
}

// A heal needs no signal: the drop in its count seen by UpdateView starts the activation, and the
// cool-down display follows when the activation time is over.
TEST_F(BattleUIButtonViewTest, AHealShowsItsMirroredActivationThenTheRestOfTheCoolDownEveryTime) {
    auto tick = std::make_shared<shared::protocol::ItemHealDef>();
    tick->TickDelay = 0.5f;
    // Two ticks of 0.5 seconds give an activating time of 1 second, which is four frames.
    tick->TickNumber = 2;
    auto* button = Make<HealBattleUIView>(BattleButtonType::Heal);
    Data(3, 1);
    button->Init(std::make_shared<shared::protocol::ItemDefinitionData>(
                     shared::protocol::ItemDefinitionData::DefList{tick}),
                 data_);
    ASSERT_EQ(button->ActivatingTime(), 1.0f);

    // The second use begins with what the first left behind, so the colors, the bar's direction,
    // the activating value and the start value all have to be set anew. The count goes from 3 to
    // 2, then to 1.
    for (int use = 0; use < 2; ++use) {
        Data(2 - use, 0.1f);
        Frame(*button);
        ASSERT_TRUE(In<ActivatingState>(*button));
        // The frame that enters the state does not count toward the activation, so the value is
        // still 0 here.
        EXPECT_EQ(button->ActivatingValue(), 0.0f);
        EXPECT_EQ(IconAlpha(*button), 1.0f);
        EXPECT_EQ(BarScaleX(*button), -1.0f);
        EXPECT_EQ(button->_CoolDawnImage->color(), ui::PalleteColor::ToColor(button->_ActivatingColor));
        // A quarter of the heal's second a frame: the mirrored bar fills.
        for (float expected : {0.25f, 0.5f, 0.75f}) {
            // The cool-down already runs during the activation, through 0.15, 0.2 and 0.25, while
            // the bar shows 0.25, 0.5 and 0.75. The fill therefore follows the elapsed activation
            // time and not the data.
            Data(2 - use, 0.1f + expected * 0.2f);
            Frame(*button);
            EXPECT_TRUE(In<ActivatingState>(*button));
            EXPECT_FLOAT_EQ(Fill(*button), expected);
            EXPECT_EQ(button->_Ico->color(), ui::PalleteColor::ToColor(button->_IcoActivatingColor));
        }
        // The fourth frame completes the second. The cool-down starts from the 0.3 of this moment,
        // not from the 0.1 at which the item was used.
        Data(2 - use, 0.3f);
        Frame(*button);
        ASSERT_TRUE(In<CoolDawnState>(*button));
        EXPECT_FLOAT_EQ(button->StartCoolDawnValue(), 0.3f);
        EXPECT_FLOAT_EQ(IconAlpha(*button), 0.2f);
        EXPECT_EQ(BarScaleX(*button), 1.0f);
        EXPECT_EQ(button->_Ico->color(), ui::PalleteColor::ToColor(button->_IcoDefaultColor));

        // Measured from 0.3, the value 0.65 gives 0.35 / 0.7 = 0.5.
        Data(2 - use, 0.65f);
        Frame(*button);
        EXPECT_FLOAT_EQ(Fill(*button), 0.5f);
        Data(2 - use, 1);
        Frame(*button);
        EXPECT_TRUE(In<EndCoolDawnState>(*button));
        RunEnd(*button);
        EXPECT_TRUE(In<AvailableState>(*button));
    }
}

// An item granted while none was left, with no activating time: over at once, then the cool-down
// from the value of that moment. One already at 1 goes straight to the end animation, a full bar.
TEST_F(BattleUIButtonViewTest, AnItemGrantedFromNoneActivatesAtOnceAndCoolsDownFromItsValue) {
    struct Case {
        float coolDown;
        float fillAfterActivating;
    };
    // Starting at 0.5, the unchanged value gives (0.5 - 0.5) / 0.5 = 0. Starting at 1 leaves a
    // range of 1 - 1 = 0 to divide by, and the bar has to come out full.
    for (const Case c : {Case{0.5f, 0.0f}, Case{1.0f, 1.0f}}) {
        auto* button = Make(BattleButtonType::Other);
        Data(0, 1);
        button->Init(nullptr, data_);
        EXPECT_TRUE(In<NotAvailableState>(*button));
        Frame(*button);
        EXPECT_FALSE(Pressable(*button));
        EXPECT_FLOAT_EQ(IconAlpha(*button), 0.2f);

        Data(1, c.coolDown);
        Frame(*button);
        EXPECT_TRUE(In<ActivatingState>(*button));
        // Even with no activating time the state lasts until the next hand-over: one frame enters
        // it, the second leaves it, and the third draws the first fill of the cool-down.
        Frame(*button);
        EXPECT_TRUE(In<CoolDawnState>(*button));
        EXPECT_EQ(button->StartCoolDawnValue(), c.coolDown);
        Frame(*button);
        EXPECT_FLOAT_EQ(Fill(*button), c.fillAfterActivating);
        // The case that starts at 1 has already reached the end state in the frame above; the
        // other still needs its value to get to 1.
        if (c.coolDown < 1) {
            EXPECT_TRUE(In<CoolDawnState>(*button));
            Data(1, 1);
            Frame(*button);
        }
        EXPECT_TRUE(In<EndCoolDawnState>(*button));
        RunEnd(*button);
        EXPECT_TRUE(In<AvailableState>(*button));
        EXPECT_TRUE(Pressable(*button));
        // The next pass builds its own button, so this one goes away first and does not stay on
        // the shared bus.
        engine::Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(BattleUIButtonViewTest, ANewCoolDownDuringTheEndAnimationStopsItAndShowsTheBarAgain) {
    auto* button = Make(BattleButtonType::Grenade);
    Data(2, 0.5f);
    button->Init(nullptr, data_);
    bus_->FireSignal(StartCoolDawnSignal{BattleButtonType::Grenade});
    Data(2, 1);
    Frame(*button);
    ASSERT_TRUE(button->EndAnimationPlaying());
    Frame(*button);

    // No frame lies between the data change and the signal, so the new start value 0 is taken from
    // the shared data when the signal arrives.
    Data(1, 0.0f);
    bus_->FireSignal(StartCoolDawnSignal{BattleButtonType::Grenade});
    EXPECT_TRUE(In<CoolDawnState>(*button));
    EXPECT_FALSE(button->EndAnimationPlaying());
    EXPECT_TRUE(BarShown(*button));
    EXPECT_EQ(button->_CoolDawnImage->color(), ui::PalleteColor::ToColor(button->_CoolDawnColor));
    // The killed animation never completes: the button stays in its cool-down.
    RunEnd(*button);
    EXPECT_TRUE(In<CoolDawnState>(*button));

    // A restart in the cool-down state enters it again from the new value.
    Data(1, 0.5f);
    // Counted from the start value 0, the fill equals the value itself; after the restart below,
    // the same 0.5 is the new zero point.
    Frame(*button);
    EXPECT_FLOAT_EQ(Fill(*button), 0.5f);
    bus_->FireSignal(StartCoolDawnSignal{BattleButtonType::Grenade});
    EXPECT_FLOAT_EQ(button->StartCoolDawnValue(), 0.5f);
    Frame(*button);
    EXPECT_FLOAT_EQ(Fill(*button), 0.0f);
}

// Two buttons on one bus and one data object show that each reacts only to what is meant for it,
// and only between its first Init and its destruction.
TEST_F(BattleUIButtonViewTest, SignalsAndFramesBeforeInitAnotherTypesAndASecondInitChangeNothing) {
    auto* other = Make(BattleButtonType::Other);
    auto* grenade = Make(BattleButtonType::Grenade);
    Data(1, 0.5f);
    bus_->FireSignal(StartCoolDawnSignal{BattleButtonType::Grenade});
    Frame(*grenade);
    EXPECT_EQ(grenade->CurrentState(), nullptr);

    other->Init(nullptr, data_);
    grenade->Init(nullptr, data_);
    auto later = std::make_shared<ConsumableGamePlayData>();
    // The second Init must not swap the data: the fill of 0 further down comes from 0.5 being both
    // the start and the current value in data_.
    grenade->Init(nullptr, later);
    for (auto type : {BattleButtonType::Heal, BattleButtonType::Grenade, BattleButtonType::Other})
        bus_->FireSignal(StartCoolDawnSignal{type});
    // Other answers to no signal: it waits in its state for the update actions.
    EXPECT_TRUE(In<AvailableState>(*other));
    EXPECT_TRUE(In<CoolDawnState>(*grenade));
    Frame(*grenade);
    EXPECT_FLOAT_EQ(Fill(*grenade), 0.0f);

    // A destroyed button hears no more signals and leaves no tween behind.
    Data(1, 1);
    Frame(*grenade);
    ASSERT_TRUE(grenade->EndAnimationPlaying());
    engine::Object::DestroyImmediate(grenade->gameObject());
    bus_->FireSignal(StartCoolDawnSignal{BattleButtonType::Grenade});
    // Eight frames are two seconds, longer than the end animation, so a tween still bound to the
    // destroyed button would have run in this time. The clock is stepped directly because there is
    // no button left to hand data to.
    step().StepFrames(8, kButtonFrame);
    EXPECT_TRUE(In<AvailableState>(*other));
}

}  // namespace
}  // namespace fox::battle::movement::testing
