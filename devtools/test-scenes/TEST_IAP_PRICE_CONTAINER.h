#pragma once

#include "core/ui/View.h"

namespace fox::devtools {

// Logs the text form of a few store prices in dollars when enabled, one line each: " 1.00 USD" up to
// "10 000.00 USD".
class TEST_IAP_PRICE_CONTAINER final : public core::View {
    FOX_CLASS(TEST_IAP_PRICE_CONTAINER, "GamePlay.Test.TEST_IAP_PRICE_CONTAINER", core::View)
public:
    void OnEnable() override;
};

}  // namespace fox::devtools
