#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/FGSettingsService.h"
#include "core/signals/SignalBus.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "devtools/test-scenes/BoolSwitcher.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "platform/store/IStorePurchasing.h"
#include "rendering/graphics/GraphicsService.h"
#include "runtime/ScopedSubscription.h"

namespace fox::devtools {

// The developer switches the console sends for the whole run: whole families of scene components on
// or off, engine timing and texture limits, game settings, item grants and a canned console sequence.
// Components are found as the engine's search finds them (active objects only); the switches that hide
// scene objects remember what they hid, so that their showing word brings those objects back.
class TestingContextService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(TestingContextService, "GamePlay.Test.TestingContextService", rt::Object,
              core::ILoadableService)
    FOX_DEPENDENCIES(TestingContextService, FOX_DEPENDENCY(_UpdateProvider), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_GraphicsService), FOX_DEPENDENCY(_SettingsService),
                     FOX_DEPENDENCY(_ConnectionSettings), FOX_DEPENDENCY(_ClientContextDataGroup),
                     FOX_DEPENDENCY(_Store))

public:
    static constexpr const char* kFixedTimeText = "Fixed time stamp is: {0}";
    static constexpr const char* kFixedTimeRefused = "Fixed time stamp must be at least 1";
    static constexpr const char* kTransactionLogCleared = "Local transaction log cleared.";
    static constexpr std::size_t kHandlers = 41;

    void LoadService() override;
    std::size_t Subscriptions() const { return links_.Count(); }

private:
    // Scene objects one switch has set inactive, to set active again at its showing word.
    class HiddenObjects {
    public:
        void Switch(const std::vector<engine::GameObject*>& found, bool show);

    private:
        std::vector<engine::Ref<engine::GameObject>> hidden_;
    };

    bool Word(const std::string& command) const;
    void SetGameSetting(const char* name, const std::string& command);
    void GiveItems(bool sets, const std::string& groupKey);
    void Print(std::string text) const;

    std::shared_ptr<core::UnityEventProvider> _UpdateProvider;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<rendering::GraphicsService> _GraphicsService;
    std::shared_ptr<core::FGSettingsService> _SettingsService;
    std::shared_ptr<core::MatchmakerConnectionSettings> _ConnectionSettings;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientContextDataGroup;
    std::shared_ptr<platform::store::IStorePurchasing> _Store;
    std::shared_ptr<BoolSwitcher> _BoolSwitcher;

    HiddenObjects uiTest_, characters_, joints_, rigs_, markers_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::devtools
