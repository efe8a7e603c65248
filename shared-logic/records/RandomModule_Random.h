#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Advances the rules' random generator.
class RandomModule_Random : public rt::Object {
    FOX_CLASS(RandomModule_Random, "S.RandomModule_Random", rt::Object)
public:
    FOX_RECORD(RandomModule_Random)
};

}  // namespace fox::S
