#include "core/formatting/Declension.h"

namespace fox::core {

std::string Declension::GetDeclension(int number, std::string_view nominative, std::string_view genitive,
                                      std::string_view plural) {
    // The remainders keep the number's sign, so negative numbers fall through to the plural.
    const int r = number % 100;
    if (r >= 11 && r <= 19) return std::string(plural);
    switch (r % 10) {
        case 1: return std::string(nominative);
        case 2:
        case 3:
        case 4: return std::string(genitive);
        default: return std::string(plural);
    }
}

}  // namespace fox::core
