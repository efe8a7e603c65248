#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/events/GlobalNotificationId.h"
#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "shared-logic/modules/CurrencyType.h"
#include "ui/buttons/ButtonSmallViews.h"
#include "ui/notifications/GlobalNotificationSignal.h"
#include "ui/palette/PalleteColor.h"

namespace fox::core::tuning {

// A palette colour in an asset: its key, as a text or as {"Key": text}.
template <>
struct Value<ui::PalleteColor> {
    static bool Read(const nlohmann::json& j, ui::PalleteColor& f, const std::string&) {
        const nlohmann::json* key = &j;
        if (j.is_object()) {
            const auto found = j.find("Key");
            if (found == j.end()) return false;
            key = &*found;
        }
        if (!key->is_string()) return false;
        f = ui::PalleteColor(key->get<std::string>());
        return true;
    }
    static nlohmann::ordered_json Dump(const ui::PalleteColor& f) { return f.Key; }
};

}  // namespace fox::core::tuning

namespace fox::ui {

enum class GlobalNotificationType : std::int32_t { Normal = 0, Notificator = 1, Important = 2 };

// One designed button of a notification.
struct NotificationButtonContent {
    std::string ButtonTextKey;
    ui::ButtonColorType ButtonColorType = ui::ButtonColorType::Default;
    ui::ButtonColorType ButtonIcoColorType = ui::ButtonColorType::Default;
    ui::ButtonType ButtonType = ui::ButtonType::Accept;
    shared::CurrencyType CurrencyType{};
    std::int32_t CurrencyAmount = 0;
    bool IsNotEnoughCurrency = false;
    std::string CurrencyIconPath;
    FOX_TUNING(NotificationButtonContent, FOX_TUNING_FIELD(ButtonTextKey), FOX_TUNING_FIELD(ButtonColorType),
               FOX_TUNING_FIELD(ButtonIcoColorType), FOX_TUNING_FIELD(ButtonType),
               FOX_TUNING_FIELD(CurrencyType), FOX_TUNING_FIELD(CurrencyAmount),
               FOX_TUNING_FIELD(IsNotEnoughCurrency), FOX_TUNING_FIELD(CurrencyIconPath))
};

// The designed texts, look and buttons of one kind of notification.
class GlobalNotificationContent {
public:
    ui::GlobalNotificationType NotificationType = ui::GlobalNotificationType::Normal;
    std::string NotificationTextKey;
    std::string NotificationHeaderKey;
    std::string NotificationSubHeaderKey;
    GlobalNotification::NotificationStyle NotificationStyle = GlobalNotification::NotificationStyle::Message;
    std::vector<NotificationButtonContent> ButtonContents;
    // The client does not read it.
    bool Arrows = false;
    FOX_TUNING(GlobalNotificationContent, FOX_TUNING_FIELD(NotificationType),
               FOX_TUNING_FIELD(NotificationTextKey), FOX_TUNING_FIELD(NotificationHeaderKey),
               FOX_TUNING_FIELD(NotificationSubHeaderKey), FOX_TUNING_FIELD(NotificationStyle),
               FOX_TUNING_FIELD(ButtonContents), FOX_TUNING_FIELD(Arrows))
};

struct GlobalNotificationWrapper {
    // An editor label: the name of the id.
    std::string _Name;
    backend::GlobalNotificationId Id{};
    GlobalNotificationContent Content;
    FOX_TUNING(GlobalNotificationWrapper, FOX_TUNING_FIELD(_Name), FOX_TUNING_FIELD(Id),
               FOX_TUNING_FIELD(Content))
};

// The designed notifications by id, the background colours by style and the notificators' pace. Read
// only after Init, but for the case preview's price, which the case's visit writes into its first button.
class GlobalNotificationSettings final : public core::Settings {
    FOX_CLASS(GlobalNotificationSettings, "Gameplay.Features.Settings.GlobalNotificationSettings",
              core::Settings)
public:
    PalleteColor MessageColor;
    PalleteColor ErrorColor;
    PalleteColor CommonColor;
    PalleteColor UsualColor;
    // Seconds between the starts of two notificators.
    float NotificatorSplitTime = 0.5f;
    std::vector<GlobalNotificationWrapper> NotificationsSettings;
    FOX_TUNING_ASSET(GlobalNotificationSettings, FOX_TUNING_FIELD(MessageColor), FOX_TUNING_FIELD(ErrorColor),
                     FOX_TUNING_FIELD(CommonColor), FOX_TUNING_FIELD(UsualColor),
                     FOX_TUNING_FIELD(NotificatorSplitTime), FOX_TUNING_FIELD(NotificationsSettings))

    // Fills the map from the list in its order. A second wrapper of an id is logged and left out (each id
    // may appear once); a second Init keeps the first fill.
    void Init();
    const std::map<backend::GlobalNotificationId, std::shared_ptr<GlobalNotificationContent>>&
    NotificationsMap() const {
        return _NotificationsMap;
    }

private:
    std::map<backend::GlobalNotificationId, std::shared_ptr<GlobalNotificationContent>> _NotificationsMap;
};

}  // namespace fox::ui
