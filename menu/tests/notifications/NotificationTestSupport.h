/*
 * Lets the notification tests register a core::ILocalization that needs no language tables and
 * answers from the key alone.
 */
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/ILocalization.h"
#include "runtime/Format.h"
#include "runtime/Object.h"

namespace fox::menu::testing {

// Texts are their keys with a mark, so a test sees what was localized.
class MarkedLocalization final : public rt::Object, public core::ILocalization {
    FOX_INLINE_CLASS(MarkedLocalization, "Tests.Menu.MarkedLocalization", rt::Object, core::ILocalization)
public:
    // The callbacks are dropped and the subscriptions handed back are empty, so SetCurrentLocale
    // changes the stored name but notifies nobody.
    rt::Subscription AddOnChangeLocale(std::function<void()>) override { return {}; }
    bool RemoveOnChangeLocale(rt::Subscription) override { return false; }
    rt::ScopedSubscription SubscribeOnChangeLocale(std::function<void()>) override { return {}; }
    const std::string& CurrentLocale() const override { return locale_; }
    void SetCurrentLocale(const std::string& value) override { locale_ = value; }
    engine::SystemLanguage CurrentLanguage() const override { return engine::SystemLanguage::English; }
    const std::vector<std::string>& Languages() override { return languages_; }
    std::string Get(std::string_view key) override { return "t:" + std::string(key); }
    // Only the first argument is shown: key "A" with 7 and 8 gives "t:A 7", and without arguments
    // just "t:A". A test that needs a later argument can't see it here.
    std::string Format(std::string_view key, std::span<const rt::FormatArg> args) override {
        return Get(key) + (args.empty() ? "" : " " + rt::FormatValue(args.front()));
    }

private:
    std::string locale_ = "en_US";
    std::vector<std::string> languages_{"en_US"};
};

}  // namespace fox::menu::testing
