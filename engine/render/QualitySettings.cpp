#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "runtime/ClientLocal.h"

namespace fox::engine {

namespace {
struct Quality {
    int pixelLightCount = 4;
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
    Current()->pixelLightCount = std::max(count, 0);
}

}  // namespace fox::engine
