#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "match-network/protocol/matchmaker/MatchmakerJson.h"
#include "match-network/protocol/matchmaker/MatchmakerMessages.h"

namespace fox::matchnet::matchmaker {

// Messages to and from JSON text, the record picked by the document's "Type" from a closed registry.
class MatchmakerMessageSerializer {
public:
    using Reader = std::shared_ptr<MatchmakerMessage> (*)(const nlohmann::json& document);

    // The process-wide serializer with every record of the game registered.
    static MatchmakerMessageSerializer& Instance();

    // A short name (a generic one with its arity suffix) that type tags may name.
    void RegisterKnownType(const std::string& shortName);

    template <class M>
    void RegisterMessage() {
        const std::string tag = TypeTagOf<M>();
        RegisterKnownType(tag.substr(0, tag.find('[')));
        readers_[tag] = [](const nlohmann::json& document) -> std::shared_ptr<MatchmakerMessage> {
            auto message = std::make_shared<M>();
            shared::jsonread::ReadRecord(document, *message);
            return message;
        };
    }

    static std::string Serialize(const MatchmakerMessage& message) { return message.ToJson(); }

    // Fails with SerializationException on text that is not a message of a registered type.
    std::shared_ptr<MatchmakerMessage> Deserialize(std::span<const std::uint8_t> bytes);
    Reader Resolve(const std::string& type);

private:
    std::vector<std::string> known_;
    std::map<std::string, Reader, std::less<>> readers_;
    std::mutex cacheLock_;
    std::map<std::string, Reader, std::less<>> cache_;
};

}  // namespace fox::matchnet::matchmaker
