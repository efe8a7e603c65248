/*
 * Keeps one current hint and lets an endless routine, started in OnEnable, bring it onto the child
 * widget. ShowHint only records what to show; the routine finds it on a later frame and does the
 * waiting. CloseHint clears the record and raises _SkipDialog, which the routine checks after its
 * waits.
 */
#include "menu/tutorial/TextHintManager.h"

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/Transform.h"

namespace fox::menu::tutorial {

// Runs once, from whichever entry point comes first. The flag goes up before the lookups, so what
// they do not find then is not looked for again.
void TextHintManager::Initialize() {
    if (_Initialized) return;
    _Initialized = true;
    if (core::ContainerHolder::Exists()) core::ContainerHolder::Container()->BuildUp(*this);
    _TextHintWidget = engine::Ref<TextHintWidget>(GetComponentInChildren<TextHintWidget>(true));
}

void TextHintManager::OnEnable() {
    StartCoroutine(UpdateHintTask());
}

void TextHintManager::ShowHint(const std::string& hintName, std::optional<ButtonSetup> buttonSetup,
                               std::optional<engine::Vector3> position, std::function<void()> onShow) {
    Initialize();
    auto* config = _ResourceLoaderService ? _ResourceLoaderService->LoadResource<TextHintConfig>(
                                                std::string(TextHintConfig::ResourceFolder) + hintName)
                                          : nullptr;
    // An unknown name or an absent loader leaves the earlier hint and its button as they were.
    if (!config) {
        core::ConsoleLog::LogError("There is no text hint " + hintName);
        return;
    }
    // Replaces the recorded hint without hiding the widget: a hint already on show stays until the
    // widget hides, and the new one follows.
    _CurrentHint = config->HintData;
    _ButtonSetup = std::move(buttonSetup);
    _OverridedHintPos = position;
    _OnShow = std::move(onShow);
}

void TextHintManager::ShowHintWithDelay(const std::string& hintName, float delay,
                                        std::optional<ButtonSetup> buttonSetup,
                                        std::optional<engine::Vector3> position) {
    // One delayed hint can be pending; a second call replaces the first.
    CancelDelayHint();
    _DelayHintShow = StartCoroutine(DelayedShow(hintName, delay, std::move(buttonSetup), position));
}

// Name and set-up are taken by value because the routine outlives the call that started it.
engine::Coroutine TextHintManager::DelayedShow(std::string hintName, float delay,
                                               std::optional<ButtonSetup> buttonSetup,
                                               std::optional<engine::Vector3> position) {
    co_await engine::WaitForSeconds(delay);
    // Dropped before the hint is shown, so that a later CancelDelayHint does not try to stop a
    // routine that is past its wait.
    _DelayHintShow.reset();
    ShowHint(hintName, std::move(buttonSetup), position);
}

void TextHintManager::CancelDelayHint() {
    if (_DelayHintShow) StopCoroutine(*_DelayHintShow);
    _DelayHintShow.reset();
}

void TextHintManager::CloseHint() {
    Initialize();
    // Raised only with a hint current: the loop lowers the flag only after a pass, so one raised
    // while idle would cut short the first pass of the next hint.
    if (_CurrentHint) _SkipDialog = true;
    if (auto* widget = _TextHintWidget.get()) widget->HideStatement();
    _CurrentHint.reset();
    _ButtonSetup.reset();
}

engine::Transform* TextHintManager::HintButtonTransform() {
    Initialize();
    TextHintWidget* widget = _TextHintWidget.get();
    return widget && widget->Button ? widget->Button->transform() : nullptr;
}

engine::Coroutine TextHintManager::UpdateHintTask() {
    for (;;) {
        Initialize();
        if (!_CurrentHint || !_TextHintWidget) {
            co_await nullptr;
            continue;
        }
        co_await ProcessCurrentHintTask();
        _SkipDialog = false;
        // A frame goes by between passes, so a pass that returns early cannot spin within one
        // frame.
        co_await nullptr;
    }
}

// Looked at after every wait: a hint closed meanwhile is dropped before anything of it shows.
engine::Coroutine TextHintManager::ProcessCurrentHintTask() {
    // Gone widget: the hint ends as if hidden.
    const auto hidden = [this] {
        TextHintWidget* widget = _TextHintWidget.get();
        return !widget || widget->Hidden();
    };
    co_await engine::WaitUntil(hidden);
    if (_SkipDialog || !_CurrentHint) co_return;
    if (CustomOpenCondition) {
        // The condition is tested for presence on each poll, as it may be cleared during the wait
        // and calling an empty std::function throws.
        co_await engine::WaitUntil([this] { return !CustomOpenCondition || CustomOpenCondition(); });
        if (_SkipDialog || !_CurrentHint) co_return;
    }
    co_await engine::WaitForSeconds(ShowDelay);
    if (_SkipDialog || !_CurrentHint) co_return;
    TextHintWidget* widget = _TextHintWidget.get();
    if (!widget) co_return;
    widget->ShowHint(*_CurrentHint, _ButtonSetup, _OverridedHintPos);
    co_await nullptr;
    // A hint closed in the frame after it was shown does not reach _OnShow. Otherwise _OnShow is
    // called on each showing, repeats included.
    if (_SkipDialog) co_return;
    if (_OnShow) _OnShow();
    co_await engine::WaitUntil(hidden);
}

}  // namespace fox::menu::tutorial

FOX_TYPE(fox::menu::tutorial::TextHintManager)
