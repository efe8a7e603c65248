#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"

namespace fox::engine {

// An asynchronous resource load; `asset` is set (or stays null) when it completes.
class ResourceRequest : public AsyncOperation {
public:
    Object* asset() const { return asset_.get(); }
    void set_asset(Object* asset) { asset_ = Ref<Object>(asset); }

private:
    Ref<Object> asset_;
};

}  // namespace fox::engine
