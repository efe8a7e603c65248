#pragma once

#include <memory>
#include <string>

#include "core/loading/ISmoothLoadable.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/scene/GameObject.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// A processor of the battle pre-warm: LoadNextPart does the step at CurrentState and moves on when
// the step is done; the last step sets LoadedFlag.
class BattlePreWarmProcessBase : public rt::Object, public core::ISmoothLoadable {
    FOX_CLASS(BattlePreWarmProcessBase, "Common.Feature.BattlePreWarm.BattlePreWarmProcessBase", rt::Object,
              core::ISmoothLoadable)

public:
    explicit BattlePreWarmProcessBase(std::shared_ptr<core::IResourceLoaderService> loader)
        : ResourceLoaderService(std::move(loader)) {}

    bool Loaded() const override { return LoadedFlag; }
    void Unload() override {
        LoadedFlag = false;
        CurrentState = 0;
    }
    int currentState() const { return CurrentState; }

protected:
    // A new empty object that survives scene changes, to park instances under.
    static engine::GameObject* MakeHost(const std::string& name) {
        auto* host = engine::GameObject::Create(name);
        engine::Object::DontDestroyOnLoad(host);
        return host;
    }

    bool LoadedFlag = false;
    int CurrentState = 0;
    std::shared_ptr<core::IResourceLoaderService> ResourceLoaderService;
};

}  // namespace fox::matchnet
