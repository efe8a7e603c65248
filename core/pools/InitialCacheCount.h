#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// On a template: how many copies of it to prepare.
class InitialCacheCount final : public engine::MonoBehaviour {
    FOX_CLASS(InitialCacheCount, "InitialCacheCount", engine::MonoBehaviour)
public:
    int Count = 0;
};

}  // namespace fox::core
