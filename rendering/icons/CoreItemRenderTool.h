#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/construction/RendererEncapsulator.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "match-network/items/ItemRenderType.h"
#include "rendering/baking/SHExport.h"
#include "rendering/icons/ItemPreviewConfig.h"
#include "rendering/icons/ItemPreviewRenderSetup.h"
#include "rendering/icons/ItemRenderExampleView.h"
#include "rendering/icons/ItemsPreviewOverrideConfig.h"

namespace fox::rendering {

// One model the tool instantiated: its cleaned name, the object and whether it is selected.
struct ItemRenderToolData {
    std::string ItemName;
    engine::Ref<engine::GameObject> ItemObject;
    bool Render = false;

    ItemRenderToolData(std::string name, engine::GameObject* object)
        : ItemName(std::move(name)), ItemObject(object) {}
};

// A prefix of the definitions' item groups the tool loads, and whether its passes render it.
struct RenderItemDefGroup {
    std::string Group;
    bool Render = true;
};

// The artists' icon tool: the models of whole item groups of the definitions, registered in the
// placements and rendered in every icon type into rows of example widgets, side by side. With
// `AutoRender` an edit of either settings asset renders the selection again in the next frame.
class CoreItemRenderTool : public engine::MonoBehaviour {
    FOX_CLASS(CoreItemRenderTool, "CoreItemRenderTool", engine::MonoBehaviour)
public:
    static constexpr const char* kDefinitionsPath = "Definitions/DefinitionsContainer";
    static constexpr const char* kIconState = "Weapon";

    // The editor's references; the operations use the settings singletons themselves.
    engine::Ref<rendering::ItemPreviewConfig> ItemPreviewConfig;
    engine::Ref<rendering::ItemsPreviewOverrideConfig> ItemsPreviewOverrideConfig;
    engine::Ref<ItemRenderExampleView> ExampleViewTemplate;
    engine::Ref<rendering::ItemPreviewRenderSetup> ItemPreviewRenderSetup;
    engine::Ref<engine::Transform> ItemsHost;
    engine::Ref<engine::Transform> WidgetsHost;
    engine::Ref<engine::Transform> UiContent;
    engine::Ref<lightprobes::SHExport> SHExport;
    bool AutoRender = false;
    std::vector<rendering::ItemRenderToolData> ItemRenderToolData;
    std::vector<RenderItemDefGroup> ItemDefGroups;
    std::shared_ptr<battle::RendererEncapsulator> Encapsulator;
    bool RenderAll = false;
    std::map<std::string, engine::Ref<ItemRenderExampleView>> UsedRows;
    int DollAnimationFrame = 0;
    // The inspector's buttons: render selected, render all, clear the selection, get items from the
    // definitions, export the probes, convert the offsets.
    bool RenderButton = false;
    bool RenderGroupButton = false;
    bool OnDisableRenderAll = false;
    bool GetItemsFromDefs = false;
    bool ExportShButton = false;
    bool SetPoseButton = false;

    void RenderSelected();
    void RenderAllItems();
    void ClearSelection();
    void ConvertOffsets();
    void ExportProbes();
    // An edit in the inspector: runs the pressed buttons and releases them.
    void OnValidate();

    void Update() override;
    void OnGetItemsFromDefs();
    void UpdateOverrideConfig(const std::string& group, const std::vector<engine::GameObject*>& objects);
    // The row of an item: the one in use (a selected pass), else a spare row moved into the content.
    ItemRenderExampleView* GetRow(const std::string& itemName);
    void Render();

    // The texture as PNG at the path, its folder made when missing; logs "<n>Kb was saved as: <path>".
    // False, with an error and nothing written, when the texture does not encode or the file fails.
    static bool SaveTextureAsPNG(engine::Texture2D* texture, const std::string& fullPath);
    // The icon a row's widget of the type shows; null when it has none.
    static engine::Texture2D* ShownIcon(ItemRenderExampleView& row, matchnet::ItemRenderType type);

private:
    // The widgets hold the icons they show weakly; the tool keeps each row's and type's last one.
    std::map<std::pair<std::string, matchnet::ItemRenderType>, std::shared_ptr<engine::Texture2D>> icons_;
};

}  // namespace fox::rendering
