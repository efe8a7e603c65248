/*
 * Queues graphics and rebuilds them once a frame from a loop hook that the first Of call for an
 * engine installs. A flag on the graphic itself marks it as queued, so registering and asking cost
 * no search of the list. The queue and its hook last until the engine's quitting event removes
 * them.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <exception>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"

namespace fox::engine {
namespace {

struct EngineCanvasUpdate {
    // On the heap, so the address that the loop hook captures does not depend on where this struct
    // is kept.
    std::unique_ptr<CanvasUpdateRegistry> registry = std::make_unique<CanvasUpdateRegistry>();
    rt::Subscription hook;
};

std::map<const Engine*, EngineCanvasUpdate>& CanvasUpdatesByEngine() {
    static std::map<const Engine*, EngineCanvasUpdate> updates;
    return updates;
}

}  // namespace

CanvasUpdateRegistry& CanvasUpdateRegistry::Of(Engine& engine) {
    auto& updates = CanvasUpdatesByEngine();
    auto it = updates.find(&engine);
    if (it != updates.end()) return *it->second.registry;
    EngineCanvasUpdate& update = updates[&engine];
    CanvasUpdateRegistry* registry = update.registry.get();
    update.hook =
        engine.AddLoopHook(PlayerLoopPoint::PostLateUpdate, [registry] { registry->PerformUpdate(); });
    // A later engine at the same address starts with nothing queued.
    engine.quitting.Add([engine = &engine] {
        auto found = CanvasUpdatesByEngine().find(engine);
        if (found == CanvasUpdatesByEngine().end()) return;
        // The hook goes before the entry, because it calls the registry that the erase destroys.
        engine->RemoveLoopHook(found->second.hook);
        CanvasUpdatesByEngine().erase(found);
    });
    return *registry;
}

void CanvasUpdateRegistry::RegisterForGraphicRebuild(Graphic& graphic) {
    if (graphic.rebuild_queued_.value) return;
    graphic.rebuild_queued_.value = true;
    graphics_.emplace_back(&graphic);
}

bool CanvasUpdateRegistry::IsQueued(const Graphic& graphic) const {
    return graphic.rebuild_queued_.value;
}

void CanvasUpdateRegistry::PerformUpdate() {
    // Both lists keep their room, so that a steady frame allocates nothing.
    std::vector<Ref<Graphic>>& queued = processing_;
    // The processing list was left empty by the last update, so the swap also gives new
    // registrations an empty list to fill.
    queued.swap(graphics_);
    for (const Ref<Graphic>& ref : queued)
        if (Graphic* graphic = ref.get()) graphic->rebuild_queued_.value = false;
    // Starts only after every flag is down, so a graphic that registers again during a rebuild is
    // accepted for the next update.
    for (const Ref<Graphic>& ref : queued) {
        Graphic* graphic = ref.get();
        if (!graphic || !graphic->isActiveAndEnabled()) continue;
        // One graphic's fault leaves the others' rebuilds to run.
        try {
            graphic->Rebuild(CanvasUpdate::PreRender);
        } catch (...) {
            if (Engine* engine = graphic->engine())
                engine->console().LogException(std::current_exception(), graphic,
                                               graphic->GetType().FullName() + ".Rebuild");
        }
    }
    queued.clear();
}

}  // namespace fox::engine
