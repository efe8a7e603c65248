/*
 * Checks how a model is fitted under a host transform by running a list of actions on it. The
 * tests build boxes of known size, run a list through one encapsulator and read back the model's
 * local position and the host's scale. The settings object supplies the reference size, factors
 * and offset for each run. Actions run in list order, and an earlier one can be undone by a later
 * one.
 */
#include <gtest/gtest.h>

#include "battle/construction/RendererEncapsulator.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::battle {
namespace {

using engine::Vector3;

// Plain fields behind the interface, passed to Run by pointer, so a test changes them before
// running. By default the reference and factors are one and there is no offset.
struct EncapsulatorSettings final : IRendererEncapsulatorData {
    engine::Vector2 ReferenceSize() const override { return reference; }
    engine::Vector2 SizeFactors() const override { return factors; }
    Vector3 RelativeOffset() const override { return offset; }
    engine::Vector2 reference{1, 1}, factors{1, 1};
    Vector3 offset{};
};

// A box mesh of `size` around `centre` (in its node's space), drawn at `at`.
engine::GameObject* EncapsulatedBox(engine::GameObject* parent, Vector3 at, Vector3 centre, Vector3 size) {
    auto* object = engine::GameObject::Create("Box", parent ? parent->transform() : nullptr);
    object->transform()->set_localPosition(at);
    auto* filter = object->AddComponent<engine::MeshFilter>();
    // Two opposite corners are enough to define the bounds: centre {1, 0, 0} and size {2, 1, 1}
    // give {0, -0.5, -0.5} and {2, 0.5, 0.5}.
    filter->sharedMesh.vertices = {centre - size * 0.5f, centre + size * 0.5f};
    filter->sharedMesh.RecalculateBounds();
    // The renderer gets the same box as the mesh, so both sources of bounds agree.
    object->AddComponent<engine::MeshRenderer>()->set_localBounds(engine::Bounds(centre, size));
    return object;
}

class RendererEncapsulatorTest : public core::testing::CoreEngineTest {
protected:
    engine::GameObject* host_ = engine::GameObject::Create("Host");
    RendererEncapsulator encapsulator_;
    EncapsulatorSettings settings_;
};

TEST_F(RendererEncapsulatorTest, AnEmptyActionListOnlyResetsTheHostsPosition) {
    host_->transform()->set_localPosition({1, 2, 3});
    host_->transform()->set_localScale({2, 2, 2});
    auto* model = EncapsulatedBox(nullptr, {5, 0, 0}, {}, {1, 1, 1});
    encapsulator_.Run(host_->transform(), model, &settings_, false, {});
    EXPECT_EQ(host_->transform()->localPosition(), (Vector3{0, 0, 0}));
    // The scale and the missing parent are left as they were, so scaling and attaching the model
    // belong to the actions.
    EXPECT_EQ(host_->transform()->localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(model->transform()->parent(), nullptr);
}

TEST_F(RendererEncapsulatorTest, CentringLeavesAMountedUpgradeOutOnlyWhenExceptionsAreAllowed) {
    auto* model = EncapsulatedBox(nullptr, {}, {1, 0, 0}, {2, 1, 1});
    auto* upgrade = engine::GameObject::Create("Scope", model->transform());
    // The marker is on the parent of the scope's box, so leaving the upgrade out has to cover
    // everything below the marked node.
    upgrade->AddComponent<ui::ScopePartView>();
    EncapsulatedBox(upgrade, {0, 4, 0}, {}, {1, 1, 1});
    // Only the body counts here: x from 0 to 2 has its centre at 1, so the model moves by -1.
    encapsulator_.Run(host_->transform(), model, &settings_, true, {EncapsulatorAction::SetCenter});
    EXPECT_EQ(model->transform()->parent(), host_->transform());
    EXPECT_EQ(model->transform()->localPosition(), (Vector3{-1, 0, 0}));
    // Now the scope counts too. Together they span x -0.5 to 2 and y -0.5 to 4.5, with the centre
    // at 0.75 and 2, and the model moves by the negative of that.
    encapsulator_.Run(host_->transform(), model, &settings_, false, {EncapsulatorAction::SetCenter});
    // Body x 0 to 2, y -0.5 to 0.5; the scope x -0.5 to 0.5, y 3.5 to 4.5.
    EXPECT_EQ(model->transform()->localPosition(), (Vector3{-0.75f, -2, 0}));
}

TEST_F(RendererEncapsulatorTest, AModelWithoutActiveRenderersCentresOnItsOrigin) {
    auto* model = EncapsulatedBox(nullptr, {}, {3, 3, 3}, {1, 1, 1});
    auto* root = engine::GameObject::Create("Root");
    model->transform()->SetParent(root->transform(), false);
    // If the box were counted, the model would move by {-3, -3, -3}. Inactive, it is skipped and
    // the bounds stay at their default.
    model->SetActive(false);
    encapsulator_.Run(host_->transform(), root, &settings_, false, {EncapsulatorAction::SetCenter});
    EXPECT_EQ(root->transform()->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(encapsulator_.GetRenderersBounds(), engine::Bounds());
}

TEST_F(RendererEncapsulatorTest, TheScaleBringsDepthAndHeightTowardsTheReference) {
    struct Case {
        Vector3 size;
        float scale;
    };
    // Each term is the gap to the reference divided by the model's own size: depth 2 gives (1 - 2)
    // / 2 = -0.5, height 0.5 gives (1 - 0.5) / 0.5 = 1. With depth and height both zero no term is
    // left and the scale is 1.
    const Case cases[] = {
        {{1, 0.5f, 2}, 1.5f},  // (1 - 2) x 0.5 + (1 - 0.5) x 2 + 1
        {{7, 1, 1}, 1},        // the reference itself; the length does not count
        {{1, 0, 2}, 0.5f},     // a flat model: the height term is dropped, not divided by zero
        {{1, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        auto* model = EncapsulatedBox(nullptr, {}, {}, c.size);
        // The host is shared by all cases. SetCenter runs first and puts its scale back to one, so
        // no case inherits the previous result.
        encapsulator_.Run(host_->transform(), model, &settings_, false,
                          {EncapsulatorAction::SetCenter, EncapsulatorAction::Scale});
        EXPECT_FLOAT_EQ(host_->transform()->localScale().x, c.scale) << c.size.x << c.size.y << c.size.z;
        EXPECT_FLOAT_EQ(host_->transform()->localScale().z, c.scale);
    }
    // The order matters: centring after scaling puts the scale back to one.
    auto* model = EncapsulatedBox(nullptr, {}, {}, {1, 0.5f, 2});
    encapsulator_.Run(host_->transform(), model, &settings_, false,
                      {EncapsulatorAction::Scale, EncapsulatorAction::SetCenter});
    EXPECT_EQ(host_->transform()->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(RendererEncapsulatorTest, TheRelativeOffsetShiftsByAFractionOfTheMeshSize) {
    // Each axis is multiplied by the box size: 0.5 x 2 = 1, -1 x 1 = -1 and 0.25 x 4 = 1.
    settings_.offset = {0.5f, -1, 0.25f};
    auto* model = EncapsulatedBox(nullptr, {}, {}, {2, 1, 4});
    // The value 7 is cast to the action type and changes nothing: the position stays as the two
    // actions before it left it.
    encapsulator_.Run(host_->transform(), model, &settings_, false,
                      {EncapsulatorAction::SetCenter, EncapsulatorAction::RelativeOffset,
                       static_cast<EncapsulatorAction>(7)});
    EXPECT_EQ(model->transform()->localPosition(), (Vector3{1, -1, 1}));
}

}  // namespace
}  // namespace fox::battle
