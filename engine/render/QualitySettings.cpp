/*
 * Holds one set of quality values per client, read and written through static accessors. Each
 * accessor goes through Current(), so a change made for one client does not show in another. The
 * light count, LOD level and texture limit are raised to at least 0 when set, while the LOD bias
 * and colour space are stored as given.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "runtime/ClientLocal.h"

namespace fox::engine {

namespace {
// The initialisers are what a client reads before setting anything.
struct Quality {
    int pixelLightCount = 4;
    float lodBias = 1.0f;
    int maximumLODLevel = 0;
    int masterTextureLimit = 0;
    ColorSpace colorSpace = ColorSpace::Gamma;
};
rt::ClientLocal<Quality>& Current() {
    static auto* quality = new rt::ClientLocal<Quality>();  // may be read during static destruction
    return *quality;
}
}  // namespace

int QualitySettings::pixelLightCount() {
    return Current()->pixelLightCount;
}

void QualitySettings::set_pixelLightCount(int count) {
    // A negative count is stored as 0: setting -3 reads back as 0.
    Current()->pixelLightCount = std::max(count, 0);
}

float QualitySettings::lodBias() {
    return Current()->lodBias;
}

void QualitySettings::set_lodBias(float bias) {
    Current()->lodBias = bias;
}

int QualitySettings::maximumLODLevel() {
    return Current()->maximumLODLevel;
}

void QualitySettings::set_maximumLODLevel(int level) {
    Current()->maximumLODLevel = std::max(level, 0);
}

int QualitySettings::masterTextureLimit() {
    return Current()->masterTextureLimit;
}

void QualitySettings::set_masterTextureLimit(int limit) {
    Current()->masterTextureLimit = std::max(limit, 0);
}

ColorSpace QualitySettings::activeColorSpace() {
    return Current()->colorSpace;
}

void QualitySettings::set_activeColorSpace(ColorSpace space) {
    Current()->colorSpace = space;
}

}  // namespace fox::engine
