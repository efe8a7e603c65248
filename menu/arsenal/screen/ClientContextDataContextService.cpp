/*
 * Assembles the client's records into one composite and publishes the group built over them.
 * Load() takes the container, has BuildClientData() collect the records, adds the result to the
 * core context, reads the group back and registers that same instance in the container. The test
 * signal goes out last, once the group can be resolved. An exception while building leaves both
 * the context and the container without the new data.
 */
#include "menu/arsenal/screen/ClientContextDataContextService.h"

#include <stdexcept>
#include <string>

#include "backend/commands/SharedLogicCommand.h"
#include "match-network/items/ClientDataUtils.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/CaseItemMapDef.h"
#include "shared-logic/modules/account/AccountInfoModule.h"
#include "shared-logic/signals/SharedLogicTestSignal.h"

namespace fox::menu {

void ClientContextDataContextService::Load() {
    // Load() works once: it moves _Container out, which leaves that pointer null, so a second call
    // ends in this exception.
    if (!_Container || !_ItemsService || !_SharedLogic)
        throw std::logic_error(
            "ClientContextDataContextService loaded without its container, items service or rules");
    // The container owns this service: kept past the load, it would own its owner and neither would go.
    const std::shared_ptr<core::Container> container = std::move(_Container);
    auto data = BuildClientData();
    _Context->AddData({data});
    // Must follow AddData(), since the context can only yield the group from a composite it
    // already holds.
    _ClientData = _Context->GetDataGroup<matchnet::ClientContextDataGroup>();
    container->RegisterInstance(_ClientData);
    backend::SharedLogicCommand::SignalsRouterModule::ProcessSignal(
        std::make_shared<shared::SharedLogicTestSignal>(std::string(TestSignalText)));
}

std::shared_ptr<ClientCompositeData> ClientContextDataContextService::BuildClientData() const {
    using namespace shared::protocol;
    const std::shared_ptr<Inventory> inventory = _ItemsService->Inventory();
    auto data = std::make_shared<ClientCompositeData>();
    data->Add(std::make_shared<InventorySharedData>(inventory));
    data->Add(std::make_shared<matchnet::PreviewedItemData>());
    data->Add(std::make_shared<matchnet::PreviewedUpgradeProcessItemData>());
    data->Add(std::make_shared<matchnet::SelectedSlotData>());
    data->Add(std::make_shared<matchnet::SelectedUpgradeData>());
    data->Add(std::make_shared<matchnet::protocol::PreviewedBodyPartData>());
    data->Add(std::make_shared<matchnet::SelectedBodySlotData>());
    // Without an account module the avatar id falls back to 0, and the record is still added.
    auto account = _SharedLogic->GetModule<shared::AccountInfoModule>();
    data->Add(std::make_shared<matchnet::AvatarsData>(account ? account->AvatarId() : 0));
    data->Add(std::make_shared<matchnet::LeaguesData>());
    data->Add(std::make_shared<ExperienceData>());
    data->Add(std::make_shared<matchnet::KeysData>());
    data->Add(std::make_shared<matchnet::ArsenalItemStateData>());
    data->Add(std::make_shared<GameModeData>());

    if (_ItemsService->WrappedDefinitions().Count() == 0)
        throw std::runtime_error("<color=red>There is no wrapped defs!</color>");
    // The service's own dictionary, kept alive with it.
    data->Add(std::make_shared<matchnet::DefinitionsContextData>(
        std::shared_ptr<const matchnet::DefinitionsContextData::Dictionary>(
            _ItemsService, &_ItemsService->WrappedDefinitions())));
    // Has to come before the equipment lookup, which dereferences the inventory.
    if (!inventory)
        throw std::invalid_argument("ClientContextDataContextService: the rules have no inventory");
    matchnet::ItemList equipped;
    data->Add(matchnet::ClientDataUtils::SelectedEquipmentData(*inventory, equipped));
    auto totalRP = std::make_shared<matchnet::TotalRPData>();
    totalRP->TotalRP = matchnet::ClientDataUtils::TotalRPGetter(inventory);
    data->Add(totalRP);
    auto cases = std::make_shared<matchnet::ItemToCaseMapProviderData>();
    const auto& rules = _SharedLogic->Container();
    // Registration is tested before resolving. If the list is not registered or resolves to null,
    // the record is still added, with an empty map, so readers find it either way.
    if (rules && rules->IsRegistred<shared::DefsList<shared::CaseItemMapDef>>()) {
        if (auto defs = rules->Resolve<shared::DefsList<shared::CaseItemMapDef>>())
            cases->CaseItemMapDefs.assign(defs->begin(), defs->end());
    }
    data->Add(cases);
    return data;
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ClientContextDataContextService)
