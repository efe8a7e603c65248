// Reads an input as the matchmaker's frame stream: length prefixes are checked as the stream checks
// them, each payload decoded as a message. Malformed input must end in the errors the reader's loop
// expects (a frame or decoding error, a record that cannot be built); a decoded message must survive
// re-encoding. Anything else is a finding and aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "match-network/protocol/matchmaker/MatchmakerMessageSerializer.h"
#include "match-network/protocol/matchmaker/MatchmakerMessageStream.h"

namespace mm = fox::matchnet::matchmaker;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    auto& serializer = mm::MatchmakerMessageSerializer::Instance();
    std::span<const std::uint8_t> rest(data, size);
    while (rest.size() >= 4) {
        std::int32_t length = 0;
        try {
            length = mm::MatchmakerMessageStream::CheckedFrameLength(rest.first<4>());
        } catch (const mm::MatchmakerFrameException&) {
            return 0;
        }
        rest = rest.subspan(4);
        const auto payload = rest.first(std::min(rest.size(), static_cast<std::size_t>(length)));
        rest = rest.subspan(payload.size());
        std::shared_ptr<mm::MatchmakerMessage> message;
        try {
            message = serializer.Deserialize(payload);
        } catch (const fox::shared::SerializationException&) {
            continue;
        } catch (const std::invalid_argument&) {
            continue;  // a match record whose constructor refuses its arguments
        }
        const std::string again = message->ToJson();
        try {
            serializer.Deserialize(
                std::span(reinterpret_cast<const std::uint8_t*>(again.data()), again.size()));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "re-encoded message does not decode: %s\n%s\n", e.what(), again.c_str());
            std::abort();
        }
    }
    return 0;
}
