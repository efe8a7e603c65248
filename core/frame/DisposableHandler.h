#pragma once

#include <memory>

#include "engine/scene/MonoBehaviour.h"
#include "runtime/IDisposable.h"

namespace fox::core {

// Ties an object's lifetime to a scene object: `Content` is disposed when this component is
// destroyed.
class DisposableHandler final : public engine::MonoBehaviour {
    FOX_CLASS(DisposableHandler, "DisposableHandler", engine::MonoBehaviour)
public:
    std::shared_ptr<rt::IDisposable> Content;

    void OnDestroy() override;
};

}  // namespace fox::core
