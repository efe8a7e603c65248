#include "platform/codec/JsonReader.h"

namespace fox::platform {
namespace {

using Json = nlohmann::json;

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

// Builds the document as nlohmann's own DOM parser does, charging each value to the budget and
// bounding the nesting. Not the parser's callback form: that one scans the whole parent after every
// closed container, so a long array of objects took quadratic time.
class BoundedDomBuilder {
public:
    BoundedDomBuilder(Json& root, size_t text_size, size_t limit, int max_depth)
        : dom_(root, true), text_size_(text_size), limit_(limit), max_depth_(max_depth) {}

    bool null() { return Scalar() && dom_.null(); }
    bool boolean(bool value) { return Scalar() && dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return Scalar() && dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Scalar() && dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return Scalar() && dom_.number_float(value, text);
    }
    bool string(Json::string_t& value) {
        Charge(kSlotCost + kStringCost + TextCost(value));
        return dom_.string(value);
    }
    bool binary(Json::binary_t& value) { return Scalar() && dom_.binary(value); }
    bool start_object(std::size_t size) { return Open() && dom_.start_object(size); }
    bool key(Json::string_t& value) {
        Charge(kMemberCost + TextCost(value));
        return dom_.key(value);
    }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t size) { return Open() && dom_.start_array(size); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        return dom_.parse_error(position, token, e);
    }

private:
    bool Scalar() {
        Charge(kSlotCost);
        return true;
    }
    // `depth_` counts the containers around the value: an array or object opens one more.
    bool Open() {
        if (depth_ >= max_depth_)
            throw JsonReadException("JSON text is nested deeper than " + std::to_string(max_depth_) +
                                    " levels");
        ++depth_;
        Charge(kSlotCost + kContainerCost);
        return true;
    }
    void Charge(size_t cost) {
        spent_ += cost;
        if (spent_ > limit_)
            throw JsonReadException("JSON text of " + std::to_string(text_size_) +
                                    " bytes parses into more than its memory budget of " +
                                    std::to_string(limit_) + " bytes");
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    size_t text_size_;
    size_t limit_;
    int max_depth_;
    int depth_ = 0;
    size_t spent_ = 0;
};

}  // namespace

Json ParseUntrustedJson(std::string_view text, const DecodeBudget& budget, int max_depth) {
    Json root;
    BoundedDomBuilder builder(root, text.size(), budget.For(text.size()), max_depth);
    try {
        Json::sax_parse(text, &builder);
    } catch (const Json::exception& e) {
        throw JsonReadException(std::string("Invalid JSON text: ") + e.what());
    }
    return root;
}

}  // namespace fox::platform
