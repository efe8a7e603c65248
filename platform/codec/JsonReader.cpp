#include "platform/codec/JsonReader.h"

namespace fox::platform {
namespace {

using Json = nlohmann::json;
using Event = Json::parse_event_t;

// What the parsed values take, as nlohmann's parser builds them: every value a 16-byte node in its
// parent's vector, which grows by doubling (old and new storage alive at once); an array or object its
// own heap block; an object member a map node with its key; a string its own heap block, and its
// characters past the inline buffer twice (the lexer's token, then the value).
constexpr size_t kSlotCost = 48;
constexpr size_t kContainerCost = 64;
constexpr size_t kMemberCost = 96;
constexpr size_t kStringCost = 48;
constexpr size_t kInlineChars = 15;

size_t TextCost(const std::string& text) {
    return text.size() > kInlineChars ? 2 * (text.size() + 33) : 0;
}

}  // namespace

Json ParseUntrustedJson(std::string_view text, const DecodeBudget& budget, int max_depth) {
    const size_t limit = budget.For(text.size());
    size_t spent = 0;
    Json::parser_callback_t bound = [&](int depth, Event event, Json& parsed) {
        // `depth` counts the containers around the event's value: an array or object opens one more.
        bool opens = event == Event::object_start || event == Event::array_start;
        if (opens && depth >= max_depth)
            throw JsonReadException("JSON text is nested deeper than " + std::to_string(max_depth) +
                                    " levels");
        size_t cost = 0;
        switch (event) {
            case Event::object_start:
            case Event::array_start: cost = kSlotCost + kContainerCost; break;
            case Event::key: cost = kMemberCost + TextCost(parsed.get_ref<const std::string&>()); break;
            case Event::value:
                cost = kSlotCost;
                if (parsed.is_string()) cost += kStringCost + TextCost(parsed.get_ref<const std::string&>());
                break;
            default: break;
        }
        spent += cost;
        if (spent > limit)
            throw JsonReadException("JSON text of " + std::to_string(text.size()) +
                                    " bytes parses into more than its memory budget of " +
                                    std::to_string(limit) + " bytes");
        return true;
    };
    try {
        return Json::parse(text, bound);
    } catch (const Json::exception& e) {
        throw JsonReadException(std::string("Invalid JSON text: ") + e.what());
    }
}

}  // namespace fox::platform
