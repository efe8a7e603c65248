#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Text.h"
#include "ui/notifications/PopupBase.h"

namespace fox::menu {

// The plain text pop-up: the request's text.
class TextPopupController final : public ui::GlobalNotification::PopupBase {
    FOX_CLASS(TextPopupController, "GlobalNotification.TextPopup.TextPopupController",
              ui::GlobalNotification::PopupBase)
public:
    engine::Ref<engine::Text> _Text;

    void SetParameters(const ui::GlobalNotification::GlobalNotificationSignal& request) override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        PopupBase::RemapReferences(remap);
        remap(_Text);
    }
};

// The update-the-client pop-up: the version to come and the request's text.
class ClientUpdatePopupController final : public ui::GlobalNotification::PopupBase {
    FOX_CLASS(ClientUpdatePopupController, "GlobalNotification.UpdateClientPopup.ClientUpdatePopupController",
              ui::GlobalNotification::PopupBase)
public:
    engine::Ref<engine::Text> _GameVersion;
    engine::Ref<engine::Text> _UpdateText;

    void SetParameters(const ui::GlobalNotification::GlobalNotificationSignal& request) override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        PopupBase::RemapReferences(remap);
        remap(_GameVersion);
        remap(_UpdateText);
    }

    // The version after this one: an invariant decimal plus 0.01, with its own number of decimals
    // (two at least), whatever the device's culture; none for a text that is no decimal ("1.10.107").
    static std::optional<std::string> NextVersion(std::string_view version);
};

}  // namespace fox::menu
