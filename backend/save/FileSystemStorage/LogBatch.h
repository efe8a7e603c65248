#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backend/save/FileSystemStorage/LogCommand.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend::SaveSystem::FileSystemStorage {

// The payload of one record of the command log, laid out as the rules' command batch so that a
// log record holds the same bytes the back-end receives.
class LogBatch : public rt::Object {
    FOX_CLASS(LogBatch, "CorvidLib.SaveSystem.FileSystemStorage.LogBatch", rt::Object)
public:
    rt::Nullable<std::vector<std::shared_ptr<LogCommand>>> commandsList = std::vector<std::shared_ptr<LogCommand>>{};
    std::int32_t controlHash = 0;
    std::uint32_t SharedLogicCrc = 0;
    std::uint32_t DefinitionsVersion = 0;
    bool IsEditor = false;
    FOX_RECORD(LogBatch,
               FOX_KEY(0, commandsList),
               FOX_KEY(1, controlHash),
               FOX_KEY(2, SharedLogicCrc),
               FOX_KEY(3, DefinitionsVersion),
               FOX_KEY(4, IsEditor))
};

}  // namespace fox::backend::SaveSystem::FileSystemStorage
