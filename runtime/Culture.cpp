/*
 * Builds the few cultures the runtime knows and holds the one currently selected. Find hands out
 * pointers to shared constant instances, while SetCurrent copies a culture into a single slot that
 * Current returns by reference. The formatting code takes its separators, patterns and names from
 * these objects.
 */
#include "runtime/Culture.h"

#include <cctype>

namespace fox::rt {

namespace {

// Starts from the invariant defaults and sets what differs; separators and names stay as they are.
Culture MakeEnUs() {
    Culture c;
    c.name = "en-US";
    c.percent_positive_pattern = 1;
    c.percent_negative_pattern = 1;
    c.short_date_pattern = "M/d/yyyy";
    c.long_date_pattern = "dddd, MMMM d, yyyy";
    c.short_time_pattern = "h:mm tt";
    c.long_time_pattern = "h:mm:ss tt";
    c.full_date_time_pattern = "dddd, MMMM d, yyyy h:mm:ss tt";
    c.month_day_pattern = "MMMM d";
    c.year_month_pattern = "MMMM yyyy";
    return c;
}

Culture MakeRuRu() {
    Culture c;
    c.name = "ru-RU";
    c.decimal_separator = ",";
    c.group_separator = "\u00A0";  // no-break space
    c.percent_positive_pattern = 1;
    c.percent_negative_pattern = 1;
    c.date_separator = ".";
    c.short_date_pattern = "dd.MM.yyyy";
    c.long_date_pattern = "d MMMM yyyy 'г.'";
    c.short_time_pattern = "H:mm";
    c.long_time_pattern = "H:mm:ss";
    c.full_date_time_pattern = "d MMMM yyyy 'г.' H:mm:ss";
    c.month_day_pattern = "d MMMM";
    c.year_month_pattern = "MMMM yyyy";
    // Empty designators make "tt" write nothing, which suits the 24-hour patterns above.
    c.am_designator = "";
    c.pm_designator = "";
    c.month_names = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                     "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    c.abbreviated_month_names = {"янв", "фев", "мар", "апр", "май", "июн",
                                 "июл", "авг", "сен", "окт", "ноя", "дек"};
    // This array was filled from the English month_names when c was constructed, so assigning
    // month_names alone would leave English genitives here.
    c.month_genitive_names = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                              "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    // Index 0 is Sunday, the order in which the date formatter indexes it.
    c.day_names = {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"};
    c.abbreviated_day_names = {"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"};
    return c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, hence the casts to unsigned
        // char.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

Culture& CurrentSlot() {
    static Culture current = Culture::Invariant();
    return current;
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

// The returned pointers refer to statics, so callers may keep them; "RU-ru" finds the same object
// as "ru-RU".
const Culture* Culture::Find(std::string_view name) {
    static const Culture en = MakeEnUs();
    static const Culture ru = MakeRuRu();
    if (name.empty()) return &Invariant();
    if (SameName(name, en.name)) return &en;
    if (SameName(name, ru.name)) return &ru;
    return nullptr;
}

const Culture& Culture::Current() {
    return CurrentSlot();
}

void Culture::SetCurrent(const Culture& culture) {
    // Assigns into the one slot, so the argument may die afterwards, but a reference obtained
    // earlier from Current now shows the new culture.
    CurrentSlot() = culture;
}

}  // namespace fox::rt
