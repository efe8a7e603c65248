/*
 * Keeps the save as plain files: a log of commands, the current profile and a backup of the
 * previous one, with both profile checksums in the settings store. Commands are appended as framed
 * records, and queries walk the log again through ReadLog, which hands each decoded batch to a
 * callback. A record with a wrong checksum ends the walk and has the log shortened at that point.
 * Profiles are replaced whole, backup first, so that UserProfile can fall back to the older one
 * when the newer fails its check.
 */
#include "backend/save/filesystem/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "backend/save/filesystem/CommandLogException.h"
#include "backend/save/filesystem/ConsoleLog.h"
#include "backend/save/filesystem/DefaultSettingsStore.h"
#include "backend/utils/Crc32.h"
#include "core/di/ContainerHolder.h"
#include "engine/app/Application.h"
#include "engine/settings/AtomicFile.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/base/CommandBatch.h"

namespace fox::backend {
namespace {

constexpr const char* kTag = "SaveSystem";
// Record framing: a 4-byte length before the payload and a 4-byte CRC-32 after it.
constexpr std::int64_t kFrameBytes = 8;
// A profile larger than this is treated as unreadable rather than loaded.
constexpr std::size_t kMaxProfileBytes = 256u << 20;

// Reads little-endian whatever the machine's byte order: 10 27 00 00 gives 0x2710, which is 10000.
// Each byte is widened before its shift, since shifting a promoted int by 24 could reach the sign
// bit.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Appends the low byte first, the order ReadU32 expects: 0x12345678 becomes 78 56 34 12.
void WriteU32(rt::Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Log records and profiles share this checksum. Changing the polynomial or the seed would make
// existing logs and profiles fail their checks.
std::uint32_t Crc(std::span<const std::uint8_t> bytes) {
    return Crc32::Compute(Crc32::DefaultPolynomial, Crc32::DefaultSeed, bytes);
}

// Reads errno when called, so it has to run before another system call can replace the value.
std::runtime_error Errno(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

// Closes the descriptor when the scope ends.
struct Fd {
    int fd;
    ~Fd() {
        // A failed open leaves -1 here, which must not be passed to close.
        if (fd >= 0) ::close(fd);
    }
};

// Any failure of stat counts as absent, not just a missing file.
bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

FileSystemSaveStorage::FileSystemSaveStorage(std::string savePath) : _savePath(std::move(savePath)) {
    // BuildUp comes first, so that a default is created only for a collaborator the container left
    // null.
    core::ContainerHolder::Container()->BuildUp(*this);
    EnsureCollaborators();
}

// Bypasses the container; a null argument is replaced by the default implementation.
FileSystemSaveStorage::FileSystemSaveStorage(std::string savePath, std::shared_ptr<ILog> log,
                                             std::shared_ptr<ISettingsStore> settingsStore)
    : _log(std::move(log)), _settingsStore(std::move(settingsStore)), _savePath(std::move(savePath)) {
    EnsureCollaborators();
}

void FileSystemSaveStorage::EnsureCollaborators() {
    // A container without the registrations must not leave the storage with nothing to call.
    if (!_log) _log = std::make_shared<ConsoleLog>();
    if (!_settingsStore) _settingsStore = std::make_shared<DefaultSettingsStore>();
}

std::shared_ptr<FileSystemSaveStorage> FileSystemSaveStorage::MakeDefaultStorage() {
    auto container = core::ContainerHolder::Container();
    // Both registrations must precede the construction below, because that constructor takes its
    // collaborators from this container.
    container->RegisterInstance<ILog>(std::make_shared<ConsoleLog>());
    container->RegisterInstance<ISettingsStore>(std::make_shared<DefaultSettingsStore>());
    return std::make_shared<FileSystemSaveStorage>(engine::Application::Current().persistentDataPath());
}

// Writes made before Commit take effect one by one, and none of them can be rolled back.
void FileSystemSaveStorage::BeginTransaction() {
    _log->Log("FileSystemStorage.Storage doesn't support transactions");
}

void FileSystemSaveStorage::Commit() {
    _log->Log("FileSystemStorage.Storage doesn't support transactions");
}

// Walks the records by their length fields alone, without checking checksums, and truncates the
// file where the next record no longer fits. With a size of 100 and a first record of 40 payload
// bytes, pos moves to 48; if the next length says 60, only 44 would fit, so the last 52 bytes are
// cut.
void FileSystemSaveStorage::CutUnfinishedRecord(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw Errno("cannot read the size of " + DiskLogPath());
    const std::int64_t size = st.st_size;
    std::int64_t pos = 0;
    while (pos + 4 <= size) {
        std::array<std::uint8_t, 4> header{};
        // pread takes its own offset and leaves the position of the descriptor alone.
        if (::pread(fd, header.data(), 4, pos) != 4) throw Errno("cannot read " + DiskLogPath());
        const auto length = static_cast<std::int32_t>(ReadU32(header.data()));
        if (length < 0 || length > size - pos - kFrameBytes) break;
        pos += kFrameBytes + length;
    }
    // One to three leftover bytes, too few for a length field, also end the loop with pos short of
    // size and are cut.
    if (pos == size) return;
    if (::ftruncate(fd, pos) != 0) throw Errno("cannot cut " + DiskLogPath());
    _log->ServerLogError(kTag, "CommandProcessor: Cut " + std::to_string(size - pos) +
                                   " bytes of an unfinished record from the end of the log");
}

// Wraps the command in a batch of its own and appends it as one record: length, compressed
// payload, CRC of the payload. A failure is logged and thrown on, with the file cut back to its
// earlier size if the write had begun.
void FileSystemSaveStorage::AddCommand(const Command& command) {
    const std::string path = DiskLogPath();
    try {
        shared::CommandBatch batch;
        auto logged = std::make_shared<shared::Command>();
        logged->SerializedCommandData = command.SerializedCommandData;
        logged->SerialNumber = command.SerialNumber;
        logged->Timestamp = command.Timestamp;
        batch.commandsList->push_back(std::move(logged));
        batch.controlHash = command.Hash.value_or(0);
        batch.DefinitionsVersion = command.DefinitionsVersion;
        batch.SharedLogicCrc = command.SharedLogicCrc;

        // Four bytes are held free for the length, which is known only after the payload has been
        // serialized behind them.
        rt::Bytes record(4);
        const std::size_t length = platform::LZ4MessagePackSerializer::Serialize(record, batch);
        // The length is read back as a signed 32-bit number, and a negative one is taken for a cut
        // record, so the whole frame must stay within that range.
        if (length > static_cast<std::size_t>(INT32_MAX) - kFrameBytes)
            throw std::length_error("command too large");
        const std::uint32_t n = static_cast<std::uint32_t>(length);
        for (int i = 0; i < 4; ++i) record[i] = static_cast<std::uint8_t>(n >> (8 * i));
        // The checksum is computed before WriteU32 runs, so the span is no longer in use when the
        // vector grows and may move its bytes.
        WriteU32(record, Crc(std::span<const std::uint8_t>(record).subspan(4, length)));

        // O_APPEND puts each write at the current end, which is also right after a truncation.
        // Read access is needed for the tail check.
        Fd file{::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644)};
        if (file.fd < 0) throw Errno("cannot open " + path);
        // Checked once per storage object, before its first append: anything written behind a
        // partial record would be swallowed by that record's length. The flag is set only after
        // the check succeeds, so a check that throws is repeated on the next command.
        if (!tailChecked_) {
            CutUnfinishedRecord(file.fd);
            tailChecked_ = true;
        }
        struct stat st {};
        if (::fstat(file.fd, &st) != 0) throw Errno("cannot read the size of " + path);
        // One record per write call; a failed write is cut off again so the log keeps its framing.
        std::size_t written = 0;
        while (written < record.size()) {
            const ssize_t r = ::write(file.fd, record.data() + written, record.size() - written);
            // A signal interrupted the call before any byte was written, so the same bytes are
            // tried again.
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) {
                // The error text is taken before ftruncate, which may change errno.
                const std::runtime_error error = Errno("cannot write " + path);
                [[maybe_unused]] const int cut = ::ftruncate(file.fd, st.st_size);
                throw error;
            }
            // A write may accept only part of the buffer; the loop continues with the rest.
            written += static_cast<std::size_t>(r);
        }
        _log->ServerLogInfo(kTag,
                            "CommandProcessor: Added " + std::to_string(record.size()) + " bytes to log");
    } catch (const std::exception& e) {
        _log->ServerLogError(kTag, "CommandProcessor: Can't append commands to binary log " + path +
                                       " exception: " + e.what() + " ");
        // The caller must not take the command for stored.
        throw;
    }
}

// Throws when the file cannot be opened, so callers test for its existence first. The two kinds of
// failure matter to them: CommandLogException leads to OnBrokenLog, while other errors are only
// logged and leave the file as it is.
void FileSystemSaveStorage::ReadLog(
    const std::function<bool(const shared::CommandBatch* batch, std::int64_t recordBytes)>& onRecord) {
    const std::string path = DiskLogPath();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    in.seekg(0, std::ios::end);
    const std::int64_t size = in.tellg();
    in.seekg(0);
    std::int64_t pos = 0;
    rt::Bytes payload;
    // The limit is tested where a record starts, so a record that begins inside the window is read
    // whole. With records of 6000 bytes, those at 0 and 6000 are read, and the walk stops at 12000
    // because that is past 10240.
    while (pos != size && pos < MaxBytesPerRequest) {
        std::array<std::uint8_t, 4> word{};
        if (size - pos < 4 || !in.read(reinterpret_cast<char*>(word.data()), 4)) {
            throw std::runtime_error("the record at " + std::to_string(pos) + " is cut short");
        }
        const auto length = static_cast<std::int32_t>(ReadU32(word.data()));
        // Checked before the buffer is resized, so a damaged length cannot ask for more memory
        // than the file has bytes. The subtraction is done in 64 bits and cannot overflow.
        if (length < 0 || length > size - pos - kFrameBytes) {
            throw std::runtime_error("the record at " + std::to_string(pos) + " is cut short");
        }
        payload.resize(static_cast<std::size_t>(length));
        if (!in.read(reinterpret_cast<char*>(payload.data()), length) ||
            !in.read(reinterpret_cast<char*>(word.data()), 4)) {
            throw std::runtime_error("cannot read the record at " + std::to_string(pos));
        }
        const std::uint32_t stored = ReadU32(word.data());
        const std::uint32_t computed = Crc(payload);
        // Compared before decoding, so the deserializer does not see a payload that fails its
        // checksum.
        if (stored != computed) {
            _log->ServerLogError(kTag, "Broken command in log, wrong CRC " + std::to_string(stored) + " " +
                                           std::to_string(computed));
            // pos still points to the start of this record, since it moves on only after the
            // check; OnBrokenLog truncates the file there.
            brokenRecordAt_ = pos;
            throw CommandLogException(CommandLogException::ExceptionType::WrongCRC, "wrong CRC");
        }
        auto batch = platform::LZ4MessagePackSerializer::Deserialize<shared::CommandBatch>(payload);
        const std::int64_t recordBytes = kFrameBytes + length;
        pos += recordBytes;
        // The callback ends the walk by returning false; the records after this one are then not
        // read.
        if (!onRecord(batch.get(), recordBytes)) return;
    }
}

// Returns the commands in file order, and after a failure those collected before it. Calling it
// can change the file, because a record with a wrong checksum has the log shortened.
std::vector<Command> FileSystemSaveStorage::ReadAllCommandsFromDisk() {
    std::vector<Command> commands;
    if (!FileExists(DiskLogPath())) return commands;
    try {
        ReadLog([&](const shared::CommandBatch* batch, std::int64_t) {
            // A batch that decodes to nothing is passed over and the walk goes on.
            if (batch == nullptr || batch->commandsList.IsNull()) return true;
            const auto& list = *batch->commandsList;
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (!list[i]) continue;
                Command command;
                command.SerialNumber = list[i]->SerialNumber;
                command.SerializedCommandData = list[i]->SerializedCommandData;
                command.Timestamp = list[i]->Timestamp;
                // The versions are stored once per batch, so each of its commands receives the
                // same pair.
                command.DefinitionsVersion = batch->DefinitionsVersion;
                command.SharedLogicCrc = batch->SharedLogicCrc;
                // The batch has a single control hash, which belongs to its last command: in a
                // list of three, the first two get none.
                if (i + 1 == list.size()) command.Hash = batch->controlHash;
                commands.push_back(std::move(command));
            }
            return true;
        });
    } catch (const CommandLogException&) {
        OnBrokenLog();
    } catch (const std::exception& e) {
        _log->ServerLogError(
            kTag,
            std::string("CommandProcessor: Can't restore serialized SL commands from disk. ") + e.what());
    }
    return commands;
}

void FileSystemSaveStorage::OnBrokenLog() {
    // The records before the damaged one passed their checks: only the damaged one and what follows go.
    const std::string path = DiskLogPath();
    // With good records of 48 and 60 bytes and damage in the third, the file is cut to 108 bytes.
    // Damage at position 0 leaves nothing worth keeping, so the file is deleted, as it is when
    // truncating fails.
    if (brokenRecordAt_ <= 0 || ::truncate(path.c_str(), brokenRecordAt_) != 0) TryDeleteFile(path);
    // Reset so that a position from this failure is not used for a later one.
    brokenRecordAt_ = -1;
    _log->ServerLogError(kTag, "CommandProcessor: File commands.bin corrupted!Please restart the game.");
}

// Both ends are included: 5 to 7 selects serials 5, 6 and 7. A range whose start lies above its
// end selects nothing.
std::vector<Command> FileSystemSaveStorage::GetCommands(std::int32_t serialFrom, std::int32_t serialTo) {
    std::vector<Command> result;
    for (auto& command : ReadAllCommandsFromDisk()) {
        if (command.SerialNumber >= serialFrom && command.SerialNumber <= serialTo)
            result.push_back(std::move(command));
    }
    return result;
}

// Judged by the file size alone, without decoding a record; a missing file counts as size 0.
bool FileSystemSaveStorage::IsHaveAnyCommands() {
    return FileSize(DiskLogPath()) > 0;
}

// Reads the log again on each call instead of keeping the serial in memory.
std::int32_t FileSystemSaveStorage::FirstCommandSerial() {
    const auto commands = ReadAllCommandsFromDisk();
    return commands.empty() ? 0 : commands.front().SerialNumber;
}

std::int32_t FileSystemSaveStorage::LastCommandSerial() {
    const auto commands = ReadAllCommandsFromDisk();
    return commands.empty() ? 0 : commands.back().SerialNumber;
}

// Looks for the record whose first command has serialTo and cuts the file from its beginning
// through that record. With one-command records 5, 6 and 7 of 48, 60 and 50 bytes, serialTo 6
// removes 108 bytes and leaves record 7 at the front.
std::int32_t FileSystemSaveStorage::RemoveCommandsRange(std::int32_t serialFrom, std::int32_t serialTo) {
    // Wraps as the original's int arithmetic did.
    const auto result = static_cast<std::int32_t>(static_cast<std::int64_t>(serialTo) - serialFrom);
    if (serialFrom != FirstCommandSerial()) {
        _log->LogError("FileSystemStorage.Storage doesn't support removing not from the first command");
    }
    const std::string path = DiskLogPath();
    if (!FileExists(path)) return result;
    try {
        std::int64_t bytes = 0;
        bool found = false;
        ReadLog([&](const shared::CommandBatch* batch, std::int64_t recordBytes) {
            // Added before the comparison, so the matching record is itself part of what is
            // removed.
            bytes += recordBytes;
            if (batch != nullptr && batch->commandsList.HasValue() && !batch->commandsList->empty() &&
                batch->commandsList->front() && batch->commandsList->front()->SerialNumber == serialTo) {
                found = true;
                return false;
            }
            return true;
        });
        // Without a match the byte count covers records that were not asked for, so the file is
        // left untouched.
        if (found) {
            RemoveFirstNBytesFromFile(path, bytes);
        } else {
            _log->LogError("Can't find command with serialTo = " + std::to_string(serialTo));
        }
    } catch (const CommandLogException&) {
        OnBrokenLog();
    } catch (const std::exception& e) {
        _log->ServerLogError(
            kTag,
            std::string("CommandProcessor: Can't restore serialized SL commands from disk. ") + e.what());
    }
    return result;
}

void FileSystemSaveStorage::RemoveFirstNBytesFromFile(const std::string& path, std::int64_t n) {
    std::string content;
    std::string error;
    if (engine::AtomicFile::Read(path, SIZE_MAX, content, &error) != engine::AtomicFile::ReadStatus::Ok) {
        throw std::runtime_error("cannot read " + path + ": " + error);
    }
    // Clamped because substr throws when its start lies beyond the end; removing the whole content
    // gives an empty log.
    const std::size_t cut = std::min(content.size(), static_cast<std::size_t>(n));
    // Replaced whole, so an interruption leaves the old log rather than a half-written one.
    if (!engine::AtomicFile::Write(path, std::string_view(content).substr(cut), &error)) {
        throw std::runtime_error("cannot write " + path + ": " + error);
    }
}

// Fills `out` only when it returns Ok. A missing file is reported before the checksum is looked
// up, so a checksum left in the settings by a deleted profile does no harm.
FileSystemSaveStorage::ProfileRead FileSystemSaveStorage::ReadProfileFile(const std::string& path,
                                                                          std::string_view crcKey,
                                                                          rt::Nullable<rt::Bytes>& out) {
    std::string content;
    std::string error;
    const auto status = engine::AtomicFile::Read(path, kMaxProfileBytes, content, &error);
    if (status == engine::AtomicFile::ReadStatus::Missing) return ProfileRead::Missing;
    if (status != engine::AtomicFile::ReadStatus::Ok) return ProfileRead::Unreadable;
    rt::Bytes data(content.begin(), content.end());
    const std::int32_t stored = _settingsStore->GetInt(crcKey, 0);
    // Zero is also what the store answers when no checksum was saved, so such a profile is
    // accepted unchecked. The store holds signed integers, hence the cast: a CRC of 0xFFFFFFFF is
    // kept and compared as -1.
    if (stored != 0 && stored != static_cast<std::int32_t>(Crc(data))) return ProfileRead::WrongCrc;
    out = std::move(data);
    return ProfileRead::Ok;
}

// Tries the current profile, then the backup, and returns null only if neither can be used.
rt::Nullable<rt::Bytes> FileSystemSaveStorage::UserProfile() {
    rt::Nullable<rt::Bytes> data;
    switch (ReadProfileFile(SavePath(), SaveCrcKey, data)) {
        case ProfileRead::Ok: return data;
        case ProfileRead::Missing: break;
        case ProfileRead::Unreadable:
            _log->ServerLogError(
                kTag, "FileSystemStorage.Storage: can't read UserProfile bytes from file, returning null");
            // With the bad file gone, the next save finds no current profile and skips the backup
            // step; otherwise it could copy the damaged bytes over a good backup.
            RemoveProfileFiles();
            break;
        case ProfileRead::WrongCrc:
            _log->ServerLogError(
                kTag, "FileSystemStorage.Storage: file with UserProfile has wrong CRC, returning null!");
            RemoveProfileFiles();
            break;
    }
    // The profile before the last write, checked against the checksum it was written with.
    rt::Nullable<rt::Bytes> previous;
    if (ReadProfileFile(SavePathBak(), SaveBakCrcKey, previous) == ProfileRead::Ok) {
        _log->ServerLogInfo(kTag,
                            "FileSystemStorage.Storage: UserProfile read from its backup " + SavePathBak());
        return previous;
    }
    return nullptr;
}

void FileSystemSaveStorage::SetUserProfile(const rt::Nullable<rt::Bytes>& value) {
    if (value.IsNull()) return;
    SaveSerializedStateOnDisk(*value);
}

// The order keeps one profile readable at each step. Replacing A by B writes A to the backup, then
// A's checksum, then B to the main file, then B's checksum. If this stops before the last step, B
// fails against A's checksum and UserProfile returns A from the backup; if it stops before B is
// written, the main file still holds A.
void FileSystemSaveStorage::SaveSerializedStateOnDisk(const rt::Bytes& data) {
    const std::string path = SavePath();
    try {
        std::string error;
        std::string previous;
        const auto status = engine::AtomicFile::Read(path, kMaxProfileBytes, previous, &error);
        if (status == engine::AtomicFile::ReadStatus::Ok) {
            if (!engine::AtomicFile::Write(SavePathBak(), previous, &error)) throw std::runtime_error(error);
            // The backup is checked against the checksum its content was written with.
            _settingsStore->SetInt(SaveBakCrcKey, _settingsStore->GetInt(SaveCrcKey, 0));
        } else if (status != engine::AtomicFile::ReadStatus::Missing) {
            throw std::runtime_error(error.empty() ? "cannot read " + path : error);
        }
        const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
        if (!engine::AtomicFile::Write(path, bytes, &error)) throw std::runtime_error(error);
    } catch (const std::exception& e) {
        _log->LogWarning(std::string("Error writing save: ") + e.what());
        // The old checksum still describes what the file holds.
        return;
    }
    // Reached only after the new profile has been written.
    _settingsStore->SetInt(SaveCrcKey, static_cast<std::int32_t>(Crc(data)));
}

// A backup alone counts as content, because UserProfile can still restore the profile from it.
bool FileSystemSaveStorage::IsStorageEmpty() {
    return !FileExists(SavePath()) && !FileExists(SavePathBak());
}

// The settings store has no null, so null is kept as empty text and cannot be told from an empty
// string later.
void FileSystemSaveStorage::SetString(std::string_view key, const rt::Nullable<std::string>& val) {
    _settingsStore->SetString(key, val.ValueOr(std::string()));
}

rt::Nullable<std::string> FileSystemSaveStorage::GetString(std::string_view key,
                                                           const rt::Nullable<std::string>& defaultValue) {
    // A null default is passed on as empty text, so the result is not null even for an unknown
    // key.
    return _settingsStore->GetString(key, defaultValue.ValueOr(std::string()));
}

void FileSystemSaveStorage::RemoveProfileFiles() {
    TryDeleteFile(SavePath());
    TryDeleteFile(JsonSavePath());
}

// The result is ignored, since the file may well not exist, as with the JSON save in
// RemoveProfileFiles.
void FileSystemSaveStorage::TryDeleteFile(const std::string& path) {
    ::unlink(path.c_str());
}

std::int64_t FileSystemSaveStorage::FileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // A missing file or folder is an ordinary empty log and is not reported; other failures
        // are logged but also answer 0.
        if (errno == ENOENT || errno == ENOTDIR) return 0;
        _log->ServerLogError(
            kTag, "Can't get file size from " + path + " exception: " + std::strerror(errno) + " ");
        return 0;
    }
    return st.st_size;
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::FileSystemSaveStorage)
