#pragma once

#include <memory>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "match-network/items/ItemsService.h"
#include "menu/arsenal/screen/ClientContextDataContextService.h"
#include "menu/tests/MenuRulesTest.h"
#include "shared-logic/modules/items/ItemsModule.h"

namespace fox::menu::testing {

// The client data built over the sample game's rules and items service.
class ClientDataRulesTest : public MenuRulesTest {
protected:
    // The items service over the rules' own modules, or over an items module without definitions.
    void UseItems(bool withDefinitions = true) {
        items = std::make_shared<matchnet::ItemsService>();
        container().BuildUp(items);
        if (withDefinitions) {
            items->LoadService();
        } else {
            items->Load(std::make_shared<shared::ItemsModule>(),
                        game->engine.GetModule<shared::InventoryModule>());
        }
        container().RegisterInstance(items);
    }
    std::shared_ptr<ClientContextDataContextService> LoadService() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            ClientContextDataContextService>(container());
    }

    std::shared_ptr<matchnet::ItemsService> items;
};

}  // namespace fox::menu::testing
