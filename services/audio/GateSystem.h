#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fox::services::audio {

// Lets a repeated event through only when its gate says so.
class IGateFilter {
public:
    virtual ~IGateFilter() = default;
    virtual bool PassThrow() = 0;
};

// Named gates, each made on first use from the item id that first asked for it.
template <class TGate>
class GateSystem {
public:
    virtual ~GateSystem() = default;

    void Setup() { _GateDictionary.emplace(); }

    bool PassThrow(std::string_view itemId, std::string_view gateId) {
        if (!_GateDictionary) throw std::logic_error("GateSystem: PassThrow before Setup");
        auto it = _GateDictionary->find(gateId);
        if (it == _GateDictionary->end())
            it = _GateDictionary->emplace(std::string(gateId), CreateGate(itemId)).first;
        return it->second->PassThrow();
    }

protected:
    virtual std::unique_ptr<TGate> CreateGate(std::string_view itemId) = 0;

private:
    std::optional<std::map<std::string, std::unique_ptr<TGate>, std::less<>>> _GateDictionary;
};

}  // namespace fox::services::audio
