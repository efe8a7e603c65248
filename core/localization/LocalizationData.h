#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/localization/ILocalization.h"
#include "core/localization/LocalizationDefs.h"
#include "runtime/Nullable.h"
#include "runtime/OrderedMap.h"

namespace fox::core {

// The localization table, built once from the container's localization rows, and the current
// locale, kept in the stored setting "CurrentLocale".
class LocalizationData : public rt::Object, public ILocalization {
    FOX_CLASS(LocalizationData, "CorvidLib.Localization.LocalizationData", rt::Object, ILocalization)
    FOX_DEPENDENCIES(LocalizationData, FOX_DEPENDENCY(_defs))
public:
    static constexpr std::string_view DefaultLanguage = "en_US";
    static constexpr std::string_view CurrentLocaleKey = "CurrentLocale";
    static constexpr std::string_view NotSetLocale = "IsNotSet";

    // Injects itself from the global container, builds the table and chooses the locale.
    LocalizationData();
    ~LocalizationData() override = default;

    rt::Event<> OnChangeLocale;

    rt::Subscription AddOnChangeLocale(std::function<void()> handler) override;
    bool RemoveOnChangeLocale(rt::Subscription subscription) override;
    rt::ScopedSubscription SubscribeOnChangeLocale(std::function<void()> handler) override {
        return OnChangeLocale.Subscribe(std::move(handler));
    }
    const std::string& CurrentLocale() const override { return _currentLocale; }
    void SetCurrentLocale(const std::string& value) override;
    engine::SystemLanguage CurrentLanguage() const override;
    const std::vector<std::string>& Languages() override;
    std::string Get(std::string_view key) override;
    using ILocalization::Format;
    std::string Format(std::string_view key, std::span<const rt::FormatArg> args) override;

    // True for the locales written in Asian scripts (ja_JP, zh_TW, zh_CN, ko_KR).
    bool IsAsian() const { return isAsian_; }
    std::vector<std::string> Keys() const;

protected:
    struct DeferInitialization {};
    // For subclasses, which run Initialize themselves once their own part is built.
    explicit LocalizationData(DeferInitialization);
    void Initialize();

    virtual void ResolveDependencies();
    virtual void ProcessDefinitions();
    virtual std::string ChooseCurrentLocale();

private:
    // Locale code to text; a locale without text is absent.
    using Texts = rt::OrderedMap<std::string, rt::Nullable<std::string>>;

    std::shared_ptr<LocalizationDefs> _defs;
    rt::OrderedMap<std::string, Texts> _data;
    std::string _currentLocale;
    bool isAsian_ = false;
    std::optional<std::vector<std::string>> _Languages;
};

}  // namespace fox::core
