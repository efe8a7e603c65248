/*
 * Completes at most once; the done flag is set before the handlers run, so one added by a handler
 * is called at once.
 */
#include "engine/core/AsyncOperation.h"

namespace fox::engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
    if (!handler) return;
    if (done_) {
        handler(*this);
    } else {
        completed.Add(std::move(handler));
    }
}

void AsyncOperation::Complete() {
    if (done_) return;
    progress_ = 1.0f;
    done_ = true;
    completed.Invoke(*this);
}

}  // namespace fox::engine
