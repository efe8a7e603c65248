/*
 * Renders item icons and shows them in rows of example widgets. OnGetItemsFromDefs instantiates
 * the item prefabs under ItemsHost and registers their names in the override configuration; Render
 * then walks the configured groups, poses each chosen item on the doll or the item host, and
 * renders it once per processor setting. The object's name is the key that joins the tool's list,
 * the override entries, UsedRows and icons_. RenderAll is shared state: the two render commands
 * set it, Render and GetRow read it. Button presses arrive through OnValidate, configuration edits
 * through Update.
 */
#include "rendering/icons/CoreItemRenderTool.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "backend/definitions/DefinitionsContainer.h"
#include "core/helpers/Utils.h"
#include "core/logging/ConsoleLog.h"
#include "core/pools/SceneObjectReference.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RawImage.h"
#include "rendering/icons/DisableOnPreviewRenderView.h"
#include "rendering/icons/ItemPreviewRenderProcessor.h"
#include "rendering/icons/RenderToolIconRenderController.h"
#include "ui/views/BodyPartView.h"
#include "ui/views/ItemRenderTypeView.h"
#include "ui/widgets/ItemWidgetView.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::rendering {

namespace {

// The first view of the given type that is not null decides the result. hasWidget tells apart the
// two reasons for a null return: no widget around such a view, or a widget that has no icon
// container.
ui::ItemIconStatesContainer* RenderToolIconsOf(ItemRenderExampleView& row, matchnet::ItemRenderType type,
                                               bool& hasWidget) {
    hasWidget = false;
    for (const auto& view : row.Views) {
        if (!view || view->Type != type) continue;
        auto* widget = view->GetComponentInParent<ui::ItemWidgetView>(true);
        if (!widget) return nullptr;
        hasWidget = true;
        // The widget's own registered container comes first; the search through its children,
        // inactive ones included, is the fallback.
        if (auto* icons = widget->GetView<ui::ItemIconStatesContainer>()) return icons;
        return widget->GetComponentInChildren<ui::ItemIconStatesContainer>(true);
    }
    return nullptr;
}

void DestroyRenderToolChildren(engine::Transform* parent) {
    if (!parent) return;
    // Walks a copy, because destroying a child at once changes the parent's list. The immediate
    // destruction also lets callers refill the parent in the same call.
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children) engine::Object::DestroyImmediate(child->gameObject());
}

}  // namespace

void CoreItemRenderTool::RenderSelected() {
    // Must be set before Render, which passes over unselected items by it, as GetRow chooses by it
    // between an existing row and a new one.
    RenderAll = false;
    Render();
}

void CoreItemRenderTool::RenderAllItems() {
    RenderAll = true;
    Render();
}

void CoreItemRenderTool::ClearSelection() {
    // Until a flag is set again, RenderSelected finds no item to render; RenderAllItems ignores
    // these flags.
    for (auto& data : ItemRenderToolData) data.Render = false;
}

void CoreItemRenderTool::ConvertOffsets() {
    auto* offsets = ItemsPreviewOverrideConfig::Instance();
    if (offsets && ItemPreviewRenderSetup) offsets->OnConvert(ItemPreviewRenderSetup->ItemHost.get());
}

void CoreItemRenderTool::ExportProbes() {
    if (SHExport) SHExport->ExportSH();
}

void CoreItemRenderTool::OnValidate() {
    // The buttons are plain flags. Each is reset as it is read, before its action runs, so that
    // one press gives one run even if validation happens again meanwhile.
    const auto pressed = [](bool& button) { return std::exchange(button, false); };
    if (pressed(RenderButton)) RenderSelected();
    if (pressed(RenderGroupButton)) RenderAllItems();
    if (pressed(GetItemsFromDefs)) OnGetItemsFromDefs();
    if (pressed(OnDisableRenderAll)) ClearSelection();
    if (pressed(SetPoseButton)) ConvertOffsets();
    if (pressed(ExportShButton)) ExportProbes();
}

