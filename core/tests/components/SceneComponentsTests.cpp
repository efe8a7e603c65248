/*
 * Tests scene components that size, colour, place, move, hide or photograph game objects. Each
 * test builds a small scene, steps the engine and reads the result back from transforms,
 * materials, the log or files on disk. Stepping matters because most of these components act in
 * their start or frame updates; the few that act at once are checked before any step. Components
 * that read their fields on waking are built on an inactive object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/components/CameraSizedPlane.h"
#include "core/components/ColorAnimationProxy.h"
#include "core/components/DeactivateGameObjectOnStart.h"
#include "core/components/LinkTransform.h"
#include "core/components/SaveItemIconToPNG.h"
#include "core/components/SimpleMoveTransform.h"
#include "core/components/UIColorAnimationProxy.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/app/Application.h"
#include "engine/render/ImageConversion.h"
#include "engine/tests/settings/SettingsTestFolder.h"

namespace fox::core {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

class SceneComponentsTest : public testing::CoreEngineTest {
protected:
    // Authored fields are in place before the component wakes: build it on an inactive object.
    template <class T, class F>
    T* Authored(GameObject* go, F&& author) {
        // Remembered so that an object handed over inactive stays that way.
        const bool was = go->activeSelf();
        go->SetActive(false);
        T* c = go->AddComponent<T>();
        author(*c);
        // Reactivating wakes the component, so it must come after `author` has filled in the
        // fields.
        go->SetActive(was);
        return c;
    }
};

TEST_F(SceneComponentsTest, CameraSizedPlaneFillsItsParentCamerasView) {
    auto* cam = GameObject::Create("Cam")->AddComponent<engine::Camera>();
    cam->set_fieldOfView(60);
    cam->set_aspect(2);
    auto* plane = GameObject::Create("Plane", cam->transform());
    plane->transform()->set_localPosition({0, 0, 10});
    auto* sized = plane->AddComponent<CameraSizedPlane>();
    step().Step();
    const Vector3 s = plane->transform()->localScale();
    // At distance 10 with a 60 degree view the height is 2 * 10 * tan(30°) = 11.55, and the aspect
    // of 2 doubles it to 23.09 for the width.
    EXPECT_NEAR(s.x, 23.09f, 0.005f);
    EXPECT_NEAR(s.y, 11.55f, 0.005f);
    EXPECT_EQ(s.z, 1.0f);
    EXPECT_TRUE(sized->enabled());

    auto* lone = GameObject::Create("Lone")->AddComponent<CameraSizedPlane>();
    // Three frames but one error: the component disables itself after the first complaint and
    // leaves the scale alone.
    step().StepFrames(3);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "CameraSizedPlane needs reference to Camera or be child of Camera"));
    EXPECT_FALSE(lone->enabled());
    EXPECT_EQ(lone->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(SceneComponentsTest, ColourProxiesCopyTheirAnimatedColour) {
    auto* go = GameObject::Create("Lamp");
    auto* renderer = go->AddComponent<engine::Renderer>();
    auto shared = std::make_shared<engine::Material>();
    renderer->set_sharedMaterials({shared, std::make_shared<engine::Material>()});
    auto* proxy = Authored<ColorAnimationProxy>(go, [](ColorAnimationProxy& p) {
        p._materialIdx = 1;
        p._colorShaderId = "_TintColor";
    });
    ASSERT_NE(proxy->material(), nullptr);
    // Checked before any step: the proxy has already written its default white on waking.
    EXPECT_EQ(proxy->material()->GetColor("_TintColor"), Color(1, 1, 1, 1));
    proxy->_animatedColor = Color(0.5f, 0, 0, 1);
    step().Step();
    EXPECT_EQ(renderer->materials()[1]->GetColor("_TintColor"), Color(0.5f, 0, 0, 1));
    // The material handed to the renderer stays untouched, so other objects sharing it wouldn't
    // change colour.
    EXPECT_FALSE(shared->HasProperty("_TintColor"));  // the object's own copies only

    auto* bad = Authored<ColorAnimationProxy>(GameObject::Create("Bad"), [](ColorAnimationProxy& p) {
        // An index equal to the count is already out of range, here 0 of 0. The error is logged on
        // waking and no material is taken.
        p._materialIdx = 0;  // equals the number of materials of a renderer-less object
    });
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Material id is outside of range"));
    EXPECT_EQ(bad->material(), nullptr);
    // A frame with no material to write to must pass quietly.
    step().Step();

    auto* ui = GameObject::Create("Label");
    auto* graphic = ui->AddComponent<engine::Graphic>();
    auto* uiProxy = ui->AddComponent<UIColorAnimationProxy>();
    uiProxy->_animatedColor = Color(0, 0, 1, 0.5f);
    step().Step();
    EXPECT_EQ(graphic->color(), Color(0, 0, 1, 0.5f));
}

TEST_F(SceneComponentsTest, PlacementComponents) {
    auto* off = GameObject::Create("EditorOnly");
    off->AddComponent<DeactivateGameObjectOnStart>();
    step().Step();
    EXPECT_FALSE(off->activeSelf());

    auto* target = GameObject::Create("Target");
    target->transform()->set_position({1, 2, 3});
    target->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    auto* follower = GameObject::Create("Follower");
    follower->transform()->set_position({9, 9, 9});
    auto* link = follower->AddComponent<LinkTransform>();
    link->Offset = {0, 1, 0};
    // Without a target the follower keeps its place instead of moving to the offset.
    link->set_Target(nullptr);
    step().Step();
    EXPECT_EQ(follower->transform()->position(), Vector3(9, 9, 9));
    link->set_Target(target->transform());
    // Assigning the target moves the follower within the call: (1,2,3) plus the offset (0,1,0).
    EXPECT_EQ(follower->transform()->position(), Vector3(1, 3, 3));  // at once
    link->IsInheritRotation = true;
    target->transform()->set_position({5, 0, 0});
    step().Step();
    // The offset lies along the axis the target is turned about, so this position comes out the
    // same whether or not the offset is turned too.
    EXPECT_EQ(follower->transform()->position(), Vector3(5, 1, 0));
    EXPECT_EQ(follower->transform()->rotation(), target->transform()->rotation());
}

TEST_F(SceneComponentsTest, SimpleMoveRunsOnceAndResetReplaysFromTheFirstPosition) {
    auto* go = GameObject::Create("Mover");
    go->transform()->set_localPosition({1, 0, 0});
    auto* move = go->AddComponent<SimpleMoveTransform>();
    move->Offset = {0, 2, 0};
    move->MoveTime = 1.0f;
    step().Step(0.25);  // Start, then the first quarter
    // A quarter of the move time gives a quarter of the offset: 2 * 0.25 = 0.5.
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 0.5f, 0));
    // Runs well past the move time to show that the object stops at the full offset.
    step().RunFor(2.0, 0.25);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 0));

    // Moved away by hand, so that Reset must use the position remembered from the start, not the
    // current one.
    go->transform()->set_localPosition({7, 7, 7});
    move->Reset();
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 0, 0));

    // A move time of zero covers the whole offset in a single step.
    move->MoveTime = 0;
    move->Reset();
    step().Step();
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 0));
}

TEST_F(SceneComponentsTest, IconToolWritesOnePictureAModel) {
    engine::testing::TestFolder folder;
    engine::Application app;
    // Sends the pictures into the temporary folder; the paths checked below lie directly in it.
    app.SetPersistentDataPath(folder.path());
    engine::Application::SetCurrent(&app);

    auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->gameObject()->set_tag("MainCamera");
    auto* a = GameObject::Create("Rifle");
    auto* b = GameObject::Create("Pistol");
    auto* tool = GameObject::Create("Tool")->AddComponent<SaveItemIconToPNG>();
    // Two models, to show that each gets its own file and that the first is hidden again once its
    // turn is over.
    tool->_models = {engine::Ref<GameObject>(a), engine::Ref<GameObject>(b)};
    step().StepFrames(4);

    for (const char* name : {"Rifle", "Pistol"}) {
        const std::string path = SaveItemIconToPNG::OurTempSquareImageLocation(name);
        EXPECT_EQ(path, folder / (std::string(name) + ".png"));
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Decoding proves the file holds a complete picture; its existence alone wouldn't.
        auto image = engine::ImageConversion::DecodePNG(bytes);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->width, 512);
        EXPECT_EQ(image->height, 400);
    }
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());  // the last one stays visible
    // The main camera must not be left rendering into the tool's texture.
    EXPECT_EQ(cam->targetTexture(), nullptr);
    engine::Application::SetCurrent(nullptr);
}

}  // namespace
}  // namespace fox::core
