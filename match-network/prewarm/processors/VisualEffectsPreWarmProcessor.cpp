/*
 * Warms up the shared effect system, either in one call through LoadAll or in steps through
 * LoadNextPart. The steps load the resources, configure them, then create instances in batches
 * until the system reports that it is done.
 */
#include "match-network/prewarm/processors/VisualEffectsPreWarmProcessor.h"

#include "core/effects/VisualEffect.h"

namespace fox::matchnet {

void VisualEffectsPreWarmProcessor::LoadAll() {
    core::VisualEffect::TryPrewarmSystem();
    LoadedFlag = true;
}

void VisualEffectsPreWarmProcessor::LoadNextPart() {
    switch (CurrentState) {
        case 0:
            core::VisualEffect::LoadEffectResources();
            ++CurrentState;
            break;
        case 1:
            core::VisualEffect::ConfigurateResourcesForLoad();
            ++CurrentState;
            break;
        case 2: {
            // The count is passed before it grows, so successive calls start from 0, 50, 100 and
            // so on; this state repeats until the result is true.
            const bool done = core::VisualEffect::InstanceResources(FRAME_LOAD_COUNT, _LoadedResourceCount);
            _LoadedResourceCount += FRAME_LOAD_COUNT;
            if (done) ++CurrentState;
            break;
        }
        case 3:
            LoadedFlag = true;
            ++CurrentState;
            break;
        default: break;
    }
}

void VisualEffectsPreWarmProcessor::Unload() {
    BattlePreWarmProcessBase::Unload();
    // Lets the next stepped load count its batches from zero again.
    _LoadedResourceCount = 0;
    core::VisualEffect::TryUnload();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::VisualEffectsPreWarmProcessor)
