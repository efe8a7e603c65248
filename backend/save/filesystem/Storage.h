#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/save/IStorage.h"
#include "backend/save/filesystem/ILog.h"
#include "backend/save/filesystem/ISettingsStore.h"
#include "core/di/DependencyTable.h"
#include "runtime/Object.h"

namespace fox::shared {
class CommandBatch;
}

namespace fox::backend {

// The save storage on plain files in one folder: the command log as length-prefixed, CRC-checked
// records, the profile as raw bytes with the previous one kept as ".bak" (read when the profile
// itself cannot be), strings and the checksums in the key-value store. No transactions; every query
// reads the files again.
class FileSystemSaveStorage final : public rt::Object, public IStorage {
    FOX_CLASS(FileSystemSaveStorage, "CorvidLib.SaveSystem.FileSystemStorage.Storage", rt::Object, IStorage)
    FOX_DEPENDENCIES(FileSystemSaveStorage, FOX_DEPENDENCY(_log), FOX_DEPENDENCY(_settingsStore))
public:
    static constexpr std::int32_t MaxBytesPerRequest = 10240;
    static constexpr const char* SaveCrcKey = "SaveCRC";
    // The checksum of the ".bak" profile, the one "SaveCRC" held when the profile was copied there.
    static constexpr const char* SaveBakCrcKey = "SaveCRCBak";

    // Takes the log and the settings store from the global container.
    explicit FileSystemSaveStorage(std::string savePath);
    FileSystemSaveStorage(std::string savePath, std::shared_ptr<ILog> log,
                          std::shared_ptr<ISettingsStore> settingsStore);

    // Registers the console log and the engine's stored settings in the global container and opens
    // the storage on the persistent data folder.
    static std::shared_ptr<FileSystemSaveStorage> MakeDefaultStorage();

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
    // True when neither the profile nor its backup exists.
    bool IsStorageEmpty() override;
    void SetString(std::string_view key, const rt::Nullable<std::string>& val) override;
    rt::Nullable<std::string> GetString(std::string_view key,
                                        const rt::Nullable<std::string>& defaultValue) override;
    bool IsUserProfileCorrupted() override { return false; }
    bool IsStringCorrupted(std::string_view) override { return false; }
    void Dispose() override {}

private:
    // Calls onRecord for each record in the read window, in file order, with its batch and its size in
    // the file, until it returns false. Throws CommandLogException for a record that fails its check and
    // std::runtime_error for one that cannot be read.
    void ReadLog(
        const std::function<bool(const shared::CommandBatch* batch, std::int64_t recordBytes)>& onRecord);
    std::vector<Command> ReadAllCommandsFromDisk();
    // What to do when a log record fails its check: the log is cut before that record, so the
    // records before it, which passed, stay; the profile and its backup stay too.
    void OnBrokenLog();
    enum class ProfileRead { Ok, Missing, Unreadable, WrongCrc };
    ProfileRead ReadProfileFile(const std::string& path, std::string_view crcKey,
                                rt::Nullable<rt::Bytes>& out);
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
    bool tailChecked_ = false;
    // Where the record that failed its check starts, while the failure is handled.
    std::int64_t brokenRecordAt_ = -1;
};

}  // namespace fox::backend
