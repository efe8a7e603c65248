#pragma once

#include <exception>

#include "runtime/Event.h"
#include "runtime/Object.h"

namespace fox::core {

// One step of a start-up, loading or unloading list. It reports its end, inside Run or later from
// any main-thread callback, by raising OnComplete or OnFailed with itself.
class Task : public rt::Object {
    FOX_CLASS(Task, "CorvidLib.TaskQueueLib.Task", rt::Object)

public:
    rt::Event<Task&> OnComplete;
    rt::Event<Task&, const std::exception_ptr&> OnFailed;

    virtual void Run() = 0;

protected:
    void Complete() { OnComplete.Invoke(*this); }
    void Fail(const std::exception_ptr& error) { OnFailed.Invoke(*this, error); }
    template <class E>
    void Fail(E error) {
        Fail(std::make_exception_ptr(std::move(error)));
    }
};

}  // namespace fox::core
