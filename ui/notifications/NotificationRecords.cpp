// The notification system's records: pool keys, case contents, the designer settings, pop-up bases.

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "runtime/Hashes.h"
#include "ui/notifications/GlobalNotificationSettings.h"
#include "ui/notifications/ItemsPoolData.h"
#include "ui/notifications/PoolKey.h"
#include "ui/notifications/PopupBase.h"

namespace fox::ui::GlobalNotification {

// A key without a number leaves the place after "Key " blank.
std::string PoolKey::ToString() const {
    return "Key " + (Key ? std::to_string(*Key) : std::string()) +
           " isPoolable: " + (IsPoolable() ? "True" : "False");
}

// Equal texts give equal keys. The checksum is unsigned, so values from 0x80000000 up turn into
// negative keys: 0xFFFFFFFF becomes -1.
PoolKey PoolKey::FromText(std::string_view text) {
    return PoolKey{static_cast<std::int32_t>(rt::Crc32Utf16Le(text))};
}

// Two entries, a with 1 to 3 and b with 2 to 2, give "[a: 1-3, b: 2-2]"; an empty map gives "[]".
std::string ItemsPoolData::TargetItemNamesText() const {
    std::string text = "[";
    bool first = true;
    for (const auto& [id, count] : TargetItemNames) {
        if (!first) text += ", ";
        first = false;
        text += id + ": " + std::to_string(count.Min) + "-" + std::to_string(count.Max);
    }
    return text + "]";
}

void PopupBase::OnValidate() {
    _LayoutElement = engine::Ref<engine::LayoutElement>(GetComponent<engine::LayoutElement>());
    _CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

// Hides without deactivating the object: it turns transparent, leaves the layout and takes no
// input. If either component is missing nothing changes, so the pop-up is not left half hidden.
void PopupBase::SetShown(bool shown) {
    engine::LayoutElement* layout = _LayoutElement.get();
    engine::CanvasGroup* group = _CanvasGroup.get();
    if (!layout || !group) return;
    layout->set_ignoreLayout(!shown);
    group->set_alpha(shown ? 1.0f : 0.0f);
    group->set_interactable(shown);
    group->set_blocksRaycasts(shown);
}

// Runs at most once per pop-up; a call made before the container exists does not count and can be
// repeated.
void PopupBase::InjectFromGlobalContainer() {
    if (injected_ || !core::ContainerHolder::Exists()) return;
    injected_ = true;
    const std::shared_ptr<core::Container> container = core::ContainerHolder::Container();
    if (!container) return;
    // The flag belongs to the shared container, so its earlier value is put back after BuildUp
    // instead of assuming false.
    const bool ignored = container->IgnoreResolveErrors;
    container->IgnoreResolveErrors = true;
    container->BuildUp(GetType(), *this);
    container->IgnoreResolveErrors = ignored;
}

}  // namespace fox::ui::GlobalNotification

namespace fox::ui {

// Builds the lookup once; later calls leave a filled map alone. The first wrapper of an id wins:
// ids 3, 5, 3 give two entries, with 3 holding a copy of the first one's content.
void GlobalNotificationSettings::Init() {
    if (!_NotificationsMap.empty()) return;
    for (const GlobalNotificationWrapper& wrapper : NotificationsSettings) {
        if (_NotificationsMap.contains(wrapper.Id)) {
            core::ConsoleLog::LogError("GlobalNotificationSettings: a second wrapper of id " +
                                       std::to_string(static_cast<int>(wrapper.Id)) + " (" + wrapper._Name +
                                       ") is left out");
            continue;
        }
        _NotificationsMap.emplace(wrapper.Id, std::make_shared<GlobalNotificationContent>(wrapper.Content));
    }
}

}  // namespace fox::ui
