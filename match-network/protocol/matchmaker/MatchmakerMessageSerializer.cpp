/*
 * Turns the JSON text of a frame into a message object, choosing the reader by the document's
 * "Type" tag. A tag is split into a name and optional bracketed arguments, checked against the
 * known names, rebuilt in canonical form and looked up among the registered readers. Tags that
 * resolve are cached under the spelling they arrived with. Failures found here leave as
 * SerializationException, which ends the stream being read.
 */
#include "match-network/protocol/matchmaker/MatchmakerMessageSerializer.h"

#include <algorithm>

#include "platform/codec/JsonReader.h"
#include "runtime/Json.h"

namespace fox::matchnet::matchmaker {

using shared::SerializationException;

void MatchmakerMessageSerializer::RegisterKnownType(const std::string& shortName) {
    // Repeats are ignored, as several generic messages may register the same short name.
    if (std::find(known_.begin(), known_.end(), shortName) == known_.end()) known_.push_back(shortName);
}

MatchmakerMessageSerializer::Reader MatchmakerMessageSerializer::Resolve(const std::string& type) {
    {
        std::lock_guard lock(cacheLock_);
        if (auto it = cache_.find(type); it != cache_.end()) return it->second;
    }
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const auto at = type.find('[', start);
        parts.push_back(type.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    // One '[' at most, so generic arguments can't be generic themselves.
    if (parts.size() > 2) throw SerializationException("Bad type format '" + type + "'");
    auto known = [this, &type](const std::string& name) {
        if (std::find(known_.begin(), known_.end(), name) == known_.end())
            throw SerializationException("Unknown type '" + name + "' in '" + type + "'");
    };
    known(parts[0]);
    std::string canonical = parts[0];
    if (parts.size() == 2) {
        std::string args = parts[1];
        args.erase(std::remove(args.begin(), args.end(), ']'), args.end());
        // For "Box[Item,Slot]" the parts are "Box" and "Item,Slot]". The bracket is dropped, Item
        // and Slot are checked in turn, and canonical grows to "Box[Item,Slot]".
        canonical += '[';
        std::size_t start = 0;
        for (bool first = true;; first = false) {
            const auto comma = args.find(',', start);
            const std::string arg =
                args.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            // Registering a generic message adds only the name before '[', so its argument names
            // need registering too.
            known(arg);
            canonical += (first ? "" : ",") + arg;
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        canonical += ']';
    }
    // Known names aren't enough: this very combination must have been registered as a message.
    auto it = readers_.find(canonical);
    if (it == readers_.end()) throw SerializationException("Type '" + type + "' is not a message type");
    std::lock_guard lock(cacheLock_);
    // If another thread cached the tag meanwhile, emplace leaves its entry in place.
    cache_.emplace(type, it->second);
    return it->second;
}

std::shared_ptr<MatchmakerMessage> MatchmakerMessageSerializer::Deserialize(
    std::span<const std::uint8_t> bytes) {
    // A frame is parsed within a memory budget for its length and a bounded nesting, so that no frame
    // costs the reader more than a fixed multiple of its size.
    nlohmann::json document;
    try {
        document = platform::ParseUntrustedJson(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const platform::JsonReadException& e) {
        throw SerializationException(std::string("Matchmaker message is not valid JSON: ") + e.what());
    }
    if (!document.is_object()) throw SerializationException("Matchmaker message is not a JSON object");
    const auto type = document.find("Type");
    if (type == document.end() || !type->is_string())
        throw SerializationException("Matchmaker message has no Type");
    // The tag is a reference into document, which outlives both calls.
    return Resolve(type->get_ref<const std::string&>())(document);
}

}  // namespace fox::matchnet::matchmaker
