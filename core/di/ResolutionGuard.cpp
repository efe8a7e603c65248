/*
 * Tracks the providers being resolved on each thread as a stack that guards push to and pop from.
 */
#include "core/di/ResolutionGuard.h"

#include <vector>

namespace fox::core {
namespace {

struct Entry {
    const void* provider;
    std::uint64_t stored;  // NoteInstanceStored count when the provider was entered
};

thread_local std::vector<Entry> t_stack;
thread_local std::uint64_t t_stored = 0;

}  // namespace

ResolutionGuard::ResolutionGuard(const void* provider, const std::string& what) {
    for (const Entry& e : t_stack) {
        // With A entered at count 0, A again at 0 throws; after a store the count is 1 and A is
        // pushed again.
        if (e.provider == provider && e.stored == t_stored) {
            throw CircularDependencyException("Circular dependency while resolving " + what);
        }
    }
    // Pushed only after the check, because a throwing constructor runs no destructor to pop the
    // entry.
    t_stack.push_back({provider, t_stored});
}

ResolutionGuard::~ResolutionGuard() {
    t_stack.pop_back();
}

void ResolutionGuard::NoteInstanceStored() {
    ++t_stored;
}

}  // namespace fox::core
