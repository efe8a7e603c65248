#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// A cell value of pages: an item id and an amount.
class CustomKeyValuePair : public rt::Object {
    FOX_CLASS(CustomKeyValuePair, "CorvidLib.SharedLogic.CustomKeyValuePair", rt::Object)
public:
    rt::Nullable<std::string> Key;
    int32_t Value = 0;
    FOX_RECORD(CustomKeyValuePair, FOX_KEY(0, Key), FOX_KEY(1, Value))
};

}  // namespace fox::shared
