/*
 * Declares the progress bar controllers of the notification panel with the settings and services
 * they use. The base class owns the routine's life cycle, while a derived class supplies the data
 * type, the caption and the per-frame ShowProgress. A caller hands over data through Initialize,
 * may ask IsNeedShow, and then calls StartShowing; the bar ends by itself or through Hide.
 * IsActive tells whether it is currently being shown.
 */
#pragma once

#include <memory>
#include <string>

#include "battle/common/modes/ControlPointModel.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/hud/notifications/NotificationViews.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/localization/ILocalization.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/resources/ScriptableObject.h"
#include "runtime/Json.h"
#include "runtime/Object.h"
#include "ui/palette/PalleteColor.h"

namespace fox::battle::hud {

// The captions and colours of the control point's bar; the colours are palette keys.
class ControlPointNotificationSettings final : public engine::ScriptableObject {
    FOX_CLASS(ControlPointNotificationSettings, "ControlPointNotificationSettings", engine::ScriptableObject)
public:
    // Both captions start with the same key, so capture and release read alike until the JSON sets
    // them apart.
    std::string NotificationNamePathCapture = "Immortality";
    std::string NotificationNamePathRelease = "Immortality";
    ui::PalleteColor AllyBackgroundColor;
    ui::PalleteColor AllyTextColor;
    ui::PalleteColor EnemyColor;
    ui::PalleteColor EnemyTextColor;
    void ReadJson(const nlohmann::json& data) override;
};

// The caption and colours of the immortality bar.
class ImmortalNotificationSettings final : public engine::ScriptableObject {
    FOX_CLASS(ImmortalNotificationSettings, "ImmortalNotificationSettings", engine::ScriptableObject)
public:
    std::string NotificationNamePath = "Immortality";
    ui::PalleteColor NotificationColor;
    ui::PalleteColor TextColor;
    void ReadJson(const nlohmann::json& data) override;
};

// Each service may be null. Without the loader default settings apply, without localization keys
// are shown as they are, and without the runner the layer appears but its bar is never updated.
struct ProgressBarServices {
    std::shared_ptr<core::IResourceLoaderService> ResourceLoaderService;
    std::shared_ptr<core::ILocalization> Localization;
    std::shared_ptr<core::ICoroutineExecutor> RoutineRunner;
};

// A bar on the panel's progress layer that follows one value once per frame while it shows, and
// hides itself when its goal is reached.
class ProgressBarNotificationController : public rt::Object {
    FOX_CLASS(ProgressBarNotificationController, "GamePlay.Notification.ProgressBarNotificationController",
              rt::Object)
public:
    ~ProgressBarNotificationController() override;
    // A running routine works on this very object, and a copy would carry its handle and stop it
    // when destroyed.
    ProgressBarNotificationController(const ProgressBarNotificationController&) = delete;
    ProgressBarNotificationController& operator=(const ProgressBarNotificationController&) = delete;

    // Belongs before StartShowing: the routine reads the data from its first step, and an
    // immortality bar without data ends at once.
    virtual void Initialize(const std::shared_ptr<rt::Object>& data) = 0;
    // StartShowing does not consult this; the caller has to.
    virtual bool IsNeedShow() const = 0;
    // The type Initialize accepts; an object of another type is dropped there.
    virtual const rt::Type& GetDataType() const = 0;
    // The localization key of the caption, not the text itself.
    virtual std::string TextPath() const = 0;
    virtual std::string Text() const;
    // Called whenever a showing stops or ends, as the place to forget cached display state.
    virtual void Refresh() {}

    void StartShowing();
    void StopShowing();
    void Hide();
    // Stops the routine without hiding the layer, unlike Hide.
    void Dispose() { StopShowing(); }

    // Set by StartShowing and cleared by Hide and EndShowing. StopShowing alone leaves it as it
    // is.
    bool IsActive = false;

protected:
    ProgressBarNotificationController(ProgressBarServices services, NotificationViewData viewData,
                                      std::shared_ptr<NotificationDataGroup> data);
    // The per-frame routine.
    virtual engine::Coroutine ShowProgress() = 0;
    // The routine's own end: the layer hides and the bar is inactive.
    void EndShowing();
    std::string Localized(const std::string& key) const;

