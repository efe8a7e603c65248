#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "runtime/Object.h"

namespace fox::battle::consumables {

// The least of a consumable's battle button that a strategy needs: a press and a release handler.
class ConsumableButtonView final : public rt::Object {
    FOX_CLASS(ConsumableButtonView, "GamePlay.Consumables.ConsumableButtonView", rt::Object)
public:
    std::function<void()> OnPress;
    std::function<void()> OnRelease;

    void Press() {
        if (auto handler = OnPress) handler();
    }
    void Release() {
        if (auto handler = OnRelease) handler();
    }
    // Drops the handlers, so that a new strategy starts clean.
    void Dispose() {
        OnPress = nullptr;
        OnRelease = nullptr;
    }
};

// The views of one consumable widget that a strategy sets up.
class ConsumableWidgetViews final : public rt::Object {
    FOX_CLASS(ConsumableWidgetViews, "GamePlay.Consumables.ConsumableWidgetViews", rt::Object)
public:
    std::shared_ptr<ConsumableButtonView> ButtonView = std::make_shared<ConsumableButtonView>();
};

}  // namespace fox::battle::consumables
