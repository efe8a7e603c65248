/*
 * Builds the log text of a challenge event from its type, amount and parameters, using enum names
 * where they exist.
 */
#include "shared-logic/records/ChallengeEvent.h"

namespace fox::shared {

std::string ChallengeEvent::ToString() const {
    // The parameters as the shared collection text writes them: one "[key, value]" per line.
    std::string parameters;
    // Null parameters get their own text, while an empty collection writes nothing.
    if (!Parameters) {
        parameters = "null IEnumerable";
    } else {
        for (const auto& [key, value] : *Parameters) {
            const std::string_view name = EnumName(key);
            // A key without a name is written as its number and a null value as empty text, so an
            // unnamed key 7 with null gives "[7, ]" and a line break.
            parameters += "[" + (name.empty() ? std::to_string(static_cast<int>(key)) : std::string(name)) +
                          ", " + value.ValueOr(std::string()) + "]\n";
        }
    }
    const std::string_view type = EnumName(ChallengeType);
    return "ChallengeType " +
           (type.empty() ? std::to_string(static_cast<int>(ChallengeType)) : std::string(type)) + " Amount " +
           std::to_string(Amount) + " Parameters " + parameters;
}

}  // namespace fox::shared
