#pragma once

#include <memory>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A scene config the client reports once its map is loaded; key 0 of each concrete signal.
template <class T>
class ConfigLoadedSignal : public rt::Object, public INetworkSignal {
public:
    std::shared_ptr<T> config;
};

}  // namespace fox::matchnet::protocol
