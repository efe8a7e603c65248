/*
 * Pins down the exact output of the text, time, culture and constant helpers. Each test passes
 * fixed input to static functions and compares the result, with no engine, fixture or state
 * carried from one test to the next. The longer rule sets are tables of cases whose input is
 * printed on failure. The culture tests build on each other: CultureInfo::Find supplies the
 * entries from which CultureInfoHelper derives system languages.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/formatting/CultureInfo.h"
#include "core/formatting/CultureInfoHelper.h"
#include "core/formatting/DateTimeUtils.h"
#include "core/formatting/Declension.h"
#include "core/formatting/FormatTime.h"
#include "core/formatting/NumbersLibrary.h"
#include "core/formatting/StringsLibrary.h"
#include "runtime/FormatException.h"

namespace fox::core {
namespace {

using engine::SystemLanguage;
using rt::DateTime;
using rt::TimeSpan;

TEST(Declension, PicksTheFormByTheLastDigitsOfTheNumber) {
    struct Case {
        int number;
        const char* form;
    };
    // The last two digits are decisive before the last one: 1012 ends in 12 and takes "pl"
    // although its last digit is 2, while 1001 ends in 01 and takes "nom". Otherwise 1 gives
    // "nom", 2 to 4 give "gen" and the rest "pl". Negative numbers take "pl" throughout; in C++
    // -21 % 10 is -1, which matches neither 1 nor 2 to 4.
    const Case cases[] = {
        {1, "nom"}, {21, "nom"}, {101, "nom"}, {2, "gen"},    {23, "gen"},  {104, "gen"}, {5, "pl"},
        {11, "pl"}, {12, "pl"},  {14, "pl"},   {111, "pl"},   {0, "pl"},    {19, "pl"},   {20, "pl"},
        {-1, "pl"}, {-2, "pl"},  {-21, "pl"},  {1001, "nom"}, {1012, "pl"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Declension::GetDeclension(c.number, "nom", "gen", "pl"), c.form) << c.number;
}

// Hours are the total and do not wrap at a day, so 26 hours stay 26 and are not padded. The last
// case is 100 hours plus one tick less than two seconds, which must show 01 and not 02.
TEST(FormatTime, ClockTextHasWholeHoursAndTwoDigitMinutesAndSeconds) {
    EXPECT_EQ(FormatTime::Format(TimeSpan(26, 3, 9)), "26:03:09");
    EXPECT_EQ(FormatTime::Format(TimeSpan::FromSeconds(59)), "0:00:59");
    EXPECT_EQ(FormatTime::Format(TimeSpan::Zero), "0:00:00");
    // Fractions of a second are cut, not rounded.
    EXPECT_EQ(FormatTime::Format(
                  TimeSpan::FromTicks(TimeSpan::TicksPerHour * 100 + TimeSpan::TicksPerSecond * 2 - 1)),
              "100:00:01");
}

TEST(FormatTime, CountdownSwitchesToDaysFromOneDayOn) {
    // Exactly 24 hours already counts as a day. The day pattern receives days and hours, the other
    // one hours, minutes and seconds.
    EXPECT_EQ(FormatTime::FormatAuto(TimeSpan(1, 0, 0, 0), "{0}h {1}m {2}s", "{0}d {1}h"), "1d 0h");
    // The 30 minutes are dropped, not rounded into the hours.
    EXPECT_EQ(FormatTime::FormatAuto(TimeSpan(2, 5, 30, 0), "{0}h {1}m {2}s", "{0}d {1}h"), "2d 5h");
    // One second short of a day still takes the clock pattern. Padding is up to the pattern: D2
    // pads here, while the plain {0} in the next case leaves a single 0.
    EXPECT_EQ(FormatTime::FormatAuto(TimeSpan(23, 59, 59), "{0:D2}:{1:D2}:{2:D2}", "{0}d {1}h"), "23:59:59");
    EXPECT_EQ(FormatTime::FormatAuto(TimeSpan(0, 4, 7), "{0}:{1:D2}:{2:D2}", "{0}d"), "0:04:07");
    // Less than a day selects the first pattern, which has values only for {0} to {2}, so {3} is
    // rejected with an exception.
    EXPECT_THROW(FormatTime::FormatAuto(TimeSpan(0, 4, 7), "{3}", "{0}"), rt::FormatException);
}

TEST(DateTimeUtils, TotalSecondsTruncatesTowardZero) {
    EXPECT_EQ(DateTimeUtils::TotalSeconds(DateTime(1970, 1, 1, 0, 0, 1, 900)), 1);
    // Half a second before the epoch is -0.5 and gives 0; 1.5 seconds before gives -1, where
    // rounding down would give -2.
    EXPECT_EQ(DateTimeUtils::TotalSeconds(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0);
    EXPECT_EQ(DateTimeUtils::TotalSeconds(DateTime(1969, 12, 31, 23, 59, 58, 500)), -1);
    // 19783 days since the epoch, including 29 February 2024, times 86400 plus 43200 for noon.
    EXPECT_EQ(DateTimeUtils::TotalSeconds(DateTime(2024, 3, 1, 12, 0, 0)), 1709294400);
    // The kind is not looked at: a local clock value counts as it reads.
    EXPECT_EQ(DateTimeUtils::TotalSeconds(DateTime(2024, 3, 1, 12, 0, 0, rt::DateTimeKind::Local)),
              1709294400);
    // The first instant of year 1 lies far outside the 32-bit range, so the result has to be a
    // 64-bit number.
    EXPECT_EQ(DateTimeUtils::TotalSeconds(DateTime::MinValue), -62135596800);
}

TEST(CultureInfo, FindsCulturesByNameWithEitherSeparator) {
    // A name without a script is mapped to the full one, so Name() may differ from what was asked
    // for.
    const CultureInfo* tw = CultureInfo::Find("zh_TW");
    ASSERT_NE(tw, nullptr);
    EXPECT_EQ(tw->Name(), "zh-Hant-TW");
    EXPECT_EQ(tw->EnglishName(), "Chinese (Traditional, Taiwan)");
    // Letter case is ignored on lookup, and Name() returns the canonical spelling.
    const CultureInfo* br = CultureInfo::Find("pt-br");
    ASSERT_NE(br, nullptr);
    EXPECT_EQ(br->Name(), "pt-BR");
    EXPECT_EQ(br->EnglishName(), "Portuguese (Brazil)");
    ASSERT_NE(CultureInfo::Find("en-US"), nullptr);
    EXPECT_EQ(CultureInfo::Find("en-US")->Name(), "en-US");
    // An English language name is not a culture name, and malformed or incomplete tags find
    // nothing. The result is null in these cases, so callers have to check it before use.
    for (const char* bad : {"", "IsNotSet", "English", "???", "en_US; DROP", "x-", "-"})
        EXPECT_EQ(CultureInfo::Find(bad), nullptr) << bad;
    // A lower bound, so that cultures can be added without touching the test.
    EXPECT_GT(CultureInfo::GetCultures().size(), 100u);
}

TEST(CultureInfoHelper, FromCultureTakesTheFirstWordOfTheEnglishName) {
    EXPECT_EQ(CultureInfoHelper::FromCulture(*CultureInfo::Find("pt-BR")), SystemLanguage::Portuguese);
    // Only the word before the bracket is used, so the script is lost: the result is Chinese, not
    // ChineseSimplified.
    EXPECT_EQ(CultureInfoHelper::FromCulture(*CultureInfo::Find("zh-Hans")), SystemLanguage::Chinese);
    EXPECT_EQ(CultureInfoHelper::FromCulture(*CultureInfo::Find("ru")), SystemLanguage::Russian);
    // "Serbian" is no system language.
    EXPECT_EQ(CultureInfoHelper::FromCulture(*CultureInfo::Find("sr")), std::nullopt);
    // Parsing matches the name of the enumerator exactly, including case, which is why "english"
    // yields nothing.
    EXPECT_EQ(CultureInfoHelper::ParseSystemLanguage("ChineseSimplified"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(CultureInfoHelper::ParseSystemLanguage("english"), std::nullopt);
}

TEST(CultureInfoHelper, LocaleToSystemLanguage) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // A locale is first looked up as a culture, then searched for a known tag, and only then
    // replaced by the fallback. Regions do not matter to the result: es_ES and es_MX both give
    // Spanish, zh_CN and zh_TW both Chinese.
    const Case cases[] = {
        {"en_US", SystemLanguage::English},
        {"ru_RU", SystemLanguage::Russian},
        {"fr_FR", SystemLanguage::French},
        {"it_IT", SystemLanguage::Italian},
        {"de_DE", SystemLanguage::German},
        {"es_ES", SystemLanguage::Spanish},
        {"es_MX", SystemLanguage::Spanish},
        {"ja_JP", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"pt_PT", SystemLanguage::Portuguese},
        {"pt_BR", SystemLanguage::Portuguese},
        {"zh_CN", SystemLanguage::Chinese},
        {"zh_TW", SystemLanguage::Chinese},
        {"id_ID", SystemLanguage::Indonesian},
        // No culture of that name, but a known tag inside it.
        {"xx_de_DE", SystemLanguage::German},
        // No culture, no tag: the fallback.
        {"???", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"123", SystemLanguage::Unknown},
    };
    // Unknown is passed as the fallback, so a row expecting Unknown is one where both searches
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(CultureInfoHelper::LocaleToSystemLanguage(c.locale, SystemLanguage::Unknown), c.language)
            << c.locale;
    // The first culture whose tag occurs names a language that the engine lacks: the fallback.
    EXPECT_EQ(CultureInfoHelper::LocaleToSystemLanguage("??_sr", SystemLanguage::English),
              SystemLanguage::English);
}

TEST(CultureInfoHelper, MonthNamesByLanguageName) {
    EXPECT_EQ(CultureInfoHelper::GetMonthName(1, "English", false), "January");
    // The last argument selects the abbreviated name.
    EXPECT_EQ(CultureInfoHelper::GetMonthName(9, "English", true), "Sep");
    EXPECT_EQ(CultureInfoHelper::GetMonthName(3, "Russian", false), "март");
    EXPECT_EQ(CultureInfoHelper::GetMonthName(5, "German", false), "Mai");
    EXPECT_EQ(CultureInfoHelper::GetMonthName(12, "French", false), "décembre");
    // The two Chinese variants must stay apart, since they write the month differently.
    EXPECT_EQ(CultureInfoHelper::GetMonthName(2, "ChineseSimplified", false), "二月");
    EXPECT_EQ(CultureInfoHelper::GetMonthName(2, "ChineseTraditional", false), "2月");
    EXPECT_EQ(CultureInfoHelper::GetMonthName(1, "SerboCroatian", false), "јануар");
    // Both this spelling and the one on the next line are accepted and give the same name.
    EXPECT_EQ(CultureInfoHelper::GetMonthName(1, "Hugarian", false), "január");
    EXPECT_EQ(CultureInfoHelper::GetMonthName(1, "Hungarian", false), "január");
    // A culture name serves as well.
    EXPECT_EQ(CultureInfoHelper::GetMonthName(10, "pt-BR", false), "outubro");
    EXPECT_EQ(CultureInfoHelper::GetMonthName(1, "Unknown", false), std::nullopt);
    EXPECT_EQ(CultureInfoHelper::GetMonthName(1, "Klingon", false), std::nullopt);
    // Months count from 1 to 12. A number on either side gives an empty result, not an exception,
    // for full and short names alike.
    EXPECT_EQ(CultureInfoHelper::GetMonthName(0, "English", false), std::nullopt);
    EXPECT_EQ(CultureInfoHelper::GetMonthName(13, "English", true), std::nullopt);
}

// Several values cannot be guessed from the constant's name, such as PACK for "Packs" or
// REMOVE_GUN for "EquipItem". Case, spaces and slashes count, so tidying a value to match its name
// fails here.
TEST(SharedConstants, KeepTheirExactSpelling) {
    EXPECT_EQ(StringsLibrary::MoveSetId, "MoveSet_ID");
    EXPECT_EQ(StringsLibrary::EXPERIENCE_BIG, "EXPERIENCE");
    EXPECT_EQ(StringsLibrary::PACK, "Packs");
    EXPECT_EQ(StringsLibrary::REMOVE_GUN, "EquipItem");
    EXPECT_EQ(StringsLibrary::ContractSlot, "Contract/Slot");
    EXPECT_EQ(StringsLibrary::MAX_AMMO, "Max Ammo");
    EXPECT_EQ(StringsLibrary::EmptyString, "");
    EXPECT_EQ(StringsLibrary::LowAmmoNotificationSettings,
              "Settings/BattleNotification/LowAmmoNotificationSettings");
    EXPECT_EQ(NumbersLibrary::HEIGHT_LOADED_OBJECTS, 500);
}

}  // namespace
}  // namespace fox::core
