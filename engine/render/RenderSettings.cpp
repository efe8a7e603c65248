/*
 * Keeps one ambient mode and one probe for each client of the process in a client-local record,
 * which the static getters and setters reach through one accessor. Mode and probe are independent:
 * setting one leaves the other as it was.
 */
#include "engine/render/RenderSettings.h"

#include "runtime/ClientLocal.h"

namespace fox::engine {

namespace {
struct Lighting {
    AmbientMode mode = AmbientMode::Skybox;
    SphericalHarmonicsL2 probe;
};
rt::ClientLocal<Lighting>& CurrentLighting() {
    static auto* lighting = new rt::ClientLocal<Lighting>();  // may be read during static destruction
    return *lighting;
}
}  // namespace

AmbientMode RenderSettings::ambientMode() {
    return CurrentLighting()->mode;
}

void RenderSettings::set_ambientMode(AmbientMode mode) {
    CurrentLighting()->mode = mode;
}

SphericalHarmonicsL2 RenderSettings::ambientProbe() {
    return CurrentLighting()->probe;
}

void RenderSettings::set_ambientProbe(const SphericalHarmonicsL2& probe) {
    CurrentLighting()->probe = probe;
}

}  // namespace fox::engine
