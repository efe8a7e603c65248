/*
 * Hands out effect instances by template name and reuses those whose object is inactive. A request
 * searches the instances already made under the name, then resolves the name to a loaded template
 * and clones it under a persistent host object. Pre-warming clones ahead of time and depends on
 * its order: load the templates, build the list of copies, instantiate that list. These steps
 * share one cache per client, whose references can be null and are tested before use. Play
 * activates an instance and starts its coroutine; deactivation makes it available again.
 */
#include "core/effects/VisualEffect.h"

#include <algorithm>

#include "core/pools/InitialCacheCount.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "runtime/ClientLocal.h"

namespace fox::core {

namespace {

bool IsIdle(VisualEffect* effect) {
    return !effect->gameObject()->activeSelf();
}

}  // namespace

VisualEffect::Cache& VisualEffect::State() {
    // A client's effects are objects of its own engine.
    static rt::ClientLocal<Cache> cache;
    return cache.Get();
}

VisualEffect* VisualEffect::GetEffect(const rt::Type& type, std::string_view name, const Predicate& func) {
    Cache& state = State();
    VisualEffect* found = nullptr;
    if (auto it = state._EffectsCache.find(name); it != state._EffectsCache.end()) {
        for (const auto& instance : it->second) {
            if (!instance) continue;
            // A caller's predicate replaces the idle test instead of adding to it, so it can also
            // select an active instance.
            if (func ? func(instance.get()) : IsIdle(instance.get())) {
                if (type.IsAssignableFrom(instance->GetType())) found = instance.get();
                break;
            }
        }
    }
    if (found) return found;
    VisualEffect* resource = GetEffectResource(name);
    // The type is tested on the template before cloning, so a request for an unsuitable type
    // leaves no new instance behind.
    if (!resource || !type.IsAssignableFrom(resource->GetType())) return nullptr;
    return CreateInstance(resource, name);
}

VisualEffect* VisualEffect::GetEffectResource(std::string_view name) {
    LoadEffectResources();
    Cache& state = State();
    auto it = state._ResourcesCache.find(name);
    if (it == state._ResourcesCache.end()) {
        engine::Ref<VisualEffect> match;
        for (const auto& resource : *state._ExistingResources) {
            if (resource && resource->gameObject()->name() == name) {
                match = resource;
                break;
            }
        }
        // A miss is stored too, as an empty reference, so an unknown name costs the search through
        // the templates only once until the cache is reset.
        it = state._ResourcesCache.emplace(std::string(name), match).first;
    }
    return it->second.get();
}

VisualEffect* VisualEffect::CreateInstance(VisualEffect* resource, std::string_view name) {
    VisualEffect* instance = engine::Object::Instantiate(resource, EffectsHost()->transform(), false);
    // OnDestroy finds the instance's list by its object's name, so the name has to equal the cache
    // key and stay unchanged while the instance lives.
    instance->gameObject()->set_name(std::string(name));
    // Inactive means idle here: a pre-warmed copy can be handed out at once, and GetEffect's
    // caller receives it before it shows.
    instance->gameObject()->SetActive(false);
    State()._EffectsCache[std::string(name)].emplace_back(instance);
    return instance;
}

void VisualEffect::LoadEffectResources() {
    Cache& state = State();
    // The optional tells "not loaded" from "loaded but empty", so a folder without templates is
    // not read again.
    if (state._ExistingResources) return;
    state._ExistingResources.emplace();
    for (VisualEffect* resource : engine::Resources::LoadAll<VisualEffect>(kResourceFolder))
        state._ExistingResources->emplace_back(resource);
}

void VisualEffect::ConfigurateResourcesForLoad() {
    Cache& state = State();
    state._DownloadList.clear();
    // The plan is built from loaded templates only; called before LoadEffectResources it stays
    // empty.
    if (!state._ExistingResources) return;
    for (const auto& resource : *state._ExistingResources) {
        if (!resource) continue;
        // A template without a count is prepared on demand only.
        auto* count = resource->gameObject()->GetComponent<InitialCacheCount>();
        // A template with a Count of 3 enters the list three times, one entry per copy to make; a
        // Count of zero or less adds none.
        for (int i = 0; count && i < count->Count; ++i) state._DownloadList.push_back(resource);
    }
}

bool VisualEffect::InstanceResources(int count, int loadedCount) {
    Cache& state = State();
    const int length = static_cast<int>(state._DownloadList.size());
    int j = std::max(loadedCount, 0);
    // The caller passes back how many entries are done. With 5 entries and a count of 2,
    // loadedCount 0 makes entries 0 and 1, 2 makes 2 and 3, and 4 makes the last one, where j
    // reaches 5 and the result is true. A null entry makes nothing but still counts as done.
    for (; j < loadedCount + count && j < length; ++j) {
        if (VisualEffect* resource = state._DownloadList[j].get())
            CreateInstance(resource, resource->gameObject()->name());
    }
    state._PreWarmed = j >= length;
    return state._PreWarmed;
}

void VisualEffect::TryPrewarmSystem(const std::vector<SurfaceInfoContainer>* sceneConfigSurfaces) {
    Cache& state = State();
    // Repeated calls do nothing while the flag is set; TryUnload clears it to allow another
    // pre-warm.
    if (state._PreWarmed) return;
    state._SceneConfigSurfaces =
        sceneConfigSurfaces ? *sceneConfigSurfaces : std::vector<SurfaceInfoContainer>{};
    LoadEffectResources();
    ConfigurateResourcesForLoad();
    InstanceResources(static_cast<int>(state._DownloadList.size()), 0);
    state._PreWarmed = true;
}

void VisualEffect::TryUnload() {
    Cache& state = State();
    state._PreWarmed = false;
    // Only the host is destroyed here. The loaded templates and the name lookup stay, so the next
    // pre-warm clones without loading again.
    if (state._EffectsHost) engine::Object::Destroy(state._EffectsHost.get());
}

bool VisualEffect::IsInCache(std::string_view name) {
    const Cache& state = State();
    if (!state._ExistingResources) return false;
    return std::any_of(state._ExistingResources->begin(), state._ExistingResources->end(),
                       [&](const auto& r) { return r && r->gameObject()->name() == name; });
}

std::vector<std::string> VisualEffect::GetCachedVfxResourceNames() {
    std::vector<std::string> names;
    const Cache& state = State();
    if (!state._ExistingResources) return names;
    for (const auto& r : *state._ExistingResources) {
        if (r) names.push_back(r->gameObject()->name());
    }
    return names;
}

std::vector<VisualEffect*> VisualEffect::InstancesOf(std::string_view name) {
    std::vector<VisualEffect*> out;
    auto it = State()._EffectsCache.find(name);
    if (it != State()._EffectsCache.end())
        for (const auto& instance : it->second)
            if (instance) out.push_back(instance.get());
    return out;
}

std::vector<VisualEffect*> VisualEffect::EffectsForTextureAndShaderPrewarm() {
    std::vector<VisualEffect*> out;
    for (const auto& [name, list] : State()._EffectsCache) {
        for (const auto& instance : list) {
            // The first live instance represents its name; a name whose entries are all null adds
            // nothing.
            if (instance) {
                out.push_back(instance.get());
                break;
            }
        }
    }
    return out;
}

engine::GameObject* VisualEffect::EffectsHost() {
    Cache& state = State();
    // The host is created on first use and again after it was destroyed, as TryUnload does.
    if (!state._EffectsHost || state._EffectsHost->IsDestroyed())
        state._EffectsHost = engine::Ref<engine::GameObject>(engine::GameObject::Create("Effects"));
    engine::Object::DontDestroyOnLoad(state._EffectsHost.get());
    return state._EffectsHost.get();
}

void VisualEffect::Play() {
    // Activation comes first, so the coroutine starts on an active object and the default idle
    // test already passes this instance over.
    gameObject()->SetActive(true);
    StartCoroutine(PlayTask());
}

void VisualEffect::Stop() {
    gameObject()->SetActive(false);
}

void VisualEffect::OnDestroy() {
    Cache& state = State();
    auto it = state._EffectsCache.find(gameObject()->name());
    if (it == state._EffectsCache.end()) return;
    auto& list = it->second;
    // Null entries are swept out along with this instance; the others keep their creation order,
    // which InstancesOf relies on.
    list.erase(
        std::remove_if(list.begin(), list.end(), [this](const auto& r) { return !r || r.get() == this; }),
        list.end());
}

}  // namespace fox::core

FOX_TYPE(fox::core::VisualEffect)
