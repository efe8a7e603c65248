/*
 * Checks how BadWordsFilter normalizes a word and then looks the whole result up in the shipped
 * word lists.
 */
#include <gtest/gtest.h>

#include <string>

#include "cmake/TestPaths.h"
#include "core/tests/CoreEngineTest.h"
#include "core/text/BadWordsFilter.h"

namespace fox::core {
namespace {

// Reads the shipped lists from content/.
class BadWordsFilterTest : public testing::CoreEngineTest {
protected:
    // Points the resource root at the source tree, so the lists are found whatever the working
    // directory is.
    BadWordsFilterTest() { engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content"); }
};

TEST_F(BadWordsFilterTest, NormalizesCaseBlanksDigitsAndHyphens) {
    // The digit is dropped, not read as a letter. That is why "sh1t" below becomes "sht" and
    // matches no entry, while "f1u2c3k" loses its digits and matches.
    EXPECT_EQ(BadWordsFilter::Normalize("Sh 1-t"), "sht");
    EXPECT_EQ(BadWordsFilter::Normalize("СУКА"), "сука");
    EXPECT_EQ(BadWordsFilter::Normalize("Ёж٣۴"), "ёж");  // Arabic-Indic digits are digits too
    EXPECT_EQ(BadWordsFilter::Normalize("Straße"), "straße");
}

TEST_F(BadWordsFilterTest, MatchesWholeNormalizedWordsOnly) {
    struct Case {
        const char* word;
        bool bad;
    };
    const Case cases[] = {
        {"FUCK", true},
        {"f u c k", true},
        {"f1u2c3k", true},
        {"bull-shit", true},
        {"БЛЯТЬ", true},
        {"с у к а", true},
        {"Blyat", true},
        {"s1uka", true},
        {"fuckers", false},
        {"scrap", false},
        {"сукааа", false},
        {"", false},
        {"son of a bitch", false},  // the entry keeps its blanks, the input loses them
        {"sh1t", false},
        {"f-off", false},
        {"hello", false},
    };
    // Printing the word identifies the failing row, since all rows share this one line.
    for (const Case& c : cases) EXPECT_EQ(BadWordsFilter::IsBadWord(c.word), c.bad) << c.word;
}

}  // namespace
}  // namespace fox::core
