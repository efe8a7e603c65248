#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/common/containers/MappedIntArray.h"
#include "battle/common/controllers/SignalSubscription.h"
#include "battle/common/units/controllers/IDataGroupController.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle {

namespace detail {
// The unit id a routed signal is addressed to: its `GetUnitId()` where the key is not `Data`
// (`DeathLocalSignal` by its receiver), else its `Data` (a field or an accessor); an id record, a pointer
// to one or a number.
template <class TSignal>
std::int32_t UnitIdOf(const TSignal& signal, bool& found) {
    auto read = [&found](const auto& key) -> std::int32_t {
        using Key = std::remove_cvref_t<decltype(key)>;
        if constexpr (std::is_arithmetic_v<Key>) {
            return static_cast<std::int32_t>(key);
        } else if constexpr (std::is_base_of_v<shared::protocol::IdIntData, Key>) {
            return key.Id;
        } else {
            if (!key) {
                found = false;
                return 0;
            }
            return key->Id;
        }
    };
    found = true;
    if constexpr (requires { signal.GetUnitId(); }) {
        return read(signal.GetUnitId());
    } else if constexpr (requires { signal.Data(); }) {
        return read(signal.Data());
    } else {
        return read(signal.Data);
    }
}
}  // namespace detail

// The per-unit controllers of one battle service: one slot per client (unit id / 10), ticked on the
// frame, fixed-step and late-frame events while the update condition holds, and the routes that bring
// each unit-addressed signal to that unit's controllers. Unit ids come from the network: one whose
// slot is outside the table is logged and refused, never thrown out of a bus handler.
class DataControllersProcessor final : public rt::Object {
    FOX_CLASS(DataControllersProcessor, "GamePlay.DataControllersProcessor", rt::Object)
public:
    using Controllers = std::vector<std::shared_ptr<IDataGroupController>>;
    using Routes = std::vector<std::shared_ptr<SignalSubscription<>>>;

    DataControllersProcessor(std::function<bool()> updateCondition, std::int32_t amount);
    ~DataControllersProcessor() override;
    DataControllersProcessor(const DataControllersProcessor&) = delete;
    DataControllersProcessor& operator=(const DataControllersProcessor&) = delete;

    // Stores the unit's controllers in its slot and initializes them in order. A slot set again
    // disposes the controllers it loses and drops its earlier routes (warned when the unit differs:
    // two units of one client are not supported).
    DataControllersProcessor& SetupControllers(std::int32_t id, Controllers controllers);
    DataControllersProcessor& SetupControllers(const shared::protocol::IdIntData& id,
                                               Controllers controllers) {
        return SetupControllers(id.Id, std::move(controllers));
    }
    // Binds each route to the first controller of the slot of exactly its subscriber type. A slot
    // without controllers fails with std::invalid_argument; a route without its controller with
    // core::InvalidOperationException ("no matching element"), the routes before it kept.
    void SetupSubscriptions(std::int32_t id, const Routes& routes);
    void SetupSubscriptions(const shared::protocol::IdIntData& id, const Routes& routes) {
        SetupSubscriptions(id.Id, routes);
    }

    // The bus handler of TSignal: the routes of TSignal bound for the signal's unit, in binding order.
    // Routes added meanwhile wait for the next signal.
    template <class TSignal>
    void OnSignal(const TSignal& signal) {
        static_assert(!detail::IsClassSignal<TSignal>, "class signals arrive as shared pointers");
        bool found = false;
        const std::int32_t id = detail::UnitIdOf(signal, found);
        Dispatch(found, id, rt::TypeOf<TSignal>(), &signal);
    }
    template <class TSignal>
    void OnSignal(const std::shared_ptr<TSignal>& signal) {
        bool found = false;
        const std::int32_t id = signal ? detail::UnitIdOf(*signal, found) : 0;
        Dispatch(found, id, rt::TypeOf<TSignal>(), &signal);
    }
    // Subscribes OnSignal of TSignal on the bus for `owner` (the service, whose unload removes it).
    template <class TSignal>
    void SubscribeSignal(core::SignalBus& bus, core::SignalIdentifier owner) {
        if constexpr (detail::IsClassSignal<TSignal>) {
            bus.Subscribe<TSignal>([this](const std::shared_ptr<TSignal>& s) { OnSignal<TSignal>(s); },
                                   owner);
        } else {
            bus.Subscribe<TSignal>([this](const TSignal& s) { OnSignal<TSignal>(s); }, owner);
        }
    }

    void Update();
    void FixedUpdate();
    void LateUpdate();

    // Registers the chosen ticks on the provider, tied to this processor: they go with it or with
    // UnsubscribeTicks, whichever comes first.
    void SubscribeTicks(core::UnityEventProvider& provider, bool update = true, bool fixedUpdate = true,
                        bool lateUpdate = true);
    void UnsubscribeTicks() { _Ticks.clear(); }

    // Dispose (rt::IDisposable) and ShutDown (INeedShutDown) of the controllers that have them, by slot
    // then array order; the slots stay as they are.
    void Dispose();
    void ShutDown();

    std::int32_t Amount() const { return _Amount; }
    // The slot's controllers, or null.
    const Controllers* ControllersOf(std::int32_t id) const;

private:
    struct Route {
        std::shared_ptr<SignalSubscription<>> route;
        std::shared_ptr<IDataGroupController> controller;
    };
    using RouteMap = std::unordered_map<const rt::Type*, std::vector<Route>>;
    struct Slot {
        std::int32_t unitId = 0;
        std::shared_ptr<Controllers> controllers;
    };

    // Keeps the arrays and route maps replaced during a tick or dispatch alive until the outermost one
    // ends.
    class TickScope {
    public:
        explicit TickScope(DataControllersProcessor& owner) : owner_(owner) { ++owner_.tickDepth_; }
        ~TickScope() {
            if (--owner_.tickDepth_ == 0 && (!owner_._Retired.empty() || !owner_._RetiredRoutes.empty())) {
                owner_._Retired.clear();
                owner_._RetiredRoutes.clear();
            }
        }
        TickScope(const TickScope&) = delete;
        TickScope& operator=(const TickScope&) = delete;

    private:
        DataControllersProcessor& owner_;
    };

    template <class Call>
    void Tick(Call call);
    bool Accepts(std::int32_t id, const char* what) const;
    void Dispatch(bool found, std::int32_t id, const rt::Type& type, const void* signal);

    std::function<bool()> _UpdateCondition;
    std::int32_t _Amount;
    MappedIntArray<Slot> _Controllers;
    MappedIntArray<std::shared_ptr<RouteMap>> _DictionaryDelegates;
    std::vector<rt::ScopedSubscription> _Ticks;
    int tickDepth_ = 0;
    std::vector<std::shared_ptr<Controllers>> _Retired;
    std::vector<std::shared_ptr<RouteMap>> _RetiredRoutes;
};

}  // namespace fox::battle
