/*
 * Gathers the wave components below this object into parallel arrays, one slot per wave, and
 * publishes them as shader globals. Editing a wave refreshes the whole set through its parent.
 */
#include "core/scene-settings/WindSettings.h"

#include <algorithm>

#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::core {

void WindSettings::RefreshWaveData() {
    _WaveDrivers.clear();
    for (auto* driver : gameObject()->GetComponentsInChildren<WindWaveSettings>())
        _WaveDrivers.emplace_back(driver);
    // Slots without a driver keep these defaults. With two drivers the count is 2 and the later
    // slots stay flat in steepness, pointing along +z.
    std::vector<float> amplitude(MaxWaves, 1.0f), length(MaxWaves, 1.0f), speed(MaxWaves, 1.0f),
        steepness(MaxWaves, 0.0f);
    std::vector<engine::Vector4> direction(MaxWaves, engine::Vector4(0, 0, 1, 0));
    // Drivers past MaxWaves stay in the list but aren't sent.
    const int drivers = std::min(static_cast<int>(_WaveDrivers.size()), MaxWaves);
    for (int i = 0; i < drivers; ++i) {
        const WindWaveSettings& wave = *_WaveDrivers[static_cast<std::size_t>(i)];
        const auto slot = static_cast<std::size_t>(i);
        amplitude[slot] = wave.Amplitude;
        length[slot] = wave.Length;
        steepness[slot] = wave.Steepness;
        // The sign is flipped for the shaders: a Speed of 2 is sent as -2.
        speed[slot] = -wave.Speed;
        const engine::Vector3 forward = wave.transform()->forward();
        // Only the heading counts: a forward of (0.6, -0.8, 0) becomes (1, 0, 0).
        direction[slot] = engine::Vector4(engine::Vector3(forward.x, 0, forward.z).normalized());
    }
    // The shaders' arrays hold four waves: a larger count would read past them.
    engine::Shader::SetGlobalFloat("_WindWaveCount", static_cast<float>(drivers));
    engine::Shader::SetGlobalFloatArray("_WindWaveAmplitude", std::move(amplitude));
    engine::Shader::SetGlobalFloatArray("_WindWaveLength", std::move(length));
    engine::Shader::SetGlobalFloatArray("_WindWaveSpeed", std::move(speed));
    engine::Shader::SetGlobalFloatArray("_WindWaveSteepness", std::move(steepness));
    engine::Shader::SetGlobalVectorArray("_WindWaveDir", std::move(direction));
    _Initialized = true;
}

void WindWaveSettings::OnValidate() {
    // A wave with no WindSettings above it changes nothing.
    if (auto* wind = GetComponentInParent<WindSettings>()) wind->RefreshWaveData();
}

}  // namespace fox::core

FOX_TYPE(fox::core::WindSettings)
FOX_TYPE(fox::core::WindWaveSettings)
