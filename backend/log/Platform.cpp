/*
 * Sorts the engine's runtime platforms into the few kinds a log message carries, by a chain of
 * tests in which the first match decides.
 */
#include "backend/log/Platform.h"

#include "engine/app/Application.h"

namespace fox::backend {

Platform PlatformOf(const engine::Application& application) {
    using engine::RuntimePlatform;
    const RuntimePlatform p = application.platform();
    if (p == RuntimePlatform::Android) return Platform::Android;
    if (p == RuntimePlatform::IPhonePlayer) return Platform::iOS;
    // Tested before the desktop players: with isEditor() true, even a reported WindowsPlayer is
    // filed as Editor.
    if (application.isEditor() || p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor ||
        p == RuntimePlatform::LinuxEditor) {
        return Platform::Editor;
    }
    if (p == RuntimePlatform::OSXPlayer || p == RuntimePlatform::WindowsPlayer ||
        p == RuntimePlatform::LinuxPlayer)
        return Platform::Standalone;
    return Platform::Other;
}

}  // namespace fox::backend
