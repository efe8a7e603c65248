#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/save/FileSystemStorage/ILog.h"
#include "backend/save/FileSystemStorage/ISettingsStore.h"
#include "backend/save/IStorage.h"
#include "core/di/DependencyTable.h"
#include "runtime/Object.h"

namespace fox::backend::SaveSystem::FileSystemStorage {

class LogBatch;

// The save storage on plain files in one folder: the command log as length-prefixed, CRC-checked
// records, the profile as raw bytes with the previous one kept as ".bak", strings and the profile's
// checksum in the key-value store. No transactions; every query reads the files again.
class Storage final : public rt::Object, public IStorage {
    FOX_CLASS(Storage, "CorvidLib.SaveSystem.FileSystemStorage.Storage", rt::Object, IStorage)
    FOX_DEPENDENCIES(Storage, FOX_DEPENDENCY(_log), FOX_DEPENDENCY(_settingsStore))
public:
    static constexpr std::int32_t MaxBytesPerRequest = 10240;
    static constexpr const char* SaveCrcKey = "SaveCRC";

    // Takes the log and the settings store from the global container.
    explicit Storage(std::string savePath);
    Storage(std::string savePath, std::shared_ptr<ILog> log, std::shared_ptr<ISettingsStore> settingsStore);

    // Registers the console log and the engine's stored settings in the global container and opens
    // the storage on the persistent data folder.
    static std::shared_ptr<Storage> MakeDefaultStorage();

    std::string DiskLogPath() const { return _savePath + "/commands.bin"; }
    std::string SavePath() const { return _savePath + "/saveRealtime.bin"; }
    std::string SavePathBak() const { return SavePath() + ".bak"; }
    std::string JsonSavePath() const { return _savePath + "/saveRealtime.json"; }

    void BeginTransaction() override;
    void Commit() override;
    void AddCommand(const Command& command) override;
    std::vector<Command> GetCommands(std::int32_t serialFrom, std::int32_t serialTo) override;
    bool IsHaveAnyCommands() override;
    std::int32_t FirstCommandSerial() override;
    std::int32_t LastCommandSerial() override;
    std::int32_t RemoveCommandsRange(std::int32_t serialFrom, std::int32_t serialTo) override;
    rt::Nullable<rt::Bytes> UserProfile() override;
    void SetUserProfile(const rt::Nullable<rt::Bytes>& value) override;
    bool IsStorageEmpty() override;
    void SetString(std::string_view key, const rt::Nullable<std::string>& val) override;
    rt::Nullable<std::string> GetString(std::string_view key, const rt::Nullable<std::string>& defaultValue) override;
    bool IsUserProfileCorrupted() override { return false; }
    bool IsStringCorrupted(std::string_view) override { return false; }
    void Dispose() override {}

private:
    // Calls onRecord for each record in the read window, in file order, with its batch and its size in
    // the file, until it returns false. Throws CommandLogException for a record that fails its check and
    // std::runtime_error for one that cannot be read.
    void ReadLog(const std::function<bool(const LogBatch* batch, std::int64_t recordBytes)>& onRecord);
    std::vector<Command> ReadAllCommandsFromDisk();
    // What to do when a log record fails its check: the log goes, the profile and its backup stay.
    void OnBrokenLog();
    void SaveSerializedStateOnDisk(const rt::Bytes& data);
    void RemoveFirstNBytesFromFile(const std::string& path, std::int64_t n);
    // The profile files without the backup, which may still hold a good older profile.
    void RemoveProfileFiles();
    void TryDeleteFile(const std::string& path);
    std::int64_t FileSize(const std::string& path);
    // Cuts a record left unfinished by an interrupted write from the end of the log, so that what is
    // appended after it stays readable.
    void CutUnfinishedRecord(int fd);
    void EnsureCollaborators();

    std::shared_ptr<ILog> _log;
    std::shared_ptr<ISettingsStore> _settingsStore;
    std::string _savePath;
    bool _tailChecked = false;
};

}  // namespace fox::backend::SaveSystem::FileSystemStorage
