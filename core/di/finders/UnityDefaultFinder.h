#pragma once

#include "core/di/finders/IUnityGameObjectFinder.h"

namespace fox::core {

// The engine's own look-up of an active object by name or path.
class UnityDefaultFinder final : public rt::Object, public IUnityGameObjectFinder {
    FOX_CLASS(UnityDefaultFinder, "UnityDI.Finders.UnityDefaultFinder", rt::Object, IUnityGameObjectFinder)
public:
    engine::GameObject* Find(std::string_view path) override;
};

}  // namespace fox::core
