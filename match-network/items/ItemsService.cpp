#include "match-network/items/ItemsService.h"

#include <stdexcept>

namespace fox::matchnet {

void ItemsService::LoadService() {
    if (!_SharedLogic) throw std::logic_error("ItemsService loaded without the shared logic");
    Load(_SharedLogic->GetModule<shared::ItemsModule>());
}

void ItemsService::Load(std::shared_ptr<shared::ItemsModule> itemsModule) {
    if (!itemsModule) throw std::logic_error("ItemsService loaded without the items module");
    _ItemsModule = std::move(itemsModule);
    _DefinitionsWrapper = shared::DefinitionsWrapper(_ItemsModule->ItemDefinitionDatas);
}

const ItemsService::DefinitionMap& ItemsService::Definitions() const {
    static const DefinitionMap empty;
    return _ItemsModule ? _ItemsModule->ItemDefinitionDatas : empty;
}

}  // namespace fox::matchnet
