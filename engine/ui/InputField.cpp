/*
 * Stores the text of an input field: both setters go through Store, which cuts, compares and
 * updates the label, and only set_text turns a reported change into an event.
 */
#include "engine/ui/InputField.h"

#include <cstddef>

namespace fox::engine {

namespace {
// The byte length of the first `limit` code points of a UTF-8 text.
std::size_t InputFieldPrefixBytes(const std::string& text, int limit) {
    std::size_t i = 0;
    for (int n = 0; i < text.size() && n < limit; ++n) {
        // One step takes a lead byte and its continuation bytes (10xxxxxx), so a two-byte letter
        // counts once and is not split.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u) ++i;
    }
    return i;
}
}  // namespace

bool InputField::Store(std::string value) {
    // Cut before comparing: with limit 3, "abcd" over "abc" is no change.
    if (character_limit_ > 0) value.resize(InputFieldPrefixBytes(value, character_limit_));
    if (value == text_) return false;
    text_ = std::move(value);
    if (text_component_) text_component_->set_text(text_);
    return true;
}

void InputField::set_text(std::string value) {
    if (Store(std::move(value))) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string value) {
    Store(std::move(value));
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::InputField)
