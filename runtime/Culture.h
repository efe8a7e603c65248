#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace fox::rt {

// What number and date texts need of a culture. Texts are invariant unless the caller passes a
// culture; the device's culture (Current) is only used where a caller asks for it.
class Culture {
public:
    std::string name;  // "" for the invariant culture, else "en-US", "ru-RU", ...

    std::string decimal_separator = ".";
    std::string group_separator = ",";
    std::vector<int> group_sizes = {3};
    std::string negative_sign = "-";
    std::string positive_sign = "+";
    std::string percent_symbol = "%";
    std::string per_mille_symbol = "\u2030";
    std::string nan_symbol = "NaN";
    std::string positive_infinity = "Infinity";
    std::string negative_infinity = "-Infinity";
    int number_decimal_digits = 2;     // default precision of F, N
    int percent_positive_pattern = 0;  // 0 "n %", 1 "n%", 2 "%n", 3 "% n"
    int percent_negative_pattern = 0;  // 0 "-n %", 1 "-n%", 2 "-%n"

    std::string date_separator = "/";
    std::string time_separator = ":";
    std::string short_date_pattern = "MM/dd/yyyy";
    std::string long_date_pattern = "dddd, dd MMMM yyyy";
    std::string short_time_pattern = "HH:mm";
    std::string long_time_pattern = "HH:mm:ss";
    std::string full_date_time_pattern = "dddd, dd MMMM yyyy HH:mm:ss";
    std::string month_day_pattern = "MMMM dd";
    std::string year_month_pattern = "yyyy MMMM";
    std::string am_designator = "AM";
    std::string pm_designator = "PM";
    std::array<std::string, 12> month_names = {"January",   "February", "March",    "April",
                                               "May",       "June",     "July",     "August",
                                               "September", "October",  "November", "December"};
    std::array<std::string, 12> abbreviated_month_names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Month names after a day number ("d MMMM"); the nominative ones where a language has no such form.
    std::array<std::string, 12> month_genitive_names = month_names;
    std::array<std::string, 7> day_names = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> abbreviated_day_names = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

    static const Culture& Invariant();
    // "" (invariant), "en-US" and "ru-RU", any letter case; nullptr for others.
    static const Culture* Find(std::string_view name);
    // The device's culture for the texts that follow it; invariant until set. Main thread only.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
};

}  // namespace fox::rt
