#pragma once

#include <string>
#include <string_view>

namespace fox::core {

// Russian-style plural forms: the word form that follows a number.
class Declension {
public:
    // nominative after 1, 21, 101...; genitive after 2-4, 22-24...; plural after 0, 5-20, 11-19
    // of every hundred and after any negative number.
    static std::string GetDeclension(int number, std::string_view nominative, std::string_view genitive,
                                     std::string_view plural);
};

}  // namespace fox::core
