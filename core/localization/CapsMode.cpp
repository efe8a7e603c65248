/*
 * Turns a text into its displayed form: the case first, then the leading blanks.
 */
#include "core/localization/CapsMode.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace fox::core {

std::string ApplyCaps(std::string_view text, CapsMode mode, int injectSpaces) {
    std::string cased;
    if (mode == CapsMode::None) {
        cased = std::string(text);
    } else {
        icu::UnicodeString u =
            icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
        // The root locale keeps the result independent of the device: "i" becomes "I" even under
        // Turkish settings.
        if (mode == CapsMode::Upper)
            u.toUpper(icu::Locale::getRoot());
        else
            u.toLower(icu::Locale::getRoot());
        u.toUTF8String(cased);
    }
    // Zero or a negative count adds nothing; cast unchecked, -1 would become a huge size.
    if (injectSpaces >= 1) cased.insert(0, static_cast<std::size_t>(injectSpaces), ' ');
    return cased;
}

}  // namespace fox::core
