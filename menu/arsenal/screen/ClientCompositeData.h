#pragma once

#include <optional>

#include "core/contexts/ICompositeData.h"
#include "core/di/ObjectPtr.h"
#include "runtime/Object.h"
#include "shared-logic/data/CompositeData.h"

namespace fox::menu {

// The client's records as one composite of the core context: no fields of its own and no id. It
// yields the client data group (matchnet::ClientContextDataGroup), built once over its records.
class ClientCompositeData final : public shared::protocol::CompositeData, public core::ICompositeData {
    FOX_CLASS(ClientCompositeData, "Common.Core.Features.Items.ClientCompositeData",
              shared::protocol::CompositeData, core::ICompositeData)
public:
    using CompositeData::GetDataGroup;

    std::optional<int> GetDataId() const override { return std::nullopt; }
    core::ObjectPtr GetDataGroup(const rt::Type& group) override;
};

}  // namespace fox::menu
