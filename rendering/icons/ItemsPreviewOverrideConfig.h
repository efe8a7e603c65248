#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/SingletonScriptableObject.h"
#include "engine/scene/Transform.h"
#include "rendering/icons/ItemPreviewGroupOverrideData.h"

namespace fox::rendering {

// The placements of item models for their icons ("Config/ItemsPreviewOverrideConfig"), in groups:
// each group has default placements per render type, each of its items the group's or its own. Items
// are found by their cleaned model name.
class ItemsPreviewOverrideConfig : public core::SingletonScriptableObject<ItemsPreviewOverrideConfig> {
    FOX_CLASS(ItemsPreviewOverrideConfig, "ItemsPreviewOverrideConfig",
              core::SingletonScriptableObject<ItemsPreviewOverrideConfig>)
public:
    using ItemMap = std::map<std::string, std::shared_ptr<ItemPreviewOverrideData>, std::less<>>;
    using GroupMap = std::map<std::string, std::shared_ptr<ItemPreviewGroupOverrideData>, std::less<>>;

    std::vector<std::shared_ptr<ItemPreviewGroupOverrideData>> Groups;
    bool CacheIsDirty = false;
    bool Initialized = false;
    // Set by edits in the editor; the item render tool reads and clears it.
    bool IsDirty = false;
    // The editor's buttons: copy the defaults, mark the maps stale.
    bool OnCopyButton = false;
    bool OnSetCacheDirty = false;

    // Rebuilt first when absent or stale. A name met again (an item in two groups, a group twice)
    // keeps its first holder and is warned of.
    const ItemMap& CachedItems();
    const GroupMap& CachedGroups();

    void Initialize() override;
    // An edit in the editor: initialises once, marks the asset edited and runs the pressed buttons.
    void OnValidate();

    bool TryGetGroup(std::string_view group, std::shared_ptr<ItemPreviewGroupOverrideData>& out);
    // Later duplicates of a model name in `items` are dropped; the rest join the group of that name,
    // made with default placements when there is none.
    void AddItems(const std::string& group, std::vector<std::shared_ptr<ItemPreviewOverrideData>> items);
    // The placement of an item (its name cleaned first: "LQ_Rifle-01(Clone)" is "Rifle.01") for a type:
    // its own or its group's. False, with the error "Cant find offset for: " and the cleaned name, when
    // the item, its group or an entry of that type is missing.
    bool TryGetOffsetData(std::string_view itemName, matchnet::ItemRenderType type,
                          IconRenderOffsetSettings& out);
    // Once: every stored position becomes itself rotated by its stored rotation; then the item host
    // (its parent's and its own rotation, its position) is reset. Running it again rotates again.
    void OnConvert(engine::Transform* itemHost);

    void CacheItems();
    void CacheGroups();

    // {"Groups": [{"Group", "DefaultOffsetData": [offset], "Items": [{"ModelName", "Override",
    // "Group", "OffsetData": [offset]}]}]}, an offset being {"Type": int, "Settings": {"ItemPosition":
    // {"x", "y", "z"} in hundredths, "ItemRotation": {"x", "y", "z"}}}.
    void ReadJson(const nlohmann::json& data) override;

private:
    ItemMap _CachedItems;
    GroupMap _CachedGroups;
    bool _Built = false;
};

}  // namespace fox::rendering
