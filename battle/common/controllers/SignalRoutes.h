#pragma once

#include <memory>
#include <type_traits>

#include "battle/common/controllers/SignalSubscription.h"

namespace fox::battle {

// The route of TSignal to TController's member Handler, which takes the signal as the route hands it
// over: a value signal by reference, a class signal as its shared pointer. One handler factory per
// route for the whole process.
template <class TSignal, class TController, auto Handler>
std::shared_ptr<SignalSubscription<>> To() {
    static_assert(std::is_invocable_v<decltype(Handler), TController&, detail::RouteArgument<TSignal>>,
                  "the handler must take the signal as the route hands it over");
    using Route = SignalSubscription<TSignal, TController>;
    static const typename Route::HandlerFactory factory = [](TController& c) {
        return [&c](detail::RouteArgument<TSignal> s) { (c.*Handler)(s); };
    };
    return Route::Subscribe(factory);
}

}  // namespace fox::battle
