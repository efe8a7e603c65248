/*
 * Owns the event-log pool together with the host and template it is built from. The pool and host
 * last from loading to Unload, while the template outlives Unload for the next load.
 */
#pragma once

#include <memory>

#include "core/pools/Pool.h"
#include "core/ui/battle/EventLogView.h"
#include "engine/core/Ref.h"
#include "match-network/prewarm/BattlePreWarmProcessBase.h"

namespace fox::matchnet {

// A pool of inactive event-log lines.
class EventLogPreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(EventLogPreWarmProcessor, "Common.Feature.BattlePreWarm.EventLogPreWarmProcessor",
              BattlePreWarmProcessBase)
public:
    using BattlePreWarmProcessBase::BattlePreWarmProcessBase;

    // Null before the pool is made, after Unload, or when the template could not be loaded, so
    // callers have to check it.
    core::Pool<core::EventLogView>* EventPool() const { return _EventPool.get(); }

    void LoadAll() override;
    void LoadNextPart() override;
    void Unload() override;

private:
    void MakeHostAndTemplate();
    void MakePool(int count);

    engine::Ref<engine::GameObject> _Host;
    engine::Ref<core::EventLogView> _Template;
    std::unique_ptr<core::Pool<core::EventLogView>> _EventPool;
};

}  // namespace fox::matchnet
