/*
 * Owns the controllers of a menu service and passes signals, updates and disposal on to them in
 * the order they were added. Add builds a controller in place and hands back a reference for the
 * caller to set it up.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/contexts/SignalListenerController.h"

namespace fox::menu {

// The controllers a menu service forwards its signals to, in list order.
class SignalListenerList {
public:
    template <class TController, class... Args>
    TController& Add(Args&&... args) {
        auto controller = std::make_unique<TController>(std::forward<Args>(args)...);
        // Taken before the move, which leaves the local pointer null. The reference survives later
        // growth of the vector, since only the pointers are moved, but it ends with DisposeAll.
        TController& added = *controller;
        _controllers.push_back(std::move(controller));
        return added;
    }
    template <class T>
    void SendSignalToControllers(const T& signal) const {
        // OnSignal must not add to or clear this list: either would invalidate the iterators of
        // the running loop.
        for (const auto& controller : _controllers) controller->OnSignal(signal);
    }
    void UpdateAll() const {
        for (const auto& controller : _controllers) controller->Update();
    }
    void DisposeAll() {
        // Every controller is disposed while the others still exist; only then does clear destroy
        // them.
        for (const auto& controller : _controllers) controller->Dispose();
        _controllers.clear();
    }
    const std::vector<std::unique_ptr<core::SignalListenerController>>& Controllers() const {
        return _controllers;
    }

private:
    std::vector<std::unique_ptr<core::SignalListenerController>> _controllers;
};

}  // namespace fox::menu
