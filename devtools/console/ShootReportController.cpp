/*
 * Gathers the shots of a burst and writes them as one log text. ProcessShot opens or extends the
 * burst, and Update counts the time and frames since the last shot and closes the burst after the
 * quiet wait.
 */
#include "devtools/console/ShootReportController.h"

#include "core/logging/ConsoleLog.h"
#include "engine/time/Time.h"
#include "runtime/Format.h"

namespace fox::devtools {

void ShootReportController::ProcessShot(std::int32_t shooterId) {
    const float now = engine::Time::time();
    // A closed report means this shot opens a new burst. For shots at 10.0 and 10.5, the first
    // writes the heading, the second stores a gap of about 0.5, and the log follows after 13.5.
    if (_Logged) {
        _CurrentLog = rt::Format("Logs for player with id: {0}, \nFirst shot after glow for {1}", shooterId,
                                 now - _GlowStartTime);
        _Logged = false;
        _Seconds.clear();
        _Frames.clear();
    } else {
        _Seconds.push_back(_SecondsLastShot);
        _Frames.push_back(_FramesLastShot);
    }
    _SecondsLastShot = 0;
    _FramesLastShot = 0;
    _GlowStartTime = now;
}

void ShootReportController::ProcessGlowEnter() {
    _GlowStartTime = engine::Time::time();
}

void ShootReportController::Update(float frameSeconds) {
    _SecondsLastShot += frameSeconds;
    ++_FramesLastShot;
    if (!_Logged && _SecondsLastShot > static_cast<float>(_NextShotWait)) {
        LogShotData();
        _Logged = true;
    }
}

void ShootReportController::LogShotData() {
    std::string text = _CurrentLog;
    for (std::size_t i = 0; i < _Seconds.size(); ++i)
        text += rt::Format("\nShot after {0} seconds, {1} frames.", _Seconds[i], _Frames[i]);
    core::ConsoleLog::Log(text);
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::ShootReportController)
