/*
 * Holds one row of a translation table, with a separate field for each locale and no fallback
 * between them.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// One localization key with its text in each language.
class LocalizationDef : public rt::Object {
    FOX_CLASS(LocalizationDef, "CorvidLib.SharedLogic.LocalizationDef", rt::Object)
public:
    rt::Nullable<std::string> Id;
    // The fields from here on are named by locale code. Each is nullable, so a missing translation
    // differs from an empty one; regional variants such as es_ES and es_MX are independent.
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
    // The Indonesian text, under key 14; not to be confused with Id, the row's localization key,
    // under key 0.
    rt::Nullable<std::string> id_ID;
    FOX_RECORD(LocalizationDef, FOX_KEY(0, Id), FOX_KEY(1, en_US), FOX_KEY(2, ru_RU), FOX_KEY(3, fr_FR),
               FOX_KEY(4, it_IT), FOX_KEY(5, de_DE), FOX_KEY(6, es_ES), FOX_KEY(7, es_MX), FOX_KEY(8, ja_JP),
               FOX_KEY(9, ko_KR), FOX_KEY(10, pt_PT), FOX_KEY(11, pt_BR), FOX_KEY(12, zh_CN),
               FOX_KEY(13, zh_TW), FOX_KEY(14, id_ID))
};

}  // namespace fox::shared