    // Initialised before any derived member, which lets derived constructors load their settings
    // through it.
    ProgressBarServices _Services;
    NotificationViewData ViewData;
    std::shared_ptr<NotificationDataGroup> Data;

private:
    // Meaningful only while running_ is true.
    engine::CoroutineHandle routine_;
    // True from just before the routine starts until it is stopped or ends by itself.
    bool running_ = false;
};

// Which side a point's bar shows for.
enum class NotificationPointState { Empty = 0, Ally = 1, Enemy = 2 };

// The capture progress of the point the local player stands in.
class ControlPointProgressController final : public ProgressBarNotificationController {
    FOX_CLASS(ControlPointProgressController, "GamePlay.Notification.ControlPointProgressController",
              ProgressBarNotificationController)
public:
    static constexpr const char* SettingsPath =
        "Settings/BattleNotification/ControlPointNotificationSettings";

    ControlPointProgressController(ProgressBarServices services, NotificationViewData viewData,
                                   std::shared_ptr<NotificationDataGroup> data);

    void Initialize(const std::shared_ptr<rt::Object>& data) override;
    bool IsNeedShow() const override;
    const rt::Type& GetDataType() const override { return rt::TypeOf<modes::ControlPointViewData>(); }
    std::string TextPath() const override;
    std::string Text() const override;
    // Empty makes the next UpdatePointState reapply colours and caption even if the side is the
    // same as before.
    void Refresh() override { _PointState = NotificationPointState::Empty; }

    NotificationPointState GetPointState() const;
    float TargetFill() const { return _TargetFill; }
    float SmoothingT() const { return _T; }

    std::shared_ptr<modes::ControlPointViewData> NotificationData;

private:
    engine::Coroutine ShowProgress() override;
    void UpdatePointState();
    bool AlliesHoldCaptured() const;

    // The fill the bar is moving towards; it changes only when the data moves by more than 0.001.
    float _TargetFill = 0.0f;
    // Time since the last jump in units of _SmoothTime: 1.5 s of 3 gives 0.5. It may grow past 1,
    // where movement stops.
    float _T = 0.0f;
    float _SmoothTime = 3.0f;
    // The loaded resource; _DefaultSettings is filled only if this was null at construction, and
    // Settings() picks between them.
    engine::Ref<ControlPointNotificationSettings> _Settings;
    std::shared_ptr<ControlPointNotificationSettings> _DefaultSettings;
    // The side last applied to the views; Empty means none has been applied in this showing.
    NotificationPointState _PointState = NotificationPointState::Empty;
    const ControlPointNotificationSettings& Settings() const;
};

// The local player's remaining immortality after spawning.
class ImmortalProgressController final : public ProgressBarNotificationController {
    FOX_CLASS(ImmortalProgressController, "GamePlay.Notification.ImmortalProgressController",
              ProgressBarNotificationController)
public:
    static constexpr const char* SettingsPath = "Settings/BattleNotification/ImmortalNotificationSettings";

    ImmortalProgressController(ProgressBarServices services, NotificationViewData viewData,
                               std::shared_ptr<NotificationDataGroup> data);

    void Initialize(const std::shared_ptr<rt::Object>& data) override;
    // No condition is needed up front, because the routine hides the bar on its first step if no
    // time is left.
    bool IsNeedShow() const override { return true; }
    const rt::Type& GetDataType() const override { return rt::TypeOf<ImmortalityTimeWrapper>(); }
    std::string TextPath() const override { return Settings().NotificationNamePath; }

    std::shared_ptr<ImmortalityTimeWrapper> NotificationData;

private:
    engine::Coroutine ShowProgress() override;
    const ImmortalNotificationSettings& Settings() const;

    engine::Ref<ImmortalNotificationSettings> _Settings;
    std::shared_ptr<ImmortalNotificationSettings> _DefaultSettings;
};

}  // namespace fox::battle::hud
