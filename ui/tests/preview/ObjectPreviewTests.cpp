/*
 * Drives an ObjectPreview through simulated pointer events and fixed frame steps, then reads back
 * its spin speed, angle, current model and state. Models hang under one root as a row; a drag
 * spins them, navigation slides between neighbours, and zoom moves the current model under a
 * separate close-view root. Motion advances during step(), so checks on finished slides and
 * flights come after running frames, while those on parents and starting positions follow the call
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/EventSystem.h"
#include "ui/preview/ObjectPreview.h"
#include "ui/tests/UiTest.h"

namespace fox::ui {
namespace {

using engine::EventSystem;
using engine::GameObject;
using engine::PointerEventData;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;

class ObjectPreviewTest : public testing::UiTest {
protected:
    ObjectPreviewTest() {
        object = GameObject::Create("Preview");
        preview = object->AddComponent<ObjectPreview>();
        root = GameObject::Create("Models")->transform();
        close = GameObject::Create("CloseView")->transform();
        close->set_position(Vector3(0, 5, -3));
        preview->_modelsRoot = root;
        preview->OnObjectZoomed.Add([this] { events.push_back("zoomed"); });
        preview->OnStartRotation.Add([this] { events.push_back("start"); });
        preview->OnEndRotation.Add([this] { events.push_back("end"); });
    }
    Transform* Model(const std::string& name) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetParent(root, false);
        preview->AddModel(t);
        return t;
    }
    // Begins a drag and moves it once, leaving it open; a test that needs the drag finished calls
    // EndDrag.
    void Drag(float dx) {
        PointerEventData data;
        EventSystem::BeginDrag(object, data);
        data.delta = Vector2(dx, 0);
        EventSystem::Drag(object, data);
    }
    void EndDrag() {
        PointerEventData data;
        EventSystem::EndDrag(object, data);
    }

    GameObject* object = nullptr;
    ObjectPreview* preview = nullptr;
    Transform* root = nullptr;
    Transform* close = nullptr;
    std::vector<std::string> events;
};

TEST_F(ObjectPreviewTest, ADragSetsTheSpinWhichSlowsToAStopWithoutTurningBack) {
    Transform* a = Model("A");
    Transform* b = Model("B");
    step().Step(kFrame);
    Drag(10);
    EXPECT_FLOAT_EQ(preview->speedX(), -120.0f);
    EndDrag();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));

    engine::Time::set_timeScale(0.0f);  // the viewer runs on unscaled time
    step().Step(kFrame);
    // One frame slows the spin by 141.84 / 60 = 2.364, from -120 to -117.636. The angle of -2 is
    // -120 / 60, so the frame turns by the speed it began with, before the slowing.
    EXPECT_NEAR(preview->speedX(), -120.0f + 141.84f / 60.0f, 1e-3f);
    EXPECT_NEAR(preview->angleY(), -2.0f, 1e-4f);
    // The cap of 240 frames is four seconds; a spin that does not stop leaves the loop there and
    // fails the check for zero below. The check inside catches a slowdown that overshoots into the
    // other direction.
    for (int i = 0; i < 240 && preview->speedX() != 0.0f; ++i) {
        step().Step(kFrame);
        ASSERT_LE(preview->speedX(), 0.0f);
    }
    EXPECT_EQ(preview->speedX(), 0.0f);
    // Every model shows the one spin angle, each about its own place.
    EXPECT_EQ(a->localRotation(), b->localRotation());
    EXPECT_EQ(b->localPosition(), Vector3(2, 0, 0));
    EXPECT_NEAR(engine::Quaternion::Angle(a->localRotation(), engine::Quaternion::identity),
                std::abs(std::fmod(preview->angleY(), 360.0f)), 0.01f);

    // However fast the finger, the spin stays within the top speed.
    Drag(-1000);
    // The first drag gave a speed of -12 for each unit of delta, so -1000 would give 12000 and the
    // limit of 1080 applies.
    EXPECT_FLOAT_EQ(preview->speedX(), 1080.0f);
    EndDrag();
    step().Step(kFrame);
    EXPECT_LE(preview->speedX(), 1080.0f);
    EXPECT_GT(preview->speedX(), 0.0f);
}

TEST_F(ObjectPreviewTest, ModelsStandInARowAndTheNavigationStaysInsideIt) {
    preview->ShowNext();
    preview->ShowPrev();
    preview->ShowIndex(0);
    EXPECT_EQ(preview->currModel(), nullptr);

    Transform* a = Model("A");
    Transform* b = Model("B");
    Transform* c = Model("C");
    // The row becomes B, C, A with a spacing of 2, which puts A at index 2 and x = 4.
    preview->AddModel(a);  // a present model moves to the end
    ASSERT_EQ(preview->models.size(), 3u);
    EXPECT_EQ(preview->models[0].get(), b);
    EXPECT_EQ(preview->models[2].get(), a);
    EXPECT_EQ(a->localPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(preview->currModel(), a);  // chosen when it came first

    const std::size_t tweens = engine().tweens().activeCount();
    preview->ShowPrev();  // at the first index
    // With three models 3 is past the end, -1 is before the start and 0 is already the current
    // index. None of them may start a slide, hence the unchanged tween count.
    for (int outside : {3, -1, 0}) preview->ShowIndex(outside);
    EXPECT_EQ(preview->currIndex(), 0);
    EXPECT_EQ(engine().tweens().activeCount(), tweens);

    preview->ShowIndex(2);
    preview->ShowNext();  // at the last index
    EXPECT_EQ(preview->currIndex(), 2);

    // Back one: the new model comes in from the left, the old one leaves to the right.
    step().RunFor(1.0, kFrame);
    // Going from index 2 to 1 makes C current at once. The slide starts with C at -2 and ends with
    // A at 2, and it must finish with the time scale at zero.
    preview->ShowPrev();
    EXPECT_EQ(preview->currModel(), c);
    EXPECT_EQ(c->localPosition(), Vector3(-2, 0, 0));
    EXPECT_EQ(a->localPosition(), Vector3(0, 0, 0));
    engine::Time::set_timeScale(0.0f);
    step().RunFor(1.0, kFrame);
    EXPECT_NEAR(c->localPosition().x, 0.0f, 1e-5f);
    EXPECT_NEAR(a->localPosition().x, 2.0f, 1e-5f);
}

TEST_F(ObjectPreviewTest, ZoomFliesTheCurrentModelOnlyWhenItMayAndTapsAreNotDrags) {
    Transform* a = Model("A");
    Model("B");
    preview->ToggleZoom();  // no close-view root
    EXPECT_EQ(preview->state(), ObjectPreview::State::Idle);
    preview->_closeViewModelRoot = close;
    Drag(5);
    preview->ToggleZoom();  // during a drag
    EXPECT_EQ(a->parent(), root);
    EndDrag();

    step().Step(kFrame);
    preview->ToggleZoom();
    EXPECT_TRUE(preview->IsZoomed());
    EXPECT_EQ(a->parent(), close);
    EXPECT_EQ(preview->state(), ObjectPreview::State::Zooming);
    // Zooming clears the spin that the drag of 5 left behind; the model is expected to arrive with
    // no rotation.
    EXPECT_EQ(preview->speedX(), 0.0f);
    preview->ToggleZoom();  // refused while flying
    EXPECT_EQ(a->parent(), close);
    engine::Time::set_timeScale(0.0f);
    step().RunFor(1.0, kFrame);
    EXPECT_EQ(preview->state(), ObjectPreview::State::Idle);
    EXPECT_NEAR(Vector3::Distance(a->localPosition(), Vector3(0, 0, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(a->localRotation(), engine::Quaternion::identity);

    // Sliding away from a zoomed model sends it back to its place in the row.
    preview->ShowNext();
    EXPECT_FALSE(preview->IsZoomed());
    EXPECT_EQ(a->parent(), root);

    PointerEventData tap;
    EventSystem::Tap(object, tap);
    EXPECT_EQ(std::count(events.begin(), events.end(), "zoomed"), 1);
    PointerEventData drag;
    EventSystem::DragBy(object, drag, Vector2(30, 0));
    // The click reuses the event data of the drag, as a release after a real drag would. The count
    // covers the whole test, so the tap, this click and the earlier ToggleZoom calls together may
    // add just one event.
    EventSystem::PointerClick(object, drag);
    EXPECT_EQ(std::count(events.begin(), events.end(), "zoomed"), 1);
}

TEST_F(ObjectPreviewTest, AViewerDestroyedMidFlightLeavesItsTweensHarmless) {
    preview->_closeViewModelRoot = close;
    auto square = std::make_shared<engine::RenderTexture>(512, 512);
    preview->set_Camera(GameObject::Create("Cam")->AddComponent<engine::Camera>());
    preview->Camera()->set_fieldOfView(60.0f);
    preview->Camera()->set_targetTexture(square.get());
    preview->_FitCameraToWidth = true;
    Transform* a = Model("A");
    step().Step(kFrame);
    // A screen narrower than 16:9 widens the view.
    EXPECT_FLOAT_EQ(preview->Camera()->fieldOfView(), 60.0f * 16.0f / 9.0f);
    preview->ToggleZoom();
    engine::Object::Destroy(object);
    // This second of frames gives the flight's tweens time to run on after the viewer is gone; the
    // model must stay under the close-view root.
    step().RunFor(1.0, kFrame);
    EXPECT_EQ(a->parent(), close);
}

}  // namespace
}  // namespace fox::ui
