#pragma once

#include <cstdint>
#include <string>

#include "core/di/ContainerException.h"

namespace fox::core {

// Raised by a provider that finds itself re-entered by its own resolution; the container reports it
// like a missing key.
class CircularDependencyException : public ContainerException {
public:
    using ContainerException::ContainerException;
};

// Marks a provider as being resolved on this thread, so that registrations which resolve each other
// (new objects on every resolve, custom factories) stop instead of recursing without bound.
//
// Re-entering a provider is a cycle only if no instance was stored in between: a singleton is kept
// before it is built up, so the second pass through a circle of singletons ends at the kept instance.
// Providers that keep their object before injecting it call NoteInstanceStored() for that reason.
class ResolutionGuard {
public:
    // Throws CircularDependencyException when `provider` is already being resolved with no instance
    // stored since; `what` names the type for the message.
    ResolutionGuard(const void* provider, const std::string& what);
    ~ResolutionGuard();
    ResolutionGuard(const ResolutionGuard&) = delete;
    ResolutionGuard& operator=(const ResolutionGuard&) = delete;

    static void NoteInstanceStored();
};

}  // namespace fox::core
