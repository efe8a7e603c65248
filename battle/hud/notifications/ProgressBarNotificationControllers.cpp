/*
 * Drives two progress bars on the notification panel, one for a control point's capture and one
 * for immortality after spawning. StartShowing reveals the layer's views and starts the derived
 * class's ShowProgress routine, which writes a value into the bar once per frame until its own end
 * condition calls EndShowing. A caller ends a bar from outside with StopShowing or Hide. The
 * running_ flag connects these paths, so a routine that has ended by itself is not stopped again.
 * Captions and colours come from settings resources, with default-built settings when loading
 * fails.
 */
#include "battle/hud/notifications/ProgressBarNotificationControllers.h"

#include <cmath>
#include <limits>

#include "engine/time/Time.h"
#include "match-network/protocol/controlpoints/AttackedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"

namespace fox::battle::hud {

namespace {
// A missing or non-string entry leaves the colour as it was, so partial JSON overrides only the
// keys it names.
void ReadPaletteKey(const nlohmann::json& data, const char* name, ui::PalleteColor& colour) {
    if (data.contains(name) && data.at(name).is_string())
        colour = ui::PalleteColor(data.at(name).get<std::string>());
}
void ReadKeyText(const nlohmann::json& data, const char* name, std::string& value) {
    if (data.contains(name) && data.at(name).is_string()) value = data.at(name).get<std::string>();
}

// Null when there is no loader, nothing was loaded or the resource is of another type; the
// controllers' constructors then build default settings.
template <class TSettings>
TSettings* LoadNotificationSettings(const ProgressBarServices& services, const char* path) {
    if (!services.ResourceLoaderService) return nullptr;
    return dynamic_cast<TSettings*>(
        services.ResourceLoaderService->LoadResource(rt::TypeOf<TSettings>(), path));
}
}  // namespace

void ControlPointNotificationSettings::ReadJson(const nlohmann::json& data) {
    ReadKeyText(data, "NotificationNamePathCapture", NotificationNamePathCapture);
    ReadKeyText(data, "NotificationNamePathRelease", NotificationNamePathRelease);
    ReadPaletteKey(data, "AllyBackgroundColor", AllyBackgroundColor);
    ReadPaletteKey(data, "AllyTextColor", AllyTextColor);
    ReadPaletteKey(data, "EnemyColor", EnemyColor);
    ReadPaletteKey(data, "EnemyTextColor", EnemyTextColor);
}

void ImmortalNotificationSettings::ReadJson(const nlohmann::json& data) {
    ReadKeyText(data, "NotificationNamePath", NotificationNamePath);
    ReadPaletteKey(data, "NotificationColor", NotificationColor);
    ReadPaletteKey(data, "TextColor", TextColor);
}

// --- the base ---------------------------------------------------------------------------------------

ProgressBarNotificationController::ProgressBarNotificationController(
    ProgressBarServices services, NotificationViewData viewData, std::shared_ptr<NotificationDataGroup> data)
    : _Services(std::move(services)), ViewData(std::move(viewData)), Data(std::move(data)) {}

// Only the coroutine is stopped here, since the derived part and its Refresh are already gone.
// Left running, the routine would resume on a destroyed object.
ProgressBarNotificationController::~ProgressBarNotificationController() {
    if (running_ && _Services.RoutineRunner) _Services.RoutineRunner->StopCoroutine(routine_);
}

// Without a localization service the key itself becomes the visible text.
std::string ProgressBarNotificationController::Localized(const std::string& key) const {
    return _Services.Localization ? _Services.Localization->Get(key) : key;
}

std::string ProgressBarNotificationController::Text() const {
    return Localized(TextPath());
}

void ProgressBarNotificationController::StartShowing() {
    // The old routine goes first, otherwise two of them would write to the same bar.
    if (running_) StopShowing();
    // Shown before the routine's first step, which may end the bar at once.
    IsActive = true;
    ViewData.SetActive(true);
    // For a control point this caption is provisional: its side is still Empty here, which selects
    // the release caption, and the routine's first UpdatePointState writes the right one.
    ViewData.SetText(Text());
    if (_Services.RoutineRunner) {
        // Set before the start because the first step may run inside StartCoroutine and reach
        // EndShowing, which clears the flag. Set afterwards, it would mark a finished routine as
        // running.
        running_ = true;
        auto handle = _Services.RoutineRunner->StartCoroutine(ShowProgress());
        // A routine that ended during the start leaves nothing to keep, so routine_ stays empty.
        if (running_) routine_ = handle;
    }
}

// Stops the updates but leaves the layer visible and IsActive unchanged; Hide does those two as
// well. With no routine running it still calls Refresh, so repeated calls are harmless.
void ProgressBarNotificationController::StopShowing() {
    if (running_) {
        running_ = false;
        if (_Services.RoutineRunner) _Services.RoutineRunner->StopCoroutine(routine_);
    }
    Refresh();
    routine_ = {};
}

void ProgressBarNotificationController::Hide() {
    IsActive = false;
    StopShowing();
    ViewData.SetActive(false);
}

// Called from inside ShowProgress, which must return straight afterwards; another pass of its loop
// would write to a bar that counts as ended.
void ProgressBarNotificationController::EndShowing() {
    ViewData.SetActive(false);
    // The routine ends by itself right after: only forget it.
    running_ = false;
    // Lets the derived class drop its cached display state, so the next showing applies colours
    // and caption afresh.
    Refresh();
    routine_ = {};
    IsActive = false;
}

// --- control point ----------------------------------------------------------------------------------

ControlPointProgressController::ControlPointProgressController(ProgressBarServices services,
                                                               NotificationViewData viewData,
                                                               std::shared_ptr<NotificationDataGroup> data)
    : ProgressBarNotificationController(std::move(services), std::move(viewData), std::move(data)),
      _Settings(LoadNotificationSettings<ControlPointNotificationSettings>(_Services, SettingsPath)) {
    // The initialiser above reads the base's _Services because the services parameter has already
    // been moved from. Defaults are built only when the load gave nothing.
    if (!_Settings) _DefaultSettings = std::make_shared<ControlPointNotificationSettings>();
}

const ControlPointNotificationSettings& ControlPointProgressController::Settings() const {
    return _Settings ? *_Settings : *_DefaultSettings;
}

// An object of another type, or null, clears NotificationData; the other methods then work with a
// fill of 0 and an empty name.
void ControlPointProgressController::Initialize(const std::shared_ptr<rt::Object>& data) {
    NotificationData = std::dynamic_pointer_cast<modes::ControlPointViewData>(data);
}

// A captured point is Ally or Enemy by team: with ally team 1, CapturedTeamId 1 gives Ally and 2
// gives Enemy. An attacked point is Enemy without comparing teams. Any other descriptor, or none,
// gives Ally. Empty is never returned, which UpdatePointState relies on.
NotificationPointState ControlPointProgressController::GetPointState() const {
    using namespace matchnet::protocol;
    const auto* descriptor = NotificationData ? NotificationData->Descriptor.get() : nullptr;
    if (const auto* captured = dynamic_cast<const CapturedByTeamStateDescriptor*>(descriptor))
        return captured->CapturedTeamId == NotificationData->AllyTeamId ? NotificationPointState::Ally
                                                                        : NotificationPointState::Enemy;
    if (dynamic_cast<const AttackedByTeamStateDescriptor*>(descriptor)) return NotificationPointState::Enemy;
    return NotificationPointState::Ally;
}

// False only when the captured or attacked descriptor names the ally team. Other descriptors, and
// missing data, answer true.
bool ControlPointProgressController::IsNeedShow() const {
    using namespace matchnet::protocol;
    const auto* descriptor = NotificationData ? NotificationData->Descriptor.get() : nullptr;
    if (const auto* captured = dynamic_cast<const CapturedByTeamStateDescriptor*>(descriptor))
        return captured->CapturedTeamId != NotificationData->AllyTeamId;
    if (const auto* attacked = dynamic_cast<const AttackedByTeamStateDescriptor*>(descriptor))
        return attacked->CapturedTeamId != NotificationData->AllyTeamId;
    return true;
}

// The goal that ends the control point's routine; false without data or a descriptor.
bool ControlPointProgressController::AlliesHoldCaptured() const {
    const auto* captured = NotificationData
                               ? dynamic_cast<const matchnet::protocol::CapturedByTeamStateDescriptor*>(
                                     NotificationData->Descriptor.get())
                               : nullptr;
    return captured && captured->CapturedTeamId == NotificationData->AllyTeamId;
}

// Reads the cached side, not the descriptor, so _PointState has to be current. Empty selects the
// release caption, as Enemy does.
std::string ControlPointProgressController::TextPath() const {
    return _PointState == NotificationPointState::Ally ? Settings().NotificationNamePathCapture
                                                       : Settings().NotificationNamePathRelease;
}

std::string ControlPointProgressController::Text() const {
    return Localized(TextPath()) + " " + (NotificationData ? NotificationData->Name : std::string());
}

void ControlPointProgressController::UpdatePointState() {
    const NotificationPointState state = GetPointState();
    // Views are touched only when the side changes. After Refresh the cached side is Empty, which
    // never equals a computed one, so the first call of a showing always applies everything.
    if (state == _PointState) return;
    // Stored before Text() below, which picks its caption from this field.
    _PointState = state;
    const bool ally = state == NotificationPointState::Ally;
    const engine::Color text = (ally ? Settings().AllyTextColor : Settings().EnemyTextColor).ToColor();
    const engine::Color background =
        (ally ? Settings().AllyBackgroundColor : Settings().EnemyColor).ToColor();
    if (ViewData.TextView) ViewData.TextView->SetColor(text);
    // The bar's line takes the text colour; only the background has a colour of its own.
    if (ViewData.ProgressLineImage) ViewData.ProgressLineImage->set_color(text);
    if (ViewData.BackgroundImage) ViewData.BackgroundImage->set_color(background);
    ViewData.SetText(Text());
}

engine::Coroutine ControlPointProgressController::ShowProgress() {
    UpdatePointState();
    // Starts at the current fill, so a bar opened at 0.6 appears there and does not climb from 0.
    float progress = NotificationData ? NotificationData->ControlPointsFillAmount : 0.0f;
    while (true) {
        UpdatePointState();
        const float fill = NotificationData ? NotificationData->ControlPointsFillAmount : 0.0f;
        // A move of more than 0.001 counts as a new target and restarts the smoothing; smaller
        // differences keep the old target.
        if (std::fabs(_TargetFill - fill) > 0.001f) {
            _TargetFill = fill;
            _T = 0.0f;
        }
        // With _SmoothTime 3, a frame of 0.03 s adds 0.01, so _T reaches 1 about three seconds
        // after a jump. From then on progress rests until the next jump.
        _T += engine::Time::deltaTime() / _SmoothTime;
        // The step grows with the time since the last jump: a late fill catches up faster.
        if (_T <= 1.0f) progress = progress + (_TargetFill - progress) * (_T / _SmoothTime);
        ViewData.SetProgress(progress);
        // Checked after the bar is written, so the last value is shown while the layer fades. The
        // ally team's capture or the group's death ends the bar.
        if (AlliesHoldCaptured() || (Data && Data->IsDead())) {
            EndShowing();
            co_return;
        }
        // Suspends until the next frame; without it the loop would never give control back.
        co_await nullptr;
    }
}

// --- immortality ------------------------------------------------------------------------------------

ImmortalProgressController::ImmortalProgressController(ProgressBarServices services,
                                                       NotificationViewData viewData,
                                                       std::shared_ptr<NotificationDataGroup> data)
    : ProgressBarNotificationController(std::move(services), std::move(viewData), std::move(data)),
      _Settings(LoadNotificationSettings<ImmortalNotificationSettings>(_Services, SettingsPath)) {
    if (!_Settings) _DefaultSettings = std::make_shared<ImmortalNotificationSettings>();
}

const ImmortalNotificationSettings& ImmortalProgressController::Settings() const {
    return _Settings ? *_Settings : *_DefaultSettings;
}

void ImmortalProgressController::Initialize(const std::shared_ptr<rt::Object>& data) {
    NotificationData = std::dynamic_pointer_cast<ImmortalityTimeWrapper>(data);
}

// Colours are set once, since they do not depend on a changing state as the control point's do.
// Without data the time counts as 0 and the bar ends on its first step.
engine::Coroutine ImmortalProgressController::ShowProgress() {
    const engine::Color text = Settings().TextColor.ToColor();
    if (ViewData.TextView) ViewData.TextView->SetColor(text);
    if (ViewData.ProgressLineImage) ViewData.ProgressLineImage->set_color(text);
    if (ViewData.BackgroundImage) ViewData.BackgroundImage->set_color(Settings().NotificationColor.ToColor());
    while (true) {
        const float left = NotificationData ? NotificationData->NormalizedTime : 0.0f;
        ViewData.SetProgress(left);
        // Continues only for a value above zero: 0.25 goes on, 0 and negatives end the bar. The
        // negated comparison also ends it on NaN, which a plain "left <= 0" would let run on.
        if (!(static_cast<double>(left) >= std::numeric_limits<double>::denorm_min())) {
            EndShowing();
            co_return;
        }
        co_await nullptr;
    }
}

// --- view data --------------------------------------------------------------------------------------

void NotificationViewData::SetActive(bool active, std::function<void()> onEnd) const {
    // Without a group nothing happens and onEnd is not called.
    if (CanvasGroupView) CanvasGroupView->SetActive(active, kNotificationFade, std::move(onEnd));
}

void NotificationViewData::SetText(std::string text) const {
    if (TextView) TextView->set_Text(std::move(text));
}

void NotificationViewData::SetProgress(float value) const {
    // No smoothing is requested here, so a gradual movement has to be computed by the caller, as
    // the control point's routine does.
    if (ProgressLine) ProgressLine->set_Progress(ui::ProgressLineTimeData{value, 0.0f});
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::ControlPointNotificationSettings)
FOX_TYPE(fox::battle::hud::ImmortalNotificationSettings)
FOX_TYPE(fox::battle::hud::ProgressBarNotificationController)
FOX_TYPE(fox::battle::hud::ControlPointProgressController)
FOX_TYPE(fox::battle::hud::ImmortalProgressController)
