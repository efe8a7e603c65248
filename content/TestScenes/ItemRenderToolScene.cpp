/*
 * Builds a scene for rendering item icons. The light probes are baked first, then come the hosts
 * for models and rows and the row template, and last the tool component, which is handed
 * references to these objects. The helpers return what they build or add it to the object passed
 * in, so the tool has to be created after them. The scene argument is not used: objects come from
 * `GameObject::Create`.
 */
#include "content/TestScenes/ItemRenderToolScene.h"

#include <string>

#include "content/prefabs/PrefabParts.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "core/ui/StateView.h"
#include "engine/render/LightProbeGroup.h"
#include "engine/render/LightProbes.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "rendering/baking/SHExport.h"
#include "rendering/icons/CoreItemRenderTool.h"
#include "rendering/icons/ItemRenderItemsHostView.h"
#include "ui/views/ItemRenderTypeView.h"
#include "ui/views/UIText.h"
#include "ui/widgets/ItemWidgetView.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::content {

namespace {

using engine::GameObject;
using prefabs::Child;

// One card of a row: the slot naming its type and the icon's "Weapon" state on a raw image.
void RenderToolCard(GameObject& row, matchnet::ItemRenderType type) {
    // The object is named after the render type, which tells the cards of a row apart in the
    // hierarchy; the value itself is carried by the slot's `Type`.
    auto* card = Child<ui::ItemWidgetView>(row, std::string(matchnet::ItemRenderTypeName(type)));
    Child<ui::ItemRenderTypeView>(*card->gameObject(), "RenderType")->Type = type;
    auto* icons = Child<ui::ItemIconStatesContainer>(*card->gameObject(), "Icon");
    GameObject* look = Child(*icons->gameObject(), rendering::CoreItemRenderTool::kIconState);
    look->AddComponent<engine::CanvasGroup>();
    auto* state = look->AddComponent<core::StateView>();
    // The state's name serves twice, as the object's name and as the one state this view is active
    // in. The list is filled before `OnValidate`, so that the call sees it.
    state->ActiveInStates = {rendering::CoreItemRenderTool::kIconState};
    state->OnValidate();
    icons->Validate();
    icons->IconAcc.push_back({engine::Ref<core::StateView>(state),
                              engine::Ref<engine::Graphic>(look->AddComponent<engine::RawImage>())});
    card->AddView(icons);
}

rendering::ItemRenderExampleView* RenderToolRowTemplate() {
    auto* row = GameObject::Create("RowTemplate")->AddComponent<rendering::ItemRenderExampleView>();
    row->_Label = engine::Ref<ui::UIText>(Child<ui::UIText>(*row->gameObject(), "Label"));
    for (matchnet::ItemRenderType type : matchnet::kItemRenderTypes) RenderToolCard(*row->gameObject(), type);
    row->OnValidate();
    return row;
}

// Warm light from above, cooler from below, so that the icons' lighting shows where it came from.
void BakeRenderToolProbes() {
    // Each channel has its own constant term in coefficient 0 but shares `up` in coefficient 1, so
    // the directional part is colourless. The last probe's -0.1 reverses the direction of the
    // others.
    const auto probe = [](float r, float g, float b, float up) {
        engine::SphericalHarmonicsL2 sh;
        for (int c = 0; c < 3; ++c) {
            sh(c, 0) = c == 0 ? r : c == 1 ? g : b;
            sh(c, 1) = up;
        }
        return sh;
    };
    // Positions and probes pair up by index, so both lists must keep the same length and order:
    // the fourth place, (0, -1, 0), gets the fourth probe, 0.3, 0.32, 0.4.
    engine::LightProbes::SetBakedProbes({{-1, 1, -1}, {1, 1, -1}, {0, 1, 1}, {0, -1, 0}},
                                        {probe(0.55f, 0.45f, 0.35f, 0.2f), probe(0.5f, 0.45f, 0.4f, 0.2f),
                                         probe(0.45f, 0.45f, 0.5f, 0.15f), probe(0.3f, 0.32f, 0.4f, -0.1f)});
}

}  // namespace

void BuildItemRenderToolScene(engine::Scene) {
    BakeRenderToolProbes();
    auto* probes = GameObject::Create("LightProbes");
    probes->AddComponent<engine::LightProbeGroup>()->set_probePositions(
        {{0, 0, -1}, {0, 0.5f, 0}, {0, 0, 1}});
    auto* exporter = probes->AddComponent<rendering::lightprobes::SHExport>();

    // This may come back null; the tool's setup then stays unset and the rest of the scene is
    // still built.
    auto* rig = engine::Resources::Load<rendering::ItemPreviewRenderSetup>(
        core::ResourceAssetsLibrary::ItemRenderSetup.FullPath());
    auto* items = GameObject::Create("Items");
    items->AddComponent<rendering::ItemRenderItemsHostView>();
    auto* spare = GameObject::Create("SpareRows");
    auto* rows = GameObject::Create("Rows");
    auto* row = RenderToolRowTemplate();

    auto* tool = GameObject::Create("ItemRenderTool")->AddComponent<rendering::CoreItemRenderTool>();
    tool->ItemPreviewConfig =
        engine::Ref<rendering::ItemPreviewConfig>(rendering::ItemPreviewConfig::Instance());
    tool->ItemsPreviewOverrideConfig =
        engine::Ref<rendering::ItemsPreviewOverrideConfig>(rendering::ItemsPreviewOverrideConfig::Instance());
    tool->ExampleViewTemplate = engine::Ref<rendering::ItemRenderExampleView>(row);
    // The tool gets a copy, so the loaded template is not the object it works on.
    if (rig) tool->ItemPreviewRenderSetup = engine::Ref(engine::Object::Instantiate(rig));
    tool->ItemsHost = engine::Ref<engine::Transform>(items->transform());
    tool->WidgetsHost = engine::Ref<engine::Transform>(spare->transform());
    tool->UiContent = engine::Ref<engine::Transform>(rows->transform());
    tool->SHExport = engine::Ref(exporter);
    tool->AutoRender = true;
    tool->ItemDefGroups = {{"Weapon/", true}, {"Equipment/", true}};
}

}  // namespace fox::content
