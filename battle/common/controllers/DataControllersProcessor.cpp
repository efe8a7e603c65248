/*
 * Keeps two tables indexed by client slot, one of controller arrays and one of route maps, and
 * drives them from frame ticks and bus signals. SetupControllers must fill a slot before
 * SetupSubscriptions can bind routes to it, and filling it again drops its routes, so they must be
 * bound anew. Ticks and dispatches call out to controllers, which may set up slots in the middle
 * of a loop. A depth counter therefore parks replaced arrays and maps until the outermost loop
 * ends, and the loops compare pointers to notice a replacement.
 */
#include "battle/common/controllers/DataControllersProcessor.h"

#include <algorithm>
#include <stdexcept>

#include "battle/common/units/controllers/INeedShutDown.h"
#include "core/logging/ConsoleLog.h"
#include "core/utils/InvalidOperationException.h"
#include "runtime/IDisposable.h"

namespace fox::battle {

// A negative amount becomes 0, which leaves both tables empty and has each id refused. The tables
// are sized from _Amount, so it must stay declared before them.
DataControllersProcessor::DataControllersProcessor(std::function<bool()> updateCondition, std::int32_t amount)
    : _UpdateCondition(std::move(updateCondition)),
      _Amount(std::max<std::int32_t>(amount, 0)),
      _Controllers(_Amount),
      _DictionaryDelegates(_Amount) {}

DataControllersProcessor::~DataControllersProcessor() = default;

bool DataControllersProcessor::Accepts(std::int32_t id, const char* what) const {
    if (_Controllers.Contains(id)) return true;
    core::ConsoleLog::LogError("<b>DataControllersProcessor:</b> unit id <b>" + std::to_string(id) +
                               "</b> is outside the <b>" + std::to_string(_Amount) + "</b> slots; " + what);
    return false;
}

DataControllersProcessor& DataControllersProcessor::SetupControllers(std::int32_t id,
                                                                     Controllers controllers) {
    if (!Accepts(id, "controllers refused")) return *this;
    Slot& slot = *_Controllers.Find(id);
    auto replaced = std::move(slot.controllers);
    if (replaced) {
        if (slot.unitId != id) {
            core::ConsoleLog::LogWarning("<b>DataControllersProcessor:</b> unit <b>" + std::to_string(id) +
                                         "</b> replaces unit <b>" + std::to_string(slot.unitId) +
                                         "</b> of slot <b>" +
                                         std::to_string(MappedIntArray<Slot>::SlotOf(id)) +
                                         "</b>: two units of one client are not supported");
        }
        // The slot's routes are bound to the replaced controllers. A dispatch running over them keeps
        // reading the map until it ends.
        std::shared_ptr<RouteMap>& routes = *_DictionaryDelegates.Find(id);
        if (routes && tickDepth_ > 0) _RetiredRoutes.push_back(std::move(routes));
        routes = nullptr;
    }
    // Copied, not moved, because the disposal loop below still reads the old array.
    if (replaced && tickDepth_ > 0) _Retired.push_back(replaced);
    slot.unitId = id;
    // The new array is in place before any Dispose or Initialize runs, so a controller that calls
    // back in finds the new set.
    slot.controllers = std::make_shared<Controllers>(std::move(controllers));
    // This second reference keeps the array alive through the loops below if an Initialize call
    // sets the slot up again.
    const std::shared_ptr<Controllers> current = slot.controllers;
    if (replaced) {
        for (const auto& old : *replaced) {
            // A controller present in both arrays is carried over: with old {A, B} and new {B, C},
            // only A is disposed, while B and C are both initialized below.
            if (!old || std::find(current->begin(), current->end(), old) != current->end()) continue;
            if (auto* disposable = dynamic_cast<rt::IDisposable*>(old.get())) disposable->Dispose();
        }
    }
    for (const auto& controller : *current) {
        if (controller) controller->Initialize();
    }
    return *this;
}

void DataControllersProcessor::SetupSubscriptions(std::int32_t id, const Routes& routes) {
    if (!Accepts(id, "routes refused")) return;
    const std::shared_ptr<Controllers> controllers = _Controllers.Get(id).controllers;
    if (!controllers) throw std::invalid_argument("Value cannot be null. (Parameter 'source')");
    std::shared_ptr<RouteMap>& map = *_DictionaryDelegates.Find(id);
    for (const auto& route : routes) {
        const rt::Type& subscriber = route->SubscriberType();
        auto match = std::find_if(controllers->begin(), controllers->end(),
                                  [&](const auto& c) { return c && c->GetType() == subscriber; });
        if (match == controllers->end())
            throw core::InvalidOperationException("Sequence contains no matching element");
        // Created on the first match, so a unit with no bound routes keeps a null map and Dispatch
        // leaves early. The key is the address of the type object, and Dispatch looks it up the
        // same way.
        if (!map) map = std::make_shared<RouteMap>();
        (*map)[&route->SignalType()].push_back(Route{route, *match});
    }
}

void DataControllersProcessor::Dispatch(bool found, std::int32_t id, const rt::Type& type,
                                        const void* signal) {
    if (!found) {
        core::ConsoleLog::LogError("<b>DataControllersProcessor:</b> <b>" + type.FullName() +
                                   "</b> without a unit id; dropped");
        return;
    }
    if (!_Controllers.Contains(id)) {
        core::ConsoleLog::LogError("<b>DataControllersProcessor:</b> unit id <b>" + std::to_string(id) +
                                   "</b> is outside the <b>" + std::to_string(_Amount) + "</b> slots; <b>" +
                                   type.FullName() + "</b> dropped");
        return;
    }
    // A handler may set the slot up again, which retires this map until the outermost scope ends.
    const RouteMap* map = _DictionaryDelegates.Get(id).get();
    if (!map) return;
    TickScope scope(*this);
    auto it = map->find(&type);
    if (it == map->end()) return;
    const std::vector<Route>& list = it->second;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed anew each step: a handler may append routes to this list. The map, live or retired,
        // keeps every route and its controller alive, wherever the list's storage moves.
        SignalSubscription<>* route = list[i].route.get();
        IDataGroupController* controller = list[i].controller.get();
        route->Process(*controller, signal);
        // The scope keeps a replaced map alive, so its address cannot be reused and this
        // comparison reliably detects the change. The remaining routes belong to the old setup and
        // are skipped.
        if (_DictionaryDelegates.Get(id).get() != map) return;  // the slot was set up again
    }
}

