#pragma once

#include <memory>
#include <utility>

#include "runtime/Object.h"
#include "shared-logic/modules/case/CaseModule.h"
#include "shared-logic/modules/case/ICellsProcessor.h"
#include "shared-logic/modules/random/RandomModule.h"

namespace fox::menu {

// Spreads a case's cost over its drawn cells: the first ExpensiveCellsCount cells share Ratio of it,
// the others the rest, each neighbouring pair then shifted by up to RandomRatio of the smaller share
// (one draw of the rules' random module per pair). Cells that are empty or priced by their definition
// keep their cost. A tool for tuning cases; the menu's purchases do not use it.
class CellRatioCostsProcessor final : public rt::Object, public shared::ICellsProcessor {
    FOX_CLASS(CellRatioCostsProcessor, "Tmp.CaseTest.Processors.CellRatioCostsProcessor", rt::Object,
              shared::ICellsProcessor)
public:
    CellRatioCostsProcessor(shared::CaseModule::CaseConstructData data,
                            std::shared_ptr<shared::RandomModule> randomModule)
        : _Data(std::move(data)), _RandomModule(std::move(randomModule)) {}

    // Each kept cell's Cost: its share times the case's cost, rounded to the nearest (halves to even).
    void Process(Cells& cells) override;

private:
    shared::CaseModule::CaseConstructData _Data;
    std::shared_ptr<shared::RandomModule> _RandomModule;
};

}  // namespace fox::menu
