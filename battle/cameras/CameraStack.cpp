/*
 * Keeps a list of cameras whose last entry is the one switched on, together with the audio
 * listener on its object. Push and pop switch the old top off, edit the end of the list, then
 * switch the new top on, and the callback hears of each switch just before it happens. A
 * CameraStackNode feeds its own camera in at start and takes it out when destroyed.
 */
#include "battle/cameras/CameraStack.h"

#include <algorithm>

#include "core/logging/ConsoleLog.h"
#include "engine/audio/AudioListener.h"

namespace fox::battle::cameras {
namespace {

std::vector<engine::Ref<engine::Camera>>::iterator FindCamera(std::vector<engine::Ref<engine::Camera>>& list,
                                                              const engine::Camera* camera) {
    return std::find_if(list.begin(), list.end(), [camera](const auto& c) { return c.get() == camera; });
}

void SwitchCamera(engine::Camera* camera, bool on) {
    camera->set_enabled(on);
    if (auto* listener = camera->GetComponent<engine::AudioListener>()) listener->set_enabled(on);
}

}  // namespace

void CameraStack::SetTopActive(bool active) {
    engine::Camera* top = TopCamera();
    if (!top) return;
    if (OnCameraChanged) OnCameraChanged(top, active);
    SwitchCamera(top, active);
}

void CameraStack::Push(engine::Camera* camera) {
    if (!camera) {
        core::ConsoleLog::LogError("Can't push null to camera stack");
        return;
    }
    // A camera already in the list moves to the top instead of standing there twice: with A, B, C,
    // pushing B leaves A, C, switches C off and ends as A, C, B with B on.
    if (auto it = FindCamera(Cameras, camera); it != Cameras.end()) Cameras.erase(it);
    SetTopActive(false);
    Cameras.emplace_back(camera);
    SetTopActive(true);
}

void CameraStack::PopCamera() {
    if (Cameras.size() <= 1) return;
    SetTopActive(false);
    Cameras.pop_back();
    SetTopActive(true);
}

void CameraStack::RemoveCamera(engine::Camera* camera) {
    if (camera && camera == TopCamera()) {
        PopCamera();
        return;
    }
    // A camera below the top is already off, so it leaves the list with no switching and no
    // callback.
    if (auto it = FindCamera(Cameras, camera); camera && it != Cameras.end()) Cameras.erase(it);
}

void CameraStackNode::SafeStart() {
    auto* camera = GetComponent<engine::Camera>();
    if (_activateOnStart) {
        if (_stack) _stack->Push(camera);
        return;
    }
    if (auto* listener = GetComponent<engine::AudioListener>()) listener->set_enabled(false);
    if (camera) camera->set_enabled(false);
}

void CameraStackNode::OnDestroy() {
    if (_stack) _stack->RemoveCamera(GetComponent<engine::Camera>());
}

}  // namespace fox::battle::cameras

FOX_TYPE(fox::battle::cameras::CameraStack)
FOX_TYPE(fox::battle::cameras::CameraStackNode)
