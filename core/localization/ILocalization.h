#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "runtime/Event.h"
#include "runtime/Format.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {

// User-visible texts by key in the current locale.
class ILocalization {
    FOX_INTERFACE(ILocalization, "CorvidLib.Localization.ILocalization")
public:
    // OnChangeLocale: raised after the current locale changed.
    virtual rt::Subscription AddOnChangeLocale(std::function<void()> handler) = 0;
    virtual bool RemoveOnChangeLocale(rt::Subscription subscription) = 0;
    virtual rt::ScopedSubscription SubscribeOnChangeLocale(std::function<void()> handler) = 0;
    // A locale code such as "en_US".
    virtual const std::string& CurrentLocale() const = 0;
    virtual void SetCurrentLocale(const std::string& value) = 0;
    virtual engine::SystemLanguage CurrentLanguage() const = 0;
    // The table's locale codes.
    virtual const std::vector<std::string>& Languages() = 0;
    // The key's text, or the key itself when the table has none for the current locale.
    virtual std::string Get(std::string_view key) = 0;
    // The key's text with {0}, {1}... filled; the key unformatted when it has no text. A text
    // that is no valid composite format throws rt::FormatException.
    virtual std::string Format(std::string_view key, std::span<const rt::FormatArg> args) = 0;

    template <class... Args>
    requires(sizeof...(Args) > 0) std::string Format(std::string_view key, const Args&... args) {
        const std::array<rt::FormatArg, sizeof...(Args)> list{rt::FormatArg(args)...};
        return Format(key, std::span<const rt::FormatArg>(list));
    }
};

}  // namespace fox::core
