/*
 * Maps the device's system language to a locale name through a table filled at construction,
 * falling back to DefaultLanguage for a language the table lacks.
 */
#include "core/localization/LocalizationService.h"

#include "core/di/ContainerHolder.h"

namespace fox::core {

using engine::SystemLanguage;

// The base is built with its initialization deferred: while its constructor runs, the map does not
// exist and virtual calls do not reach this class's overrides, so Initialize has to wait for the
// body.
LocalizationService::LocalizationService()
    : LocalizationData(DeferInitialization{}),
      _LanguagesNamesMap{
          {SystemLanguage::Russian, "ru_RU"},
          {SystemLanguage::English, "en_US"},
          {SystemLanguage::French, "fr_FR"},
          {SystemLanguage::German, "de_DE"},
          {SystemLanguage::Italian, "it_IT"},
          {SystemLanguage::Japanese, "ja_JP"},
          {SystemLanguage::Korean, "ko_KR"},
          {SystemLanguage::Portuguese, "pt_BR"},
          {SystemLanguage::Spanish, "es_ES"},
          {SystemLanguage::Chinese, "zh_TW"},
          {SystemLanguage::ChineseSimplified, "zh_CN"},
          {SystemLanguage::ChineseTraditional, "zh_TW"},
      } {
    Initialize();
}

void LocalizationService::ResolveDependencies() {
    ContainerHolder::Container()->BuildUp<LocalizationService>(*this);
    LocalizationData::ResolveDependencies();
}

std::string LocalizationService::ChooseCurrentLocale() {
    // Chinese and ChineseTraditional both give zh_TW; ChineseSimplified alone gives zh_CN.
    auto it = _LanguagesNamesMap.find(engine::Application::Current().systemLanguage());
    return it != _LanguagesNamesMap.end() ? it->second : std::string(DefaultLanguage);
}

}  // namespace fox::core

FOX_TYPE(fox::core::LocalizationService)
