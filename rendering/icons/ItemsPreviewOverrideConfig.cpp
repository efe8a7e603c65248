/*
 * Answers where an item model sits in its icon, by item name and render type. Groups is the stored
 * data, filled by ReadJson and AddItems; two name-keyed maps are built from it and share its
 * objects. TryGetOffsetData finds the item in one map and, unless the item overrides, goes through
 * the other to its group's defaults. Both fillers only mark the maps stale, and the next lookup
 * rebuilds the two together.
 */
#include "rendering/icons/ItemsPreviewOverrideConfig.h"

#include <set>

#include "core/helpers/Utils.h"
#include "core/logging/ConsoleLog.h"
#include "engine/math/Quaternion.h"
#include "rendering/icons/IconSettingsJson.h"
#include "runtime/Json.h"

namespace fox::rendering {

namespace {

// An entry without "Type" gets the type of value 0, and one without "Settings" a zero position and
// rotation, so each element of the list yields one entry.
std::vector<RenderOffsetSettings> ReadOffsets(const nlohmann::json& list) {
    std::vector<RenderOffsetSettings> out;
    for (const nlohmann::json& e : list) {
        RenderOffsetSettings entry;
        entry.Type = static_cast<matchnet::ItemRenderType>(e.value("Type", 0));
        engine::Vector3 position{0, 0, 0}, rotation{0, 0, 0};
        if (const auto settings = e.find("Settings"); settings != e.end()) {
            json::Read(*settings, "ItemPosition", position);
            json::Read(*settings, "ItemRotation", rotation);
        }
        entry.Settings.SetPositionAndRotation(position, rotation);
        out.push_back(entry);
    }
    return out;
}

// Works in place: the position is turned by the rotation, and the rotation is written back as it
// was read. A zero rotation leaves the position as it is.
void Convert(IconRenderOffsetSettings& settings) {
    const auto [position, rotation] = settings.GetSourcePositionAndRotation();
    settings.SetPositionAndRotation(engine::Quaternion::Euler(rotation) * position, rotation);
}

}  // namespace

const ItemsPreviewOverrideConfig::ItemMap& ItemsPreviewOverrideConfig::CachedItems() {
    // Both maps are rebuilt even though one is asked for: they share the stale flag, so refreshing
    // one alone would leave the other old with nothing to show it. A rebuild clears the maps, so
    // iterators from an earlier call do not outlive it.
    if (!_Built || CacheIsDirty) {
        CacheItems();
        CacheGroups();
    }
    return _CachedItems;
}

const ItemsPreviewOverrideConfig::GroupMap& ItemsPreviewOverrideConfig::CachedGroups() {
    if (!_Built || CacheIsDirty) {
        CacheItems();
        CacheGroups();
    }
    return _CachedGroups;
}

void ItemsPreviewOverrideConfig::CacheItems() {
    _CachedItems.clear();
    for (const auto& group : Groups) {
        if (!group) continue;
        for (const auto& item : group->Items) {
            if (!item) continue;
            // try_emplace changes nothing when the name is taken, so the order of Groups decides
            // which item wins. The group named in the warning is the later one, whose entry is
            // passed over.
            if (!_CachedItems.try_emplace(item->ModelName, item).second) {
                core::ConsoleLog::LogWarning("Preview offsets: item <b>" + item->ModelName +
                                                 "</b> of group <b>" + group->Group +
                                                 "</b> is listed before; the first is kept",
                                             this);
            }
        }
    }
    // These flags speak for both maps, so CacheGroups has to follow each call of CacheItems.
    _Built = true;
    CacheIsDirty = false;
}

void ItemsPreviewOverrideConfig::CacheGroups() {
    _CachedGroups.clear();
    for (const auto& group : Groups) {
        // The map shares the group object with Groups: changed default placements show at once,
        // while a changed name needs a rebuild.
        if (group && !_CachedGroups.try_emplace(group->Group, group).second) {
            core::ConsoleLog::LogWarning(
                "Preview offsets: group <b>" + group->Group + "</b> is listed twice; the first is kept",
                this);
        }
    }
}

void ItemsPreviewOverrideConfig::Initialize() {
    core::SingletonScriptableObject<ItemsPreviewOverrideConfig>::Initialize();
    CacheItems();
    CacheGroups();
    Initialized = true;
}

void ItemsPreviewOverrideConfig::OnValidate() {
    // Validation can come before the first Initialize; the flag keeps later edits from repeating
    // it.
    if (!Initialized) Initialize();
    IsDirty = true;
    if (OnCopyButton) {
        // The button is released before its work, so one press runs once.
        OnCopyButton = false;
        for (const auto& group : Groups)
            if (group) group->CopyDefault();
    }
    if (OnSetCacheDirty) {
        OnSetCacheDirty = false;
        CacheIsDirty = true;
    }
}

// Matches the exact name, without the cleaning TryGetOffsetData does; `out` is left untouched when
// nothing is found.
bool ItemsPreviewOverrideConfig::TryGetGroup(std::string_view group,
                                             std::shared_ptr<ItemPreviewGroupOverrideData>& out) {
    const GroupMap& groups = CachedGroups();
    const auto it = groups.find(group);
    if (it == groups.end()) return false;
    out = it->second;
    return true;
}

void ItemsPreviewOverrideConfig::AddItems(const std::string& group,
                                          std::vector<std::shared_ptr<ItemPreviewOverrideData>> items) {
    // Set before the search because both ways out change Groups.
    CacheIsDirty = true;
    std::set<std::string, std::less<>> seen;
    // Drops null items too: the names A, null, B, A leave A and B. Only `items` itself is
    // compared, so a name the group already holds is still appended, and CacheItems then keeps the
    // earlier one.
    std::erase_if(items, [&](const auto& item) { return !item || !seen.insert(item->ModelName).second; });
    for (const auto& existing : Groups) {
        if (existing && existing->Group == group) {
            // Each item's own Group field stays as given, and it is that field, not the list the
            // item is in, that TryGetOffsetData follows to the defaults.
            existing->Items.insert(existing->Items.end(), items.begin(), items.end());
            return;
        }
    }
    auto created = std::make_shared<ItemPreviewGroupOverrideData>();
    created->Group = group;
    created->Items = std::move(items);
    Groups.push_back(std::move(created));
}

bool ItemsPreviewOverrideConfig::TryGetOffsetData(std::string_view itemName, matchnet::ItemRenderType type,
                                                  IconRenderOffsetSettings& out) {
    const std::string name = core::Utils::ClearTemplateName(itemName);
    const auto fail = [&] {
        core::ConsoleLog::LogError("Cant find offset for: " + name, this);
        return false;
    };
    const ItemMap& items = CachedItems();
    const auto item = items.find(name);
    if (item == items.end()) return fail();
    // A pointer avoids copying the list. It and the iterator stay good through the CachedGroups
    // call below, which finds the maps fresh and rebuilds nothing.
    const std::vector<RenderOffsetSettings>* offsets = &item->second->OffsetData;
    if (!item->second->Override) {
        const GroupMap& groups = CachedGroups();
        const auto group = groups.find(item->second->Group);
        if (group == groups.end()) return fail();
        offsets = &group->second->DefaultOffsetData;
    }
    // The first entry of the type wins. An overriding item without such an entry fails here; it
    // does not fall back to its group's defaults.
    for (const RenderOffsetSettings& entry : *offsets) {
        if (entry.Type == type) {
            out = entry.Settings;
            return true;
        }
    }
    return fail();
}

// The maps need no rebuild afterwards, since they point to the very objects changed here.
void ItemsPreviewOverrideConfig::OnConvert(engine::Transform* itemHost) {
    for (const auto& group : Groups) {
        if (!group) continue;
        for (RenderOffsetSettings& entry : group->DefaultOffsetData) Convert(entry.Settings);
        for (const auto& item : group->Items) {
            if (!item) continue;
            for (RenderOffsetSettings& entry : item->OffsetData) Convert(entry.Settings);
        }
    }
    // Without a host the stored data is still converted; only the scene reset is left out.
    if (!itemHost) return;
    if (engine::Transform* parent = itemHost->parent())
        parent->set_localRotation(engine::Quaternion::identity);
    itemHost->set_localRotation(engine::Quaternion::identity);
    itemHost->set_localPosition(engine::Vector3::zero);
}

// Replaces the groups outright: data without "Groups" leaves the config empty.
void ItemsPreviewOverrideConfig::ReadJson(const nlohmann::json& data) {
    Groups.clear();
    if (const auto groups = data.find("Groups"); groups != data.end()) {
        for (const nlohmann::json& g : *groups) {
            auto group = std::make_shared<ItemPreviewGroupOverrideData>();
            group->Group = g.value("Group", std::string());
            if (const auto defaults = g.find("DefaultOffsetData"); defaults != g.end())
                group->DefaultOffsetData = ReadOffsets(*defaults);
            if (const auto list = g.find("Items"); list != g.end()) {
                for (const nlohmann::json& i : *list) {
                    auto item = std::make_shared<ItemPreviewOverrideData>();
                    item->ModelName = i.value("ModelName", std::string());
                    item->Override = i.value("Override", false);
                    // An item that names no group takes the one it is listed in, so its default
                    // placements can be found.
                    item->Group = i.value("Group", group->Group);
                    if (const auto offsets = i.find("OffsetData"); offsets != i.end())
                        item->OffsetData = ReadOffsets(*offsets);
                    group->Items.push_back(std::move(item));
                }
            }
            Groups.push_back(std::move(group));
        }
    }
    // Until the next lookup the maps still hold the previous groups and items, kept alive by their
    // shared pointers.
    CacheIsDirty = true;
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::ItemsPreviewOverrideConfig)
