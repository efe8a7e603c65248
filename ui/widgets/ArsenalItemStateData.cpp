/*
 * Keeps one machine per type, keyed by the type's address, made on first request and reused
 * afterwards.
 */
#include "ui/widgets/ArsenalItemStateData.h"

namespace fox::ui {

ArsenalItemStateData::Machine& ArsenalItemStateData::GetMachine(const rt::Type& type) {
    std::unique_ptr<Machine>& machine = _StatelessMachine[&type];
    if (!machine) machine = std::make_unique<Machine>();
    return *machine;
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ArsenalItemStateData)
