#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::core {

// One row of the localization table: a key and its text per locale, absent where a locale has
// none. Mirrors the definitions' localization record, which lives above this layer.
struct LocalizationRow {
    rt::Nullable<std::string> Id;
    rt::Nullable<std::string> en_US;
    rt::Nullable<std::string> ru_RU;
    rt::Nullable<std::string> fr_FR;
    rt::Nullable<std::string> it_IT;
    rt::Nullable<std::string> de_DE;
    rt::Nullable<std::string> es_ES;
    rt::Nullable<std::string> es_MX;
    rt::Nullable<std::string> ja_JP;
    rt::Nullable<std::string> ko_KR;
    rt::Nullable<std::string> pt_PT;
    rt::Nullable<std::string> pt_BR;
    rt::Nullable<std::string> zh_CN;
    rt::Nullable<std::string> zh_TW;
    rt::Nullable<std::string> id_ID;

    struct Column {
        std::string_view Name;
        rt::Nullable<std::string> LocalizationRow::*Field;
    };
    // The locale columns in declaration order; their names are the locale codes.
    static constexpr std::array<Column, 14> Columns{{
        {"en_US", &LocalizationRow::en_US},
        {"ru_RU", &LocalizationRow::ru_RU},
        {"fr_FR", &LocalizationRow::fr_FR},
        {"it_IT", &LocalizationRow::it_IT},
        {"de_DE", &LocalizationRow::de_DE},
        {"es_ES", &LocalizationRow::es_ES},
        {"es_MX", &LocalizationRow::es_MX},
        {"ja_JP", &LocalizationRow::ja_JP},
        {"ko_KR", &LocalizationRow::ko_KR},
        {"pt_PT", &LocalizationRow::pt_PT},
        {"pt_BR", &LocalizationRow::pt_BR},
        {"zh_CN", &LocalizationRow::zh_CN},
        {"zh_TW", &LocalizationRow::zh_TW},
        {"id_ID", &LocalizationRow::id_ID},
    }};

    // The same fields of any record that spells them so (the definitions' localization record).
    template <class Def>
    static LocalizationRow From(const Def& def) {
        LocalizationRow row;
        row.Id = def.Id;
        row.en_US = def.en_US;
        row.ru_RU = def.ru_RU;
        row.fr_FR = def.fr_FR;
        row.it_IT = def.it_IT;
        row.de_DE = def.de_DE;
        row.es_ES = def.es_ES;
        row.es_MX = def.es_MX;
        row.ja_JP = def.ja_JP;
        row.ko_KR = def.ko_KR;
        row.pt_PT = def.pt_PT;
        row.pt_BR = def.pt_BR;
        row.zh_CN = def.zh_CN;
        row.zh_TW = def.zh_TW;
        row.id_ID = def.id_ID;
        return row;
    }
};

// The list of localization rows that the localization takes from the container.
class LocalizationDefs : public rt::Object {
    FOX_CLASS(LocalizationDefs, "CorvidLib.Localization.LocalizationDefs", rt::Object)
public:
    std::vector<LocalizationRow> Rows;

    LocalizationDefs() = default;
    explicit LocalizationDefs(std::vector<LocalizationRow> rows) : Rows(std::move(rows)) {}

    // Rows from a list of definition records, or of pointers to them; null entries are skipped.
    template <class Range>
    static std::shared_ptr<LocalizationDefs> FromDefinitions(const Range& defs) {
        auto out = std::make_shared<LocalizationDefs>();
        for (const auto& def : defs) {
            if constexpr (requires { def.Id; }) {
                out->Rows.push_back(LocalizationRow::From(def));
            } else {
                if (def) out->Rows.push_back(LocalizationRow::From(*def));
            }
        }
        return out;
    }
};

}  // namespace fox::core
