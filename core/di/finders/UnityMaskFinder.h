#pragma once

#include <string>

#include "core/di/finders/IUnityGameObjectFinder.h"

namespace fox::core {

// A path of object names from an active scene object down its children: "a/b/c" starts at the
// first active object named "a", "/a/b" at a root object named "a"; the segment "*" takes the first
// child that is active in the hierarchy.
class UnityMaskFinder final : public rt::Object, public IUnityGameObjectFinder {
    FOX_CLASS(UnityMaskFinder, "UnityDI.Finders.UnityMaskFinder", rt::Object, IUnityGameObjectFinder)
public:
    static constexpr char PathSeparator = '/';
    static constexpr std::string_view AnyActiveChildMask = "*";

    engine::GameObject* Find(std::string_view path) override;

    // "/" before each name from the root down to the object.
    static std::string FullPath(const engine::GameObject& obj);
};

}  // namespace fox::core
