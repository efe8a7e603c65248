#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/modules/CurrencyType.h"
#include "ui/buttons/ButtonSmallViews.h"

namespace fox::ui::GlobalNotification {

// The kind of signal source a notification puts on a button: none, or a component class that adds
// itself (the battle's cancel-leave source lies above this folder, so the kind carries its own adder).
struct ButtonSourceKind {
    const rt::Type* Type = nullptr;
    void (*Add)(engine::GameObject&) = nullptr;

    template <class TSource>
    static ButtonSourceKind Of() {
        return {&rt::TypeOf<TSource>(), [](engine::GameObject& object) { object.AddComponent<TSource>(); }};
    }
    explicit operator bool() const { return Add != nullptr; }
};

// One button of a notification. The last four fields draw a price on it.
class NotificationButton final : public rt::Object {
    FOX_CLASS(NotificationButton, "GlobalNotification.NotificationButton", rt::Object)
public:
    ButtonSourceKind Type;
    rt::Nullable<std::string> Text;
    ui::ButtonColorType ButtonColorType = ui::ButtonColorType::Default;
    ui::ButtonColorType ButtonIcoColorType = ui::ButtonColorType::Default;
    ui::ButtonType ButtonType = ui::ButtonType::Accept;
    std::function<void()> OnClickAction = [] {};
    shared::CurrencyType CurrencyType{};
    std::int32_t CurrencyAmount = 0;
    bool IsNotEnoughCurrency = false;
    rt::Nullable<std::string> CurrencyIconPath;
};

}  // namespace fox::ui::GlobalNotification
