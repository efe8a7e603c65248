/*
 * Reshapes the yaw and pitch inputs of the unit's look record in place. The static stage
 * multiplies each input by a factor drawn from how it compares with the turn to the target, so an
 * idle player gets nothing from it. The dynamic stage takes the input as it then stands and adds a
 * turn of its own, worked out both as sideways offsets and as angles, keeping one result per axis.
 * Its memories carry over between frames and must be cleared when the target changes.
 */
#include "battle/aim/assist/AimAssistProcessors.h"

#include <cmath>
#include <utility>

#include "battle/common/aim/AimUnit.h"
#include "engine/math/Mathf.h"

namespace fox::battle::aim {

using engine::Mathf;

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// An angle seen at a distance as a sideways offset, and back.
float Offset(float angle, float distance) {
    return Mathf::Sign(angle) * distance * std::tan(Mathf::Abs(angle) * kDegToRad);
}

// Undoes Offset for a distance above zero and angles below 90 degrees; an offset of 10 at distance
// 10 is 45 degrees.
float AngleOf(float offset, float distance) {
    return Mathf::Sign(offset) * kRadToDeg * std::atan(Mathf::Abs(offset) / distance);
}

}  // namespace

engine::Vector3 GlowPoint(const AssistTargetPoints& target, float glow) {
    return engine::Vector3::Lerp(target.Hips, target.RailPlanecast, glow / 100.0f);
}

// --- static -----------------------------------------------------------------------------------------

float StaticAimAssistProcessor::Scale(float i, float d) const {
    // A near-zero input passes through unchanged, which keeps the division below finite.
    if (Mathf::Abs(i) < 0.001f) return i;
    // Works out to (d - i) / i: 0 when the input exactly covers the delta, 2 for i = 1 and d = 3,
    // -2 for i = 1 and d = -1.
    const float s = Mathf::Abs((d - i) / i) * Mathf::Sign(d - i) * Mathf::Sign(i);
    // Squeezes s into 0..1 with 0.5 at s = 0. The examples give about 0.95 and 0.05, so with a
    // positive StaticAssistMaxDelta f lands above 1 for the first and below 1 for the second.
    const float t = (s / std::sqrt(s * s + 1.0f) + 1.0f) / 2.0f;
    const float f =
        Mathf::Lerp(1.0f - Settings->StaticAssistMaxDelta, 1.0f + Settings->StaticAssistMaxDelta, t);
    // An input against the delta and up to twice its size gets the resist coefficient: i = 1 with
    // d = -1 sums to 0, which is not above 1.
    const float r = Mathf::Abs(i + d) > Mathf::Abs(d) ? 1.0f : Settings->StaticAssistResistCoeff;
    return Mathf::Lerp(i, f * i, r * Settings->StaticAssistForce);
}

void StaticAimAssistProcessor::Update(float deltaX, float deltaY, float) {
    if (!Settings || !Settings->StaticEnabled || !_Data || !_Data->LookRotationData) return;
    auto& look = *_Data->LookRotationData;
    look.XInput = Scale(look.XInput, deltaX);
    look.YInput = Scale(look.YInput, deltaY);
}

engine::Vector3 StaticAimAssistProcessor::GetTargetPoint(const AssistTargetPoints& target) const {
    return GlowPoint(target, _Data ? GlowOf(*_Data) : 0.0f);
}

// --- dynamic ----------------------------------------------------------------------------------------

DynamicAimAssistProcessor::DynamicAimAssistProcessor(
    std::shared_ptr<matchnet::protocol::AimDataGroup> data, std::shared_ptr<AimAssistSettings> settings,
    DeltasFunc getDeltas, GlowPointFunc glowPoint,
    const std::shared_ptr<core::FGSettingsService>& userSettings)
    : Settings(std::move(settings)),
      _Data(std::move(data)),
      getDeltas_(std::move(getDeltas)),
      glowPoint_(std::move(glowPoint)) {
    // Without the user setting, Enabled keeps its default of true and nothing is subscribed.
    auto setting = userSettings ? userSettings->GetValue<bool>("AimAssistEnabled") : nullptr;
    if (!setting) return;
    Enabled = setting->Value();
    enabledChanged_ = setting->Changed().Subscribe([this](bool value) { Enabled = value; });
}

// Zero stands for no memory, so the next Update starts from the new target's own offset and the
// jump between targets is not taken for movement.
void DynamicAimAssistProcessor::OnTargetChanged() {
    PreviousRangeX = PreviousRangeY = PreviousDeltaX = PreviousDeltaY = 0;
}

