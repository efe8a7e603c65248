/*
 * Prepares the achievement views in four steps that build on each other: the host, the template,
 * the pool that needs both, and the icons. LoadAll runs them in one call, LoadNextPart one per
 * call by CurrentState.
 */
#include "match-network/prewarm/processors/AchievementPreWarmProcessor.h"

#include "core/libraries/IconLibraries.h"
#include "core/resources/ResourceAssetsLibrary.h"

namespace fox::matchnet {

void AchievementPreWarmProcessor::MakeHost() {
    _Host = engine::Ref<engine::GameObject>(BattlePreWarmProcessBase::MakeHost("AchievementHost"));
}

void AchievementPreWarmProcessor::LoadTemplate() {
    // Unload keeps the template, so a later run finds it here and does not load it again.
    if (_AchievementViewResource || !ResourceLoaderService) return;
    auto* reference =
        ResourceLoaderService->LoadGenericResourceAsset(core::ResourceAssetsLibrary::BattleAchievementView);
    engine::GameObject* object = reference ? reference->_Reference() : nullptr;
    _AchievementViewResource =
        engine::Ref<core::AchievementView>(object ? object->GetComponent<core::AchievementView>() : nullptr);
}

void AchievementPreWarmProcessor::MakePool() {
    // Without a template there is no pool, yet loading still completes; AchievementPool then gives
    // null.
    if (!_AchievementViewResource) return;
    achievementPool_ = std::make_unique<core::Pool<core::AchievementView>>(
        2, _AchievementViewResource.get(), _Host ? _Host->transform() : nullptr,
        core::Pool<core::AchievementView>::Callback{}, true);
}

void AchievementPreWarmProcessor::LoadIcon() {
    // The icon of the first point kind (Berserk) loads the library of every achievement icon.
    core::IconLibraries::Instance().GetIcon("Berserk", core::IconSizeType::Default);
}

void AchievementPreWarmProcessor::LoadAll() {
    MakeHost();
    LoadTemplate();
    MakePool();
    LoadIcon();
    LoadedFlag = true;
}

void AchievementPreWarmProcessor::LoadNextPart() {
    switch (CurrentState) {
        case 0: MakeHost(); break;
        case 1: LoadTemplate(); break;
        case 2: MakePool(); break;
        case 3: LoadIcon(); break;
        // The fifth call sets the flag and moves on to state 5, where further calls return at
        // once.
        case 4: LoadedFlag = true; break;
        default: return;
    }
    ++CurrentState;
}

void AchievementPreWarmProcessor::Unload() {
    BattlePreWarmProcessBase::Unload();
    if (_Host) engine::Object::Destroy(_Host.get());
    // Cleared so that a repeated Unload skips the destroy.
    _Host = {};
    achievementPool_.reset();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::AchievementPreWarmProcessor)
