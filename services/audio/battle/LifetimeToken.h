#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace fox::services::audio {

// Callbacks handed to scene objects that may outlive their owner run only while the owner (holding
// the token) lives.
class LifetimeToken {
public:
    template <class... Args>
    std::function<void(Args...)> Guard(std::type_identity_t<std::function<void(Args...)>> action) const {
        return [alive = std::weak_ptr<int>(alive_), action = std::move(action)](Args... args) {
            if (!alive.expired()) action(std::forward<Args>(args)...);
        };
    }

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace fox::services::audio
