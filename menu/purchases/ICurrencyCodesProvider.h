#pragma once

#include <string>

#include "runtime/Object.h"

namespace fox::menu::purchases {

// Which currency code a price is shown in.
class ICurrencyCodesProvider {
    FOX_INTERFACE(ICurrencyCodesProvider, "Nimbus.Iap.ICurrencyCodesProvider")
public:
    virtual std::string GetCurrencyCode(const std::string& isoCurrencyCode) const = 0;
};

// Shows the store's own code.
class CurrencyCodesProviderStub final : public rt::Object, public ICurrencyCodesProvider {
    FOX_CLASS(CurrencyCodesProviderStub, "Nimbus.Iap.CurrencyCodesProviderStub", rt::Object,
              ICurrencyCodesProvider)
public:
    std::string GetCurrencyCode(const std::string& isoCurrencyCode) const override { return isoCurrencyCode; }
};

}  // namespace fox::menu::purchases
