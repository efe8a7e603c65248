#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/config/Config.h"
#include "backend/records/DefsData.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/core/Ref.h"
#include "shared-logic/definitions/IGameDefinitions.h"

namespace fox::backend {

// Keeps the definitions set the back-end sent last in "/definitions_mp.bin" and, at start, puts it
// in force when it is newer than the definitions built into the client. Main thread only.
class DefinitionsUpdater : public rt::Object {
    FOX_CLASS(DefinitionsUpdater, "CorvidLib.ServerClientUtils.DefinitionsUpdater", rt::Object)
    FOX_DEPENDENCIES(DefinitionsUpdater, FOX_DEPENDENCY(_config), FOX_DEPENDENCY(_gameDefinitions))
public:
    // A stored file larger than this is treated as damaged.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    // Takes its services from the global container, starts at the built-in version and applies the
    // stored set when it is newer.
    DefinitionsUpdater();

    // Version of the definitions in use.
    std::int32_t DefinitionsVersion = 0;

    // Puts the stored set in force when it is newer than DefinitionsVersion. A stored file that cannot
    // be read is logged and left aside, as is a set whose pages cannot be read.
    void TryUpdateDefinitions();
    // The stored set, or null when there is none; throws when the file cannot be read as one.
    static std::shared_ptr<S::DefsData> ReadDefsData();
    bool IsDefsNewer(const std::shared_ptr<S::DefsData>& set) const;
    // Replaces the stored set; throws when the file cannot be written.
    static void SaveDefinitions(const std::shared_ptr<S::DefsData>& set);
    // The persistent data folder + "/definitions_mp.bin".
    static std::string DefinitionsPath();

    // The set last read from the file, or null.
    static const std::shared_ptr<S::DefsData>& LastReadDefsData() { return _defsData; }

private:
    engine::Ref<Config> _config;
    std::shared_ptr<shared::IGameDefinitions> _gameDefinitions;
    static std::shared_ptr<S::DefsData> _defsData;
};

}  // namespace fox::backend
