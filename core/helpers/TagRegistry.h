#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/Tag.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

// Scene objects by custom tag for the whole process. A tag's set stays once made, even empty.
class TagRegistry {
public:
    using TagSet = std::vector<engine::Ref<Tag>>;

    static void AddObject(Tag* tag);
    static void RemoveObject(Tag* tag);

    // The object of one component carrying the tag, or null with a warning.
    static engine::GameObject* GetObjectByTag(std::string_view tag);
    // The T of such an object (null when it has none), or null with a warning.
    template <class T>
    static T* GetObjectByTag(std::string_view tag) {
        const TagSet* set = Find(tag);
        if (!set) {
            WarnUnknown(tag);
            return nullptr;
        }
        engine::GameObject* obj = FirstObject(*set, tag);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    // The tag's live set, or null with a warning for a tag never seen.
    static const TagSet* GetObjectsByTag(std::string_view tag);

private:
    static std::map<std::string, TagSet, std::less<>>& Registry();
    static const TagSet* Find(std::string_view tag);
    static engine::GameObject* FirstObject(const TagSet& set, std::string_view tag);
    static void WarnUnknown(std::string_view tag);
};

}  // namespace fox::core