void CoreItemRenderTool::Update() {
    auto* config = ItemPreviewConfig::Instance();
    auto* offsets = ItemsPreviewOverrideConfig::Instance();
    if (!config || !offsets) return;
    if (AutoRender && (config->IsDirty || offsets->IsDirty)) RenderSelected();
    // Cleared even with AutoRender off, so turning it on later does not render for edits made
    // before.
    config->IsDirty = false;
    offsets->IsDirty = false;
}

void CoreItemRenderTool::OnGetItemsFromDefs() {
    // The old instances go together with the list that refers to them. If the definitions cannot
    // be loaded, the list stays empty.
    DestroyRenderToolChildren(ItemsHost.get());
    ItemRenderToolData.clear();
    auto* container = engine::Resources::Load<backend::DefinitionsContainer>(kDefinitionsPath);
    const auto& defs = container ? container->Defs() : nullptr;
    if (!defs) return;
    for (const RenderItemDefGroup& entry : ItemDefGroups) {
        std::set<std::string, std::less<>> ids;
        // Groups match by prefix, so an entry "Hat" also takes in a group "HatRare". The set keeps
        // an id found in several groups once.
        for (const auto& group : *defs->ItemGroupDefs)
            if (group && group->Group.ValueOr(std::string()).starts_with(entry.Group))
                ids.insert(group->Id.ValueOr(std::string()));
        // Different ids may share a prefab; its path is kept once, in order of first appearance,
        // so that it is instantiated once.
        std::vector<std::string> paths;
        for (const auto& prefab : *defs->ItemPrefabDefs) {
            if (!prefab || !ids.contains(prefab->Id.ValueOr(std::string()))) continue;
            const std::string path = prefab->PrefabPath.ValueOr(std::string());
            if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
        }
        std::vector<engine::GameObject*> objects;
        for (const std::string& path : paths) {
            engine::GameObject* original = core::TemplateOfReference(engine::Resources::Load(path));
            if (!original) {
                core::ConsoleLog::LogError("Has no prefab for " + path + ". Can't instantiate", this);
                continue;
            }
            engine::GameObject* object = engine::Object::Instantiate(original, ItemsHost.get());
            // Renamed before the name is recorded, since that name is later compared with the
            // override entries' ModelName. The object stays inactive until Render needs it.
            object->set_name(core::Utils::ClearTemplateName(object->name()));
            object->SetActive(false);
            ItemRenderToolData.emplace_back(object->name(), object);
            objects.push_back(object);
        }
        // The list already holds the items of earlier groups, so sorting it whole after each group
        // leaves it in name order across groups. Equal names keep their loading order.
        std::stable_sort(ItemRenderToolData.begin(), ItemRenderToolData.end(),
                         [](const auto& a, const auto& b) { return a.ItemName < b.ItemName; });
        std::stable_sort(objects.begin(), objects.end(),
                         [](const auto* a, const auto* b) { return a->name() < b->name(); });
        // Passed on after sorting, so that new override entries are added in name order.
        UpdateOverrideConfig(entry.Group, objects);
    }
}

void CoreItemRenderTool::UpdateOverrideConfig(const std::string& group,
                                              const std::vector<engine::GameObject*>& objects) {
    auto* offsets = ItemsPreviewOverrideConfig::Instance();
    if (!offsets) return;
    std::shared_ptr<ItemPreviewGroupOverrideData> existing;
    // When the group is unknown, existing stays null and each object counts as new. Entries
    // already listed are left alone, which keeps offsets that were set by hand.
    offsets->TryGetGroup(group, existing);
    std::vector<std::shared_ptr<ItemPreviewOverrideData>> added;
    for (const engine::GameObject* object : objects) {
        const bool listed =
            existing && std::any_of(existing->Items.begin(), existing->Items.end(), [&](const auto& item) {
                return item && item->ModelName == object->name();
            });
        if (listed) continue;
        auto item = std::make_shared<ItemPreviewOverrideData>();
        item->ModelName = object->name();
        item->Override = false;
        item->Group = group;
        added.push_back(std::move(item));
    }
    // Nothing new leaves the configuration (and its groups) as it was.
    if (!added.empty()) offsets->AddItems(group, std::move(added));
}

