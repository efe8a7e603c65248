#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// A surface kind and how many effects it wants; kept for the pre-warm's callers, read by none.
struct SurfaceInfoContainer {
    std::string Name;
    int Count = 0;
};

// A battle effect played from a template under "Prefabs/Effects". One process-wide cache holds
// inactive instances by template name under the "Effects" host; an instance whose object is
// inactive is idle and handed out again.
class VisualEffect : public engine::MonoBehaviour {
    FOX_CLASS(VisualEffect, "Tools.VisualEffects.VisualEffect", engine::MonoBehaviour)

public:
    using Predicate = std::function<bool(VisualEffect*)>;

    static constexpr const char* kResourceFolder = "Prefabs/Effects";

    // An idle instance of the template of that name (new when none is idle), still inactive; null
    // when no template has the name or it is not a T.
    template <class T>
    static T* GetEffect(std::string_view name, const Predicate& func = {}) {
        return dynamic_cast<T*>(GetEffect(rt::TypeOf<T>(), name, func));
    }
    static VisualEffect* GetEffect(const rt::Type& type, std::string_view name, const Predicate& func = {});

    static void TryPrewarmSystem(const std::vector<SurfaceInfoContainer>* sceneConfigSurfaces = nullptr);
    static void LoadEffectResources();
    static void ConfigurateResourcesForLoad();
    // Instances the plan from loadedCount on, at most count of them; true once the plan is done.
    static bool InstanceResources(int count, int loadedCount);
    static void TryUnload();

    static bool IsInCache(std::string_view name);
    static std::vector<std::string> GetCachedVfxResourceNames();
    static std::vector<VisualEffect*> EffectsForTextureAndShaderPrewarm();
    static engine::GameObject* EffectsHost();
    // The live instances made under a name, in creation order (for tests and diagnostics).
    static std::vector<VisualEffect*> InstancesOf(std::string_view name);

    static bool PreWarmed() { return State()._PreWarmed; }
    static std::size_t DownloadListSize() { return State()._DownloadList.size(); }
    // Forgets the whole cache, for a new engine whose resources the old templates are not.
    static void ResetCache() { State() = {}; }

    virtual void Play();
    virtual void Stop();

protected:
    virtual engine::Coroutine PlayTask() = 0;
    void OnDestroy() override;

private:
    struct Cache {
        std::optional<std::vector<engine::Ref<VisualEffect>>> _ExistingResources;
        std::map<std::string, engine::Ref<VisualEffect>, std::less<>> _ResourcesCache;
        std::map<std::string, std::vector<engine::Ref<VisualEffect>>, std::less<>> _EffectsCache;
        std::vector<SurfaceInfoContainer> _SceneConfigSurfaces;
        bool _PreWarmed = false;
        engine::Ref<engine::GameObject> _EffectsHost;
        std::vector<engine::Ref<VisualEffect>> _DownloadList;
    };
    static Cache& State();
    static VisualEffect* GetEffectResource(std::string_view name);
    static VisualEffect* CreateInstance(VisualEffect* resource, std::string_view name);
};

}  // namespace fox::core
