#pragma once

#include <memory>

#include "core/contexts/CoreContextService.h"
#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/items/ItemsService.h"
#include "menu/arsenal/screen/ClientCompositeData.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::menu {

// Builds the client's data once per run, with the back-end services (after the items service,
// before the rules signal router): the live inventory of the rules, the default-selected equipment
// set, the arsenal's empty selection records and the item definitions. The data group is then in the
// core context and in the global container. It also sends the rules' test signal once, as one
// command, which the rules answer by logging "All works!".
class ClientContextDataContextService final : public core::CoreContextService {
    FOX_CLASS(ClientContextDataContextService, "ClientContextDataContextService", core::CoreContextService)
    FOX_DEPENDENCIES(ClientContextDataContextService, FOX_DEPENDENCY(_Container),
                     FOX_DEPENDENCY(_ItemsService), FOX_DEPENDENCY(_SharedLogic))

public:
    static constexpr const char* TestSignalText = "Hello Shared Logic!";

    void Load() override;

    // The client's records in their fixed order. std::runtime_error "<color=red>There is no wrapped
    // defs!</color>" when the items service holds no definitions; std::invalid_argument when no
    // equipment set of the inventory is marked default-selected.
    std::shared_ptr<ClientCompositeData> BuildClientData() const;

    const std::shared_ptr<matchnet::ClientContextDataGroup>& ClientData() const { return _ClientData; }

private:
    std::shared_ptr<core::Container> _Container;
    std::shared_ptr<matchnet::ItemsService> _ItemsService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
};

}  // namespace fox::menu
