#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend::SaveSystem::FileSystemStorage {

// One command inside a record of the command log, laid out as the rules' numbered command.
class LogCommand : public rt::Object {
    FOX_CLASS(LogCommand, "CorvidLib.SaveSystem.FileSystemStorage.LogCommand", rt::Object)
public:
    std::int64_t Timestamp = 0;
    std::int32_t SerialNumber = 0;
    rt::Nullable<rt::Bytes> SerializedCommandData;
    FOX_RECORD(LogCommand, FOX_KEY(0, Timestamp), FOX_KEY(1, SerialNumber), FOX_KEY(2, SerializedCommandData))
};

}  // namespace fox::backend::SaveSystem::FileSystemStorage