ItemRenderExampleView* CoreItemRenderTool::GetRow(const std::string& itemName) {
    // A selected render reuses the item's row from an earlier run. If there is none, the miss is
    // logged and a row is taken below just as in a full render.
    if (!RenderAll) {
        if (auto it = UsedRows.find(itemName); it != UsedRows.end() && it->second) return it->second.get();
        core::ConsoleLog::LogError("Can't find rendered row with name " + itemName, this);
    }
    if (!WidgetsHost || !UiContent) return nullptr;
    // Only an empty host gets a new row from the template. The second count check covers a
    // template that is not set.
    if (WidgetsHost->childCount() == 0 && ExampleViewTemplate)
        engine::Object::Instantiate(ExampleViewTemplate.get(), WidgetsHost.get());
    if (WidgetsHost->childCount() == 0) return nullptr;
    auto* row = WidgetsHost->GetChild(0)->GetComponent<ItemRenderExampleView>();
    if (!row) return nullptr;
    // Moving the row out of WidgetsHost frees the first place there, so the next call takes
    // another row instead of this one.
    row->transform()->SetParent(UiContent.get(), false);
    UsedRows[itemName] = engine::Ref<ItemRenderExampleView>(row);
    return row;
}

void CoreItemRenderTool::Render() {
    auto* config = ItemPreviewConfig::Instance();
    auto* offsets = ItemsPreviewOverrideConfig::Instance();
    rendering::ItemPreviewRenderSetup* setup = ItemPreviewRenderSetup.get();
    if (!config || !offsets || !setup) return;
    // A full render starts afresh: the rows are destroyed, so the map pointing at them is emptied
    // too. A selected render keeps both maps and replaces just the icons it renders again.
    if (RenderAll) {
        DestroyRenderToolChildren(UiContent.get());
        UsedRows.clear();
        icons_.clear();
    }
    RenderToolIconRenderController controller;
    RenderIconPreviewDollView* doll = setup->Doll.get();
    const auto resetDoll = [doll] {
        if (doll) doll->transform()->set_localPosition(engine::Vector3::zero);
    };
    for (const RenderItemDefGroup& entry : ItemDefGroups) {
        std::shared_ptr<ItemPreviewGroupOverrideData> group;
        if (!entry.Render || !offsets->TryGetGroup(entry.Group, group)) continue;
        // The group's list may grow while it is walked: a copy of its items is walked.
        const auto items = group->Items;
        for (const auto& item : items) {
            if (!item) continue;
            // Override entries are matched to loaded items by name; an entry whose model is not
            // loaded is skipped.
            auto data = std::find_if(ItemRenderToolData.begin(), ItemRenderToolData.end(),
                                     [&](const auto& d) { return d.ItemName == item->ModelName; });
            if (data == ItemRenderToolData.end() || (!data->Render && !RenderAll)) continue;
            engine::GameObject* object = data->ItemObject.get();
            if (!object) continue;
            // Asked for before the object is activated, so an item without a row is skipped while
            // still inactive.
            ItemRenderExampleView* row = GetRow(object->name());
            if (!row) continue;
            row->SetLabel(object->name());
            object->SetActive(true);
            Encapsulator = std::make_shared<battle::RendererEncapsulator>();
            setup->Item = engine::Ref<engine::GameObject>(object);
            for (const rendering::RenderProcessorData& settings : config->RenderProcessorData) {
                // Hidden at the start of each pass and shown again only if the item is a body
                // part, so that the doll does not appear in other items' icons.
                if (doll) doll->gameObject()->SetActive(false);
                bool hasWidget = false;
                ui::ItemIconStatesContainer* icons = RenderToolIconsOf(*row, settings.Type, hasWidget);
                // The test is on the widget, not on icons: a widget without an icon container
                // still has its texture rendered and kept in icons_, though nothing displays it.
                if (!hasWidget) {
                    core::ConsoleLog::LogError("Row " + object->name() + " has no widget for " +
                                                   std::string(matchnet::ItemRenderTypeName(settings.Type)),
                                               this);
                    return;
                }
                IconRenderOffsetSettings offset;
                if (!offsets->TryGetOffsetData(object->name(), settings.Type, offset)) continue;
                for (auto* marker : object->GetComponentsInChildren<DisableOnPreviewRenderView>(true))
                    marker->gameObject()->SetActive(false);
                // Body parts are worn by the doll. Other items, or a body part when the setup has
                // no doll, are centred under the item host instead.
                if (auto* part = object->GetComponent<ui::BodyPartView>(); part && doll) {
                    doll->gameObject()->SetActive(true);
                    controller.SetPart(part, doll);
                } else {
                    Encapsulator->Run(setup->ItemHost.get(), object, nullptr, false,
                                      {battle::EncapsulatorAction::SetCenter});
                }
                // The offsets go on the two nodes rather than on the item, which leaves the
                // placement made above as it is.
                setup->PositionNode->set_localPosition(offset.ItemPosition());
                setup->RotationNode->set_localRotation(engine::Quaternion::Euler(offset.ItemRotation()));
                ItemPreviewRenderProcessor processor(settings);
                processor.TEST_RenderPreviewTask(setup);
                if (processor.Result) {
                    // Stored by name and type, so a new render replaces the earlier icon. A pass
                    // without a result leaves the earlier one in place.
                    icons_[{object->name(), settings.Type}] = processor.Result;
                    if (icons) icons->SetIcon(processor.Result.get(), kIconState);
                }
                // Item, nodes and doll go back to neutral after each pass; otherwise this type's
                // offset would carry over into the next type's picture.
                object->transform()->SetLocalPositionAndRotation(engine::Vector3::zero,
                                                                 engine::Quaternion::identity);
                setup->PositionNode->set_localPosition(engine::Vector3::zero);
                setup->RotationNode->set_localRotation(engine::Quaternion::identity);
                resetDoll();
            }
            // The passes may have left the item under another parent. Back under ItemsHost it is
            // found and destroyed when the items are next loaded from the definitions.
            object->transform()->SetParent(ItemsHost.get(), false);
            object->transform()->SetLocalPositionAndRotation(engine::Vector3::zero,
                                                             engine::Quaternion::identity);
            resetDoll();
            object->SetActive(false);
        }
    }
    // The last pass may have left the doll hidden or wearing a single part.
    if (doll) {
        doll->gameObject()->SetActive(true);
        doll->EnableAllParts();
    }
}

