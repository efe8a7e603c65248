#pragma once

#include <memory>
#include <string>
#include <utility>

#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet {

// Every item definition by item id: the items service's own dictionary, not a copy, so that the menu
// sees the definitions the service holds.
class DefinitionsContextData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(DefinitionsContextData, "Common.Core.Features.Items.DefinitionsContextData", rt::Object,
              shared::protocol::IData)
public:
    using Dictionary = rt::Dictionary<std::string, std::shared_ptr<shared::protocol::WrappedDefinitionsData>>;

    DefinitionsContextData() = default;
    explicit DefinitionsContextData(std::shared_ptr<const Dictionary> definitions)
        : Definitions(std::move(definitions)) {}

    std::shared_ptr<const Dictionary> Definitions;
};

}  // namespace fox::matchnet
