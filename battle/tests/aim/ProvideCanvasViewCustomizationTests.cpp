/*
 * Checks that the alpha a canvas view fades in to follows the transparency multiplier in the
 * customization data of the element beside it. The fixture puts the canvas group, its view, the
 * element and the provider on one object. Each test then pushes data into the element and reads
 * the result back from the view, so the provider is exercised through its effect and is not called
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/aim/ProvideCanvasViewCustomization.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/CanvasGroupView.h"
#include "engine/scene/GameObject.h"
#include "ui/customization/CustomizableUIElement.h"

namespace fox::battle::aim::testing {
namespace {

using ElementData = ui::CustomizableUIElement::ElementData;

std::shared_ptr<ElementData> Faded(float transparency) {
    auto data = std::make_shared<ElementData>();
    data->ScaleMultiplier = 1;
    data->TransparencyMultiplier = transparency;
    return data;
}

class ProvideCanvasViewCustomizationTest : public core::testing::CoreEngineTest {
protected:
    // A fading element of the interface, its parts found on its own object.
    void SetUp() override {
        core::testing::CoreEngineTest::SetUp();
        auto* go = engine::GameObject::Create("Shoot");
        // The object stays inactive while it is put together, so activation comes when the view
        // and the element are already there for the provider.
        go->SetActive(false);
        go->AddComponent<engine::CanvasGroup>();
        view = go->AddComponent<core::CanvasGroupView>();
        element = go->AddComponent<ui::CustomizableUIElement>();
        element->OnValidate();
        provider = go->AddComponent<ProvideCanvasViewCustomization>();
        go->SetActive(true);
    }

    core::CanvasGroupView* view = nullptr;
    ui::CustomizableUIElement* element = nullptr;
    ProvideCanvasViewCustomization* provider = nullptr;
};

TEST_F(ProvideCanvasViewCustomizationTest, TheFadeInEndsAtEachLayoutsTransparency) {
    ASSERT_EQ(provider->_CanvasGroupView.get(), view);
    ASSERT_EQ(provider->_CustomizableUIElement.get(), element);
    element->Initialize();
    EXPECT_FLOAT_EQ(view->_ActiveCanvasAlphaValue, 1.0f) << "an element's defaults";
    element->Setup(Faded(0.4f));
    EXPECT_FLOAT_EQ(view->_ActiveCanvasAlphaValue, 0.4f);
    // The fade lasts 0.2 s and 0.5 s are run, so the alpha is read after its end: it has stopped
    // at 0.4 and not gone on to 1.
    view->SetActive(true, 0.2f);
    step().RunFor(0.5);
    EXPECT_FLOAT_EQ(view->CanvasGroup()->alpha(), 0.4f);

    // Another layout's data, and an element left without data, which keeps the last.
    element->Setup(Faded(0.7f));
    EXPECT_FLOAT_EQ(view->_ActiveCanvasAlphaValue, 0.7f);
    element->Data.SetValue(nullptr);
    EXPECT_FLOAT_EQ(view->_ActiveCanvasAlphaValue, 0.7f);
}

TEST_F(ProvideCanvasViewCustomizationTest, ADestroyedProviderNoLongerListens) {
    // Destroyed before any data is set, so the view still has its 1.0; a subscription left behind
    // would turn it into 0.3.
    engine::Object::DestroyImmediate(provider);
    element->Setup(Faded(0.3f));
    EXPECT_FLOAT_EQ(view->_ActiveCanvasAlphaValue, 1.0f);
}

}  // namespace
}  // namespace fox::battle::aim::testing
