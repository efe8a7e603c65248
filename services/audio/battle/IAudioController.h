#pragma once

#include "runtime/IDisposable.h"
#include "runtime/Object.h"

namespace fox::services::audio {

// A scene-wide battle audio controller: ticked once a frame, disposed once as the battle's audio
// unloads (its bus subscriptions go then).
class IAudioController : public rt::IDisposable {
    FOX_INTERFACE(IAudioController, "GamePlay.Audio.IAudioController", rt::IDisposable)
public:
    virtual void Update() = 0;
};

}  // namespace fox::services::audio
