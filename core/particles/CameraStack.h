#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "runtime/Object.h"

namespace fox::core {

// The cameras in use, the last pushed on top.
class CameraStack final : public rt::Object {
    FOX_CLASS(CameraStack, "CameraStack", rt::Object)
public:
    void Push(engine::Camera* camera) { cameras_.emplace_back(camera); }
    void Remove(engine::Camera* camera) {
        std::erase_if(cameras_, [camera](const engine::Ref<engine::Camera>& c) { return c.get() == camera; });
    }
    // The top live camera, or null.
    engine::Camera* TopCamera() const {
        for (auto it = cameras_.rbegin(); it != cameras_.rend(); ++it) {
            if (*it) return it->get();
        }
        return nullptr;
    }

private:
    std::vector<engine::Ref<engine::Camera>> cameras_;
};

}  // namespace fox::core