float DynamicAimAssistProcessor::Strength() const {
    const float glow = _Data ? GlowOf(*_Data) : 0.0f;
    const bool touch = _Data && _Data->LookRotationData && _Data->LookRotationData->HasTouch;
    const float g = glow > 0 && touch ? Mathf::Lerp(Settings->DynamicAssistStartGlowCoeff,
                                                    Settings->DynamicAssistFullGlowCoeff, glow / 100.0f)
                                      : Settings->DynamicAssistIdleCoeff;
    return Settings->DynamicAssistForce * g;
}

void DynamicAimAssistProcessor::Update(float x, float y, float D) {
    if (!Settings || !Settings->DynamicEnabled || !Enabled || !_Data || !_Data->LookRotationData) return;
    auto& look = *_Data->LookRotationData;
    const float k = Strength();
    const float hr = look.DeltaRecoilRotation ? look.DeltaRecoilRotation->HorizontalAngle() : 0.0f;
    const float vr = look.DeltaRecoilRotation ? look.DeltaRecoilRotation->VerticalAngle() : 0.0f;

    // Distance mode: the memories are sideways offsets at the target's distance.
    const float rx = Offset(x, D), ry = Offset(y, D);
    // The memory is where the target would appear now had it stood still. Recoil shifts it, with
    // opposite signs on the two axes.
    PreviousRangeX = (PreviousRangeX != 0 ? PreviousRangeX : rx) + Offset(hr, D);
    PreviousRangeY = (PreviousRangeY != 0 ? PreviousRangeY : ry) - Offset(vr, D);
    // k = 0 takes the present offset and adds no assist; k = 1 holds the aim at the remembered
    // offset.
    const float dlx = Mathf::Lerp(rx, PreviousRangeX, k), dly = Mathf::Lerp(ry, PreviousRangeY, k);
    PreviousRangeX = dlx - Offset(look.XInput, D);
    PreviousRangeY = dly - Offset(look.YInput, D);
    const AssistValue byDistance{AngleOf(rx - PreviousRangeX, D), AngleOf(ry - PreviousRangeY, D),
                                 AngleOf(rx - dlx, D), AngleOf(ry - dly, D)};

    // Angle mode: the memories are angles.
    PreviousDeltaX = (PreviousDeltaX != 0 ? PreviousDeltaX : x) + hr;
    PreviousDeltaY = (PreviousDeltaY != 0 ? PreviousDeltaY : y) - vr;
    // With a memory of 2, no recoil, x = 5, k = 0.5 and an input of 1, alx is 3.5 and the new
    // memory 2.5. byAngle.X is then 2.5: the input plus an assist of 1.5.
    const float alx = Mathf::Lerp(x, PreviousDeltaX, k), aly = Mathf::Lerp(y, PreviousDeltaY, k);
    PreviousDeltaX = alx - look.XInput;
    PreviousDeltaY = aly - look.YInput;
    const AssistValue byAngle{x - PreviousDeltaX, y - PreviousDeltaY, x - alx, y - aly};

    // Per axis, the mode that lands nearer the glow point wins, and the other's memory follows it.
    const DeltasValue q = getDeltas_ && glowPoint_ ? getDeltas_(glowPoint_()) : DeltasValue{x, y, D};
    AssistValue result;
    // Compares what each turn would leave to the glow point; a tie goes to angle mode.
    if (Mathf::Abs(Offset(q.X - byDistance.X, D)) < Mathf::Abs(Offset(q.X - byAngle.X, D))) {
        result.X = byDistance.X;
        result.XAssist = byDistance.XAssist;
        // Both modes must start the next frame from the same aim, so the losing memory is
        // converted from the winning one.
        PreviousDeltaX = AngleOf(PreviousRangeX, D);
    } else {
        result.X = byAngle.X;
        result.XAssist = byAngle.XAssist;
        PreviousRangeX = Offset(PreviousDeltaX, D);
    }
    if (Mathf::Abs(Offset(q.Y - byDistance.Y, D)) < Mathf::Abs(Offset(q.Y - byAngle.Y, D))) {
        result.Y = byDistance.Y;
        result.YAssist = byDistance.YAssist;
        PreviousDeltaY = AngleOf(PreviousRangeY, D);
    } else {
        result.Y = byAngle.Y;
        result.YAssist = byAngle.YAssist;
        PreviousRangeY = Offset(PreviousDeltaY, D);
    }
    // The inputs now include the assist, while the assist fields hold its share alone.
    look.XInput = result.X;
    look.YInput = result.Y;
    look.XAssistInput = result.XAssist;
    look.YAssistInput = result.YAssist;
}

}  // namespace fox::battle::aim
