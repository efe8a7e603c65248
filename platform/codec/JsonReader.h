#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/codec/MessagePackReader.h"
#include "runtime/Json.h"

namespace fox::platform {

class JsonReadException : public std::runtime_error {
public:
    explicit JsonReadException(const std::string& message) : std::runtime_error(message) {}
};

// Parses untrusted JSON text (a report or a page carried by a reply) with the MessagePack reader's
// bounds: what the parsed values take is charged to a memory budget for the text's length (a two-byte
// "{}" becomes a node, a map and its slot, some 30 times its size), nesting is bounded, and malformed
// text, text past either bound or trailing data fail with JsonReadException.
nlohmann::json ParseUntrustedJson(std::string_view text, const DecodeBudget& budget = {},
                                  int max_depth = MessagePackReader::kDefaultMaxDepth);

}  // namespace fox::platform
