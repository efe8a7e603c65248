#pragma once

#include <memory>
#include <vector>

#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContextService.h"
#include "core/contexts/SignalListenerController.h"
#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/resources/IResourceLoaderService.h"
#include "services/audio/gameplay/UnitAudioController.h"

namespace fox::services::audio {

// A signal-driven sound layer beside the battle's audio: the weapons' event sounds by weapon and the
// listeners that turn gameplay signals into sound requests. No start-up list binds it and its listener
// list starts empty; the battle's sounds do not depend on it.
class SoundGameContextService final : public core::GameContextService {
    FOX_CLASS(SoundGameContextService, "GamePlay.Audio.SoundGameContextService", core::GameContextService)
    FOX_DEPENDENCIES(SoundGameContextService, FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_CoroutineExecutor), FOX_DEPENDENCY(_GameUiService))
public:
    void Load() override;
    void Unload() override;

    const WeaponSoundsById& WeaponSounds() const { return _WeaponSoundsById; }
    const std::vector<std::shared_ptr<core::SignalListenerController>>& SignalListeners() const {
        return _SignalListeners;
    }

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::shared_ptr<battle::GameUiService> _GameUiService;

private:
    std::vector<std::shared_ptr<core::SignalListenerController>> _SignalListeners;
    WeaponSoundsById _WeaponSoundsById;
};

}  // namespace fox::services::audio
