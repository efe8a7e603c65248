#include "match-network/prewarm/processors/UiSpawnPreWarmProcessor.h"

namespace fox::matchnet {

void UiSpawnPreWarmProcessor::Spawn() {
    if (!ResourceLoaderService) return;
    // The canvas may arrive after the pre-warm has moved on, or after this processor is gone.
    ResourceLoaderService->LoadResourceOnSceneAsync<core::PanelsContainer>(
        kCanvasPath,
        [holder = _HolderService](core::PanelsContainer* canvas) {
            if (!canvas) return;
            engine::Object::DontDestroyOnLoad(canvas);
            if (holder) holder->AddUI(kCanvasPath, canvas);
        },
        nullptr, false);
}

void UiSpawnPreWarmProcessor::LoadAll() {
    Spawn();
    LoadedFlag = true;
}

void UiSpawnPreWarmProcessor::LoadNextPart() {
    if (CurrentState != 0) return;
    Spawn();
    LoadedFlag = true;
    ++CurrentState;
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::UiSpawnPreWarmProcessor)
