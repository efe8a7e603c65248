#pragma once

#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Provider.h"

namespace fox::shared::protocol {

// Whether the unit is the local player's, asked of the provider.
class LocalData : public rt::Object, public IData {
    FOX_CLASS(LocalData, "CommonProtocol.Data.LocalData", rt::Object, IData)
public:
    LocalData() = default;
    explicit LocalData(Provider<bool()> isLocal) : _IsLocal(std::move(isLocal)) {}

    Provider<bool()> _IsLocal;

    bool IsLocal() const { return _IsLocal(); }
    FOX_RECORD(LocalData)
};

}  // namespace fox::shared::protocol
