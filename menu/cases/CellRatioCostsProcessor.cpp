/*
 * Picks the cells that take a computed cost, gives them shares of the case's cost, shifts the
 * shares pair by pair and writes the rounded products back into the cells.
 */
#include "menu/cases/CellRatioCostsProcessor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace fox::menu {

void CellRatioCostsProcessor::Process(Cells& cells) {
    std::vector<shared::CompleteCellData*> kept;
    for (const auto& cell : cells)
        if (cell && !cell->IsEmpty() && !cell->UseCustomCost()) kept.push_back(cell.get());
    const auto n = static_cast<std::int32_t>(kept.size());
    const std::int32_t k = std::min(n, _Data.ExpensiveCellsCount);
    // With no cheaper cells to take the rest, the expensive ones share the whole cost. Otherwise n
    // 4, k 2 and Ratio 0.6 give the shares 0.3, 0.3, 0.2, 0.2.
    const float ratio = n - k < 1 ? 1.0f : _Data.Ratio;
    std::vector<float> shares(kept.size());
    for (std::int32_t i = 0; i < n; ++i)
        shares[i] = i < k ? ratio / static_cast<float>(k) : (1.0f - ratio) / static_cast<float>(n - k);
    const float spread = shared::CaseModule::CaseConstructData::RandomRatio;
    // What one cell gains its neighbour loses, so the sum of the shares holds; a pair starts from
    // what the pair before it left.
    for (std::int32_t i = 0; i + 1 < n; ++i) {
        const float a = _RandomModule ? _RandomModule->RandomFloat(-spread, spread) : 0.0f;
        const float m = std::min(shares[i], shares[i + 1]);
        shares[i] += a * m;
        shares[i + 1] -= a * m;
    }
    // The default rounding mode rounds a half to the even neighbour.
    for (std::int32_t i = 0; i < n; ++i)
        kept[i]->Cost = static_cast<std::int32_t>(std::nearbyint(shares[i] * static_cast<float>(_Data.Cost)));
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::CellRatioCostsProcessor)
