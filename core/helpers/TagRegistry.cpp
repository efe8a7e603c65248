/*
 * Maps each tag text to the components that carry it, in one map shared by the whole process.
 * Adding and removing both prune entries whose component is gone, but lookups do not, so they have
 * to step over null references. The getters share Find and FirstObject, and an absent object ends
 * in a warning and null.
 */
#include "core/helpers/TagRegistry.h"

#include <algorithm>

#include "core/logging/ConsoleLog.h"

namespace fox::core {

std::map<std::string, TagRegistry::TagSet, std::less<>>& TagRegistry::Registry() {
    static std::map<std::string, TagSet, std::less<>> registry;
    return registry;
}

void TagRegistry::AddObject(Tag* tag) {
    if (!tag) return;
    for (const std::string& name : tag->Tags) {
        // Indexing creates the set on first use. The check below keeps a component that lists the
        // same name twice from being entered twice.
        TagSet& set = Registry()[name];
        // Entries of destroyed components read as null; drop them while here.
        std::erase_if(set, [](const engine::Ref<Tag>& r) { return !r; });
        if (std::none_of(set.begin(), set.end(), [tag](const engine::Ref<Tag>& r) { return r.get() == tag; }))
            set.emplace_back(tag);
    }
}

void TagRegistry::RemoveObject(Tag* tag) {
    if (!tag) return;
    auto& registry = Registry();
    for (const std::string& name : tag->Tags) {
        auto it = registry.find(name);
        if (it == registry.end()) continue;
        // Only entries go; the set itself stays, so pointers handed out by GetObjectsByTag remain
        // valid.
        std::erase_if(it->second, [tag](const engine::Ref<Tag>& r) { return !r || r.raw() == tag; });
    }
}

const TagRegistry::TagSet* TagRegistry::Find(std::string_view tag) {
    auto& registry = Registry();
    auto it = registry.find(tag);
    return it == registry.end() ? nullptr : &it->second;
}

// A known tag can have an empty set or only dead entries, which ends in the same warning as an
// unknown one.
engine::GameObject* TagRegistry::FirstObject(const TagSet& set, std::string_view tag) {
    for (const engine::Ref<Tag>& r : set) {
        if (r) return r->gameObject();
    }
    ConsoleLog::Write(LogType::Warning, "Object with custom tag: " + std::string(tag) + " not found");
    return nullptr;
}

void TagRegistry::WarnUnknown(std::string_view tag) {
    ConsoleLog::Write(LogType::Warning, "Can't find object with custom tag = " + std::string(tag));
}

engine::GameObject* TagRegistry::GetObjectByTag(std::string_view tag) {
    const TagSet* set = Find(tag);
    if (!set) {
        ConsoleLog::Write(LogType::Warning, "Object with custom tag: " + std::string(tag) + " not found");
        return nullptr;
    }
    return FirstObject(*set, tag);
}

const TagRegistry::TagSet* TagRegistry::GetObjectsByTag(std::string_view tag) {
    const TagSet* set = Find(tag);
    if (!set)
        ConsoleLog::Write(LogType::Warning, "Objects with custom tag: " + std::string(tag) + " not found");
    return set;
}

}  // namespace fox::core