bool CoreItemRenderTool::SaveTextureAsPNG(engine::Texture2D* texture, const std::string& fullPath) {
    // A null texture and a failed encoding both give an empty buffer, so one check covers the two.
    const std::vector<std::uint8_t> bytes = texture ? texture->EncodeToPNG() : std::vector<std::uint8_t>();
    if (bytes.empty()) {
        core::ConsoleLog::LogError("Can't encode the texture as PNG for " + fullPath);
        return false;
    }
    const std::filesystem::path path(fullPath);
    std::error_code error;
    // With an error code the call reports failure instead of throwing, and a folder that already
    // exists is no error.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the stream is tested, because buffered bytes may fail to reach the disk only
    // at this point.
    file.close();
    if (error || !file) {
        core::ConsoleLog::LogError("Can't write " + fullPath);
        return false;
    }
    // Whole kilobytes, rounded down: 1535 bytes are logged as 1Kb and 900 as 0Kb.
    core::ConsoleLog::Log(std::to_string(bytes.size() / 1024) + "Kb was saved as: " + fullPath);
    return true;
}

// Reads an icon back from the row instead of icons_, so the result is what the widget holds at
// that moment, or null.
engine::Texture2D* CoreItemRenderTool::ShownIcon(ItemRenderExampleView& row, matchnet::ItemRenderType type) {
    bool hasWidget = false;
    ui::ItemIconStatesContainer* icons = RenderToolIconsOf(row, type, hasWidget);
    if (!icons) return nullptr;
    for (const ui::IconContainer& icon : icons->IconAcc) {
        // The emptiness test has to precede front(). Just the first listed state counts, so a view
        // that has kIconState later in its list is passed over.
        if (!icon.View || icon.View->ActiveInStates.empty() ||
            icon.View->ActiveInStates.front() != kIconState)
            continue;
        // An icon that is not a RawImage does not end the search; the next container is tried.
        if (auto* raw = dynamic_cast<engine::RawImage*>(icon.Icon.get())) return raw->texture();
    }
    return nullptr;
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::CoreItemRenderTool)
