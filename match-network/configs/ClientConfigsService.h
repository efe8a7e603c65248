#pragma once

#include <memory>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "match-network/configs/ClientConfigVersionsLibrary.h"
#include "match-network/items/ItemsService.h"
#include "match-network/protocol/configs/IConfig.h"
#include "match-network/protocol/configs/ItemConfig.h"
#include "runtime/Object.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::matchnet {

// Picks the match rules for the player's battle count and registers each record, so that battle
// services receive them by injection and the room creator can hand them to the room.
class ClientConfigsService final : public rt::Object,
                                   public core::ILoadableService,
                                   public core::IUnloadableService {
    FOX_CLASS(ClientConfigsService, "Common.Network.Configuration.ClientConfigsService", rt::Object,
              core::ILoadableService, core::IUnloadableService)
    FOX_DEPENDENCIES(ClientConfigsService, FOX_DEPENDENCY(_Container), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_ItemsService), FOX_DEPENDENCY(_ClientConfigVersionsLibrary))

public:
    using ConfigList = std::vector<std::shared_ptr<matchnet::match::IConfig>>;

    // std::runtime_error naming the battle count when the library has neither its entry nor the
    // default one.
    void Load();
    void Unload();
    void LoadService() override { Load(); }
    void UnloadService() override { Unload(); }

    const ConfigList& Configs() const { return _Configs; }
    void RegisterConfigs(const ClientConfigVersion& version);
    template <class T>
    void RegisterConfig(const std::shared_ptr<T>& config) {
        _Configs.push_back(config);
        _Container->RegisterInstance<T>(config);
    }
    // The network definitions of every item with a client-configuration definition, by its ItemDef, in
    // the items service's order (none without the items service).
    matchnet::match::ItemConfig::DefinitionsMap GetClientDefinitionsConfig() const;

private:
    std::shared_ptr<core::Container> _Container;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<ItemsService> _ItemsService;
    std::shared_ptr<ClientConfigVersionsLibrary> _ClientConfigVersionsLibrary;

    ConfigList _Configs;
    std::shared_ptr<matchnet::match::ItemConfig> _ItemConfig;
};

}  // namespace fox::matchnet
