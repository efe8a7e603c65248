/*
 * Stores the back-end's definitions set in a file and applies it over the built-in definitions at
 * start. The constructor fixes the version to compare with, then TryUpdateDefinitions reads the
 * file, compares versions and passes the pages to DefinitionsUtils. SaveDefinitions only writes
 * the file, so a saved set takes effect at the next TryUpdateDefinitions.
 */
#include "backend/definitions/DefinitionsUpdater.h"

#include <stdexcept>

#include "backend/definitions/DefinitionsUtils.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "engine/settings/AtomicFile.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::backend {

// Shared by all instances. It holds the last set read even when that set was not newer or its
// pages were refused.
std::shared_ptr<S::DefsData> DefinitionsUpdater::_defsData;

// The order matters: BuildUp supplies the config and the definitions object, and the built-in
// version must be known before the stored set is compared. Without a config the version stays 0,
// so a stored set of version 1 or more counts as newer.
DefinitionsUpdater::DefinitionsUpdater() {
    core::ContainerHolder::Container()->BuildUp(*this);
    if (_config && _config->SharedConfig) {
        DefinitionsVersion = static_cast<std::int32_t>(_config->SharedConfig->DefinitionsVersion);
    }
    TryUpdateDefinitions();
}

std::string DefinitionsUpdater::DefinitionsPath() {
    return engine::Application::Current().persistentDataPath() + "/definitions_mp.bin";
}

// A missing file is the normal first start and gives null. Each other failure throws, so the
// caller can tell "nothing stored" from "damaged".
std::shared_ptr<S::DefsData> DefinitionsUpdater::ReadDefsData() {
    std::string bytes;
    std::string error;
    switch (engine::AtomicFile::Read(DefinitionsPath(), kMaxFileBytes, bytes, &error)) {
        case engine::AtomicFile::ReadStatus::Missing: return nullptr;
        case engine::AtomicFile::ReadStatus::TooLarge:
            throw std::runtime_error("the stored definitions are larger than " +
                                     std::to_string(kMaxFileBytes) + " bytes");
        case engine::AtomicFile::ReadStatus::Failed:
            throw std::runtime_error("the stored definitions cannot be read: " + error);
        case engine::AtomicFile::ReadStatus::Ok: break;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    auto set = platform::LZ4MessagePackSerializer::Deserialize<S::DefsData>(std::span(data, bytes.size()));
    // The bytes can decode without error and still yield a null set; that counts as damage, not as
    // a missing file.
    if (!set) throw std::runtime_error("the stored definitions hold no set");
    return set;
}

void DefinitionsUpdater::TryUpdateDefinitions() {
    try {
        _defsData = ReadDefsData();
    } catch (const std::exception& e) {
        // A damaged file must not stop every later start; the built-in definitions stay.
        _defsData = nullptr;
        core::ConsoleLog::LogError(std::string("Stored definitions ignored: ") + e.what());
        return;
    }
    if (!IsDefsNewer(_defsData)) return;
    if (!_gameDefinitions) {
        core::ConsoleLog::LogWarning("Cannot resolve instance of IGameDefinitions - skip definitions update");
        return;
    }
    // The version moves only with pages that were put in force.
    if (DefinitionsUtils::UpdateDefinitions(*_defsData, *_gameDefinitions).Loaded)
        DefinitionsVersion = _defsData->Version;
}

// Strictly newer: with version 7 in use, a stored 8 is applied, while a stored 7 or 6 is not. A
// null set is never newer.
bool DefinitionsUpdater::IsDefsNewer(const std::shared_ptr<S::DefsData>& set) const {
    return set && set->Version > DefinitionsVersion;
}

void DefinitionsUpdater::SaveDefinitions(const std::shared_ptr<S::DefsData>& set) {
    const rt::Bytes bytes = platform::LZ4MessagePackSerializer::Serialize(set);
    std::string error;
    // A copy of what the back-end serves, taken on the way to the menu: a power loss that takes it
    // back costs a download, so the write waits for no device flush.
    if (!engine::AtomicFile::Write(
            DefinitionsPath(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
            &error, engine::AtomicFile::Durability::Unflushed)) {
        throw std::runtime_error("the definitions cannot be stored: " + error);
    }
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::DefinitionsUpdater)
