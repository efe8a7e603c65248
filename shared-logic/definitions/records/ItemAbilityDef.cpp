/*
 * Parses an ability text into two lists that run in step, Abilities for the names and Arguments
 * for their values. Each pass of the loop takes one entry up to its closing parenthesis and cuts
 * it off the text.
 */
#include "shared-logic/definitions/records/ItemAbilityDef.h"

#include "shared-logic/definitions/TextSplit.h"

namespace fox::shared {

ItemAbilityDef::ItemAbilityDef(rt::Nullable<std::string> abilitiesString)
    : AbilitiesString(std::move(abilitiesString)) {
    // A null text leaves both lists empty.
    if (AbilitiesString.IsNull()) return;
    std::string rest = *AbilitiesString;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const size_t open = rest.find('(');
        // A separator before the next entry.
        if (comma != std::string::npos && (open == std::string::npos || comma < open))
            rest.erase(0, comma + 1);
        rest = Trim(rest);
        const size_t close = rest.find(')');
        // Without a closing parenthesis no entry is complete, so the remaining text is dropped.
        if (close == std::string::npos) break;
        const std::string entry = rest.substr(0, close + 1);
        const size_t paren = entry.find('(');
        Abilities.push_back(paren == std::string::npos ? entry : entry.substr(0, paren));
        auto arguments = std::make_shared<StringArrayWrapper>();
        // Emplace gives the wrapper a list up front, so "Name()" yields an empty list.
        auto& list = arguments->Array.Emplace();
        if (paren != std::string::npos) {
            // For "Name(a, b)" paren is 4 and close is 9, so the 4 characters "a, b" are split.
            for (const std::string& part :
                 SplitKeepingEmpty(entry.substr(paren + 1, close - paren - 1), ',')) {
                // "(a,,b)" gives just a and b.
                if (!part.empty()) list.emplace_back(Trim(part));
            }
        }
        // One push per name keeps both lists at equal length.
        Arguments.push_back(std::move(arguments));
        rest = Trim(rest.substr(close + 1));
    }
}

}  // namespace fox::shared
