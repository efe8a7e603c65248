/*
 * Declares a codec record of one nullable string and two integers, with no Def base.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

class DefaultItemDef : public rt::Object {
    FOX_CLASS(DefaultItemDef, "CorvidLib.SharedLogic.DefaultItemDef", rt::Object)
public:
    rt::Nullable<std::string> Name;
    // Both integers start at 0, while Name can also be null.
    int32_t Amount = 0;
    int32_t Level = 0;
    FOX_RECORD(DefaultItemDef, FOX_KEY(0, Name), FOX_KEY(1, Amount), FOX_KEY(2, Level))
};

}  // namespace fox::shared
