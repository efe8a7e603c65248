/*
 * Loads the kernel's matrices from JSON, testing the list, then each entry's length, then each
 * number before it is stored.
 */
#include "rendering/baking/SSAODistributionConfig.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "runtime/Json.h"

namespace fox::rendering {

void SSAODistributionConfig::ReadJson(const nlohmann::json& data) {
    // Data without the key therefore leaves an empty kernel, and a throw further down leaves just
    // the matrices read before the bad entry.
    _MatricesArray.clear();
    const auto list = data.find("MatricesArray");
    if (list == data.end()) return;
    // Tested before the reserve, so an oversized list is refused without memory being set aside
    // for it.
    if (!list->is_array() || list->size() > kMaxMatrices)
        throw std::runtime_error("SSAODistributionConfig: MatricesArray must be a list of at most " +
                                 std::to_string(kMaxMatrices) + " matrices");
    _MatricesArray.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        if (!entry.is_array() || entry.size() != 16)
            throw std::runtime_error("SSAODistributionConfig: matrix " + std::to_string(i) +
                                     " needs 16 numbers");
        engine::Matrix4x4 m;
        for (int k = 0; k < 16; ++k) {
            const nlohmann::json& v = entry[static_cast<std::size_t>(k)];
            if (!v.is_number() || !std::isfinite(v.get<double>()))
                throw std::runtime_error("SSAODistributionConfig: matrix " + std::to_string(i) +
                                         " holds a value that is no finite number");
            // The flat index follows the file's column order: k = 4 is the top of the second
            // column, k = 12 the top of the fourth.
            m[k] = v.get<float>();
        }
        _MatricesArray.push_back(m);
    }
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::SSAODistributionConfig)
