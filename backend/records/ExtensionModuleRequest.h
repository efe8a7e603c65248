#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Passes opaque bytes to the back-end extension module named by `ModuleType`.
class ExtensionModuleRequest : public rt::Object {
    FOX_CLASS(ExtensionModuleRequest, "S.ExtensionModuleRequest", rt::Object)
public:
    rt::Nullable<std::string> ModuleType;
    rt::Nullable<rt::Bytes> Request;
    FOX_RECORD(ExtensionModuleRequest, FOX_KEY(0, ModuleType), FOX_KEY(1, Request))
};

}  // namespace fox::S
