/*
 * Defines one small class for each state a control point can sound like, behind a common base that
 * holds the service and the position. ControlPointsAudioController makes a processor when a
 * point's request changes, calls Process once and then Update on each of its own updates. Id tells
 * it whether a new request is the one already running, so it must equal the request text that
 * creates the class.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "runtime/Object.h"

namespace fox::services::audio {

class AudioService;

// What one control point sounds like for its current request: `Process` once when made, `Update` every
// frame after. The sounds are the shared 3D entries, at the point.
class BaseControlPointProcessor : public rt::Object {
    FOX_CLASS(BaseControlPointProcessor, "GamePlay.Audio.BaseControlPointProcessor", rt::Object)
public:
    BaseControlPointProcessor(std::shared_ptr<AudioService> audioService, const engine::Vector3& position);

    // Compared as text with the incoming request. A mismatch would make a repeated request build a
    // new processor and play its sound again.
    virtual const char* Id() const = 0;
    virtual void Process() = 0;
    // Empty by default, so a one-shot processor can stay in the controller's map without sounding
    // again.
    virtual void Update() {}

    const engine::Vector3& Position() const { return _Position; }

protected:
    void PlaySound(std::string_view soundId, const engine::Vector3& position) const;

    std::shared_ptr<AudioService> _AudioService;

private:
    // Fixed at construction: a repeated request with the same id but another position doesn't move
    // the sound.
    engine::Vector3 _Position;
};

// A capture in progress: a tick every interval.
class ProcessControlPointProcessor final : public BaseControlPointProcessor {
    FOX_CLASS(ProcessControlPointProcessor, "GamePlay.Audio.ProcessControlPointProcessor",
              BaseControlPointProcessor)
public:
    ProcessControlPointProcessor(std::shared_ptr<AudioService> audioService, const engine::Vector3& position,
                                 float interval = 0.6f);
    const char* Id() const override { return "ControlPoint_CaptureStart"; }
    // Nothing sounds at creation; the first tick comes from Update.
    void Process() override {}
    void Update() override;

private:
    float _FixedTime = 0.0f;
    float _Interval;
};

// The one-shot processors: a sound once when made.
class CapturedAlliesControlPointProcessor final : public BaseControlPointProcessor {
    FOX_CLASS(CapturedAlliesControlPointProcessor, "GamePlay.Audio.CapturedAlliesControlPointProcessor",
              BaseControlPointProcessor)
public:
    using BaseControlPointProcessor::BaseControlPointProcessor;
    // This is the request id, while the track played below has a different name.
    const char* Id() const override { return "ControlPoint_CaptureFinish_Allies"; }
    void Process() override { PlaySound("CP_Captured_Allies", Position()); }
};

class CapturedEnemiesControlPointProcessor final : public BaseControlPointProcessor {
    FOX_CLASS(CapturedEnemiesControlPointProcessor, "GamePlay.Audio.CapturedEnemiesControlPointProcessor",
              BaseControlPointProcessor)
public:
    using BaseControlPointProcessor::BaseControlPointProcessor;
    const char* Id() const override { return "ControlPoint_CaptureFinish_Enemies"; }
    void Process() override { PlaySound("CP_Captured_Enemies", Position()); }
};

// Taking the place of the capture processor is what stops the ticking. When the capture resumes, a
// new processor is made and its timing starts afresh.
class PauseControlPointProcessor final : public BaseControlPointProcessor {
    FOX_CLASS(PauseControlPointProcessor, "GamePlay.Audio.PauseControlPointProcessor",
              BaseControlPointProcessor)
public:
    using BaseControlPointProcessor::BaseControlPointProcessor;
    const char* Id() const override { return "ControlPoint_CapturePause"; }
    void Process() override { PlaySound("CP_Pause", Position()); }
};

// Silence: its id matches no request, so every request that makes one replaces it.
class EmptyControlPointProcessor final : public BaseControlPointProcessor {
    FOX_CLASS(EmptyControlPointProcessor, "GamePlay.Audio.EmptyControlPointProcessor",
              BaseControlPointProcessor)
public:
    using BaseControlPointProcessor::BaseControlPointProcessor;
    const char* Id() const override { return "EmptyControlPointProcessor"; }
    // With the inherited empty Update this makes no sound at all, yet it still displaces the
    // processor that ran before.
    void Process() override {}
};

}  // namespace fox::services::audio