template <class Call>
void DataControllersProcessor::Tick(Call call) {
    // The condition is asked once per tick, so a change a controller makes to it counts from the
    // next one. With no condition set, nothing is ticked.
    if (!_UpdateCondition || !_UpdateCondition()) return;
    TickScope scope(*this);
    auto slots = _Controllers.Data();
    // A slot filled during the pass is ticked in it only if its turn is still to come: slot 0 can
    // fill slot 2 in time, but not the reverse.
    for (std::size_t s = 0; s < slots.size(); ++s) {
        // Read at the slot's turn. An array replaced meanwhile waits in _Retired until the tick ends.
        const Controllers* controllers = slots[s].controllers.get();
        if (!controllers) continue;
        for (std::size_t i = 0; i < controllers->size(); ++i) {
            if (slots[s].controllers.get() != controllers) break;  // replaced: those left are disposed
            if (IDataGroupController* controller = (*controllers)[i].get()) call(*controller);
        }
    }
}

void DataControllersProcessor::Update() {
    Tick([](IDataGroupController& c) { c.UpdateController(); });
}
void DataControllersProcessor::FixedUpdate() {
    Tick([](IDataGroupController& c) { c.FixedUpdateController(); });
}
void DataControllersProcessor::LateUpdate() {
    Tick([](IDataGroupController& c) { c.LateUpdateController(); });
}

void DataControllersProcessor::SubscribeTicks(core::UnityEventProvider& provider, bool update,
                                              bool fixedUpdate, bool lateUpdate) {
    if (update) _Ticks.push_back(provider.OnUpdate().Subscribe<&DataControllersProcessor::Update>(this));
    if (fixedUpdate)
        _Ticks.push_back(provider.OnFixedUpdate().Subscribe<&DataControllersProcessor::FixedUpdate>(this));
    if (lateUpdate)
        _Ticks.push_back(provider.OnLateUpdate().Subscribe<&DataControllersProcessor::LateUpdate>(this));
}

void DataControllersProcessor::Dispose() {
    for (const Slot& slot : _Controllers.Data()) {
        if (!slot.controllers) continue;
        // No TickScope is opened here, so this reference keeps the array alive if a controller
        // replaces its own slot while being disposed.
        const std::shared_ptr<Controllers> controllers = slot.controllers;
        for (const auto& controller : *controllers) {
            // The cast gives null for an empty entry as well as for a controller without the
            // interface, so both are skipped.
            if (auto* disposable = dynamic_cast<rt::IDisposable*>(controller.get())) disposable->Dispose();
        }
    }
}

void DataControllersProcessor::ShutDown() {
    for (const Slot& slot : _Controllers.Data()) {
        if (!slot.controllers) continue;
        const std::shared_ptr<Controllers> controllers = slot.controllers;
        for (const auto& controller : *controllers) {
            if (auto* shutDown = dynamic_cast<INeedShutDown*>(controller.get())) shutDown->ShutDown();
        }
    }
}

// The pointer is borrowed: setting the slot up again ends it, at the latest when the running tick
// or dispatch finishes. An id outside the table gives null without a log entry; with 4 slots, 39
// is the last id accepted.
const DataControllersProcessor::Controllers* DataControllersProcessor::ControllersOf(std::int32_t id) const {
    if (!_Controllers.Contains(id)) return nullptr;
    return _Controllers.Get(id).controllers.get();
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::DataControllersProcessor)
