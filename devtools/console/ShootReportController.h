#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace fox::devtools {

// The shot-timing report of one unit: how long after its glow (or its last shot) the first shot of a
// burst came, then the gaps between the burst's shots, written once the unit has been quiet for
// `_NextShotWait` seconds.
class ShootReportController final : public rt::Object {
    FOX_CLASS(ShootReportController, "GamePlay.GameEnd.ShootReportController", rt::Object)
public:
    void ProcessShot(std::int32_t shooterId);
    void ProcessGlowEnter();
    // One frame of `frameSeconds`.
    void Update(float frameSeconds);
    void LogShotData();

    bool Logged() const { return _Logged; }

private:
    std::int32_t _NextShotWait = 3;
    bool _Logged = true;
    std::string _CurrentLog;
    std::vector<float> _Seconds;
    std::vector<std::int32_t> _Frames;
    float _SecondsLastShot = 0;
    std::int32_t _FramesLastShot = 0;
    float _GlowStartTime = 0;
};

}  // namespace fox::devtools
