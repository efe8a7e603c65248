/*
 * Loads three notification settings assets from one settings folder and keeps them for the battle
 * UI to read. LoadAll fetches them in one call; LoadNextPart fetches one per call and raises
 * LoadedFlag on the fourth. Both go through the same three helpers, so the two paths end with the
 * same assets.
 */
#include "match-network/prewarm/processors/BattleNotificationPreWarmProcessor.h"

namespace fox::matchnet {

namespace {
constexpr const char* kFolder = "Settings/BattleNotification/";
}

void BattleNotificationPreWarmProcessor::LoadLowHp() {
    // Without a loader the field stays as it was, and loading still runs to its end, so LoadedFlag
    // does not prove that the settings are there.
    if (ResourceLoaderService)
        lowHp_ = engine::Ref<core::LowHpNotificationSettings>(
            ResourceLoaderService->LoadResource<core::LowHpNotificationSettings>(
                kFolder, "LowHpNotificationSettings"));
}

void BattleNotificationPreWarmProcessor::LoadReloading() {
    if (ResourceLoaderService)
        reloading_ = engine::Ref<core::ReloadingNotificationSettings>(
            ResourceLoaderService->LoadResource<core::ReloadingNotificationSettings>(
                kFolder, "ReloadingNotificationSettings"));
}

void BattleNotificationPreWarmProcessor::LoadLowAmmo() {
    if (ResourceLoaderService)
        lowAmmo_ = engine::Ref<core::LowAmmoNotificationSettings>(
            ResourceLoaderService->LoadResource<core::LowAmmoNotificationSettings>(
                kFolder, "LowAmmoNotificationSettings"));
}

void BattleNotificationPreWarmProcessor::LoadAll() {
    LoadLowHp();
    LoadReloading();
    LoadLowAmmo();
    LoadedFlag = true;
}

void BattleNotificationPreWarmProcessor::LoadNextPart() {
    switch (CurrentState) {
        case 0: LoadLowHp(); break;
        case 1: LoadReloading(); break;
        case 2: LoadLowAmmo(); break;
        case 3: LoadedFlag = true; break;
        // Returning here skips the increment below, so calls after the fourth change nothing.
        default: return;
    }
    ++CurrentState;
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::BattleNotificationPreWarmProcessor)
