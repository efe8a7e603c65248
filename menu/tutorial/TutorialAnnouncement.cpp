/*
 * Fades a line of text in, holds it and fades it out in a single coroutine. Show stops the routine
 * before starting another, and _Showing, left raised by the stopped one, tells the new one to
 * clear the old text first.
 */
#include "menu/tutorial/TutorialAnnouncement.h"

#include <algorithm>
#include <limits>

#include "engine/time/Time.h"

namespace fox::menu::tutorial {

void TutorialAnnouncement::Awake() {
    SetAlpha(0);
}

void TutorialAnnouncement::Show(const std::string& text, float duration) {
    if (_Routine) StopCoroutine(*_Routine);
    _Routine = StartCoroutine(Open(text, duration));
}

float TutorialAnnouncement::Alpha() const {
    return _Text ? _Text->color().a : 0.0f;
}

void TutorialAnnouncement::SetAlpha(float alpha) {
    if (!_Text) return;
    // Clamped as the label system clamps: a fade's last frame may pass beyond its end.
    engine::Color c = _Text->color();
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    _Text->set_color(c);
}

engine::Coroutine TutorialAnnouncement::Open(std::string text, float duration) {
    // A zero or negative fade time becomes a tiny positive one, which keeps the divisions below
    // finite.
    const float fade = _FadeTime > std::numeric_limits<float>::denorm_min() ? _FadeTime : 0.0001f;
    const float quick = fade * 0.5f;
    float t = 0;
    if (_Showing) {
        // Starts the quick fade at the point matching the present alpha. With a fade of 0.5, quick
        // is 0.25; at alpha 0.6, t starts at 0.1, and 1 - 0.1 / 0.25 gives 0.6 again, so nothing
        // jumps.
        t = quick * (1 - Alpha());
        while (t < quick) {
            co_await nullptr;
            t += engine::Time::deltaTime();
            SetAlpha(1 - t / quick);
        }
        t = 0;
    }
    _Showing = true;
    if (_Text) _Text->set_text(std::move(text));
    while (t < fade) {
        co_await nullptr;
        t += engine::Time::deltaTime();
        SetAlpha(t / fade);
    }
    t = 0;
    // A duration of zero or less skips the hold.
    while (t < duration) {
        co_await nullptr;
        t += engine::Time::deltaTime();
    }
    t = 0;
    while (t < fade) {
        co_await nullptr;
        t += engine::Time::deltaTime();
        SetAlpha(1 - t / fade);
    }
    _Showing = false;
}

}  // namespace fox::menu::tutorial

FOX_TYPE(fox::menu::tutorial::TutorialAnnouncement)
