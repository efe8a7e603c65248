/*
 * Writes, flushes and reads whole files through POSIX calls. A write fills a uniquely named
 * temporary file beside the target and then renames it over the target; a Flushed write also syncs
 * the file before the rename and the folder after it. Flush does the same two syncs later, for a
 * file written without them. Read checks the file's type and size before it fills the caller's
 * string.
 */
#include "engine/settings/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fox::engine {
namespace {

// The caller passes the error number because cleanup calls may change errno before the text is
// built.
void SetError(std::string* error, const std::string& what, int err) {
    if (error) *error = what + ": " + std::strerror(err);
}

// write may take fewer bytes than offered: if 4 of 10 go through, p moves on by 4 and 6 remain for
// the next turn. On false, errno still belongs to the failed write.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a rename in the folder durable; filesystems that cannot sync folders are not an error.
void SyncFolder(const std::filesystem::path& dir) {
    int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd >= 0) {
        ::fsync(dir_fd);
        ::close(dir_fd);
    }
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string* error,
                       Durability durability) {
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path dir = target.parent_path();
    // A bare file name has an empty parent, and both create_directories and SyncFolder need a real
    // folder.
    if (dir.empty()) dir = ".";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        if (error) *error = "cannot create folder " + dir.string() + ": " + ec.message();
        return false;
    }

    std::string tmp_name = path + ".tmp-XXXXXX";
    // mkstemp replaces the X's in place, so it needs a writable, null-terminated buffer. The file
    // sits beside the target because rename cannot cross filesystems.
    std::vector<char> tmpl(tmp_name.begin(), tmp_name.end());
    tmpl.push_back('\0');
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        SetError(error, "cannot create a temporary file next to " + path, errno);
        return false;
    }
    std::string tmp(tmpl.data());
    auto fail = [&](const std::string& what) {
        // Saved first, since close and unlink may overwrite errno.
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        SetError(error, what, err);
        return false;
    };
    // mkstemp makes the file private (0600); these files hold nothing others should read.
    if (!WriteAll(fd, bytes)) return fail("cannot write " + tmp);
    const bool flushed = durability == Durability::Flushed;
    // Must come before the rename: otherwise a power loss could leave the new name on data that
    // did not reach the device.
    if (flushed && ::fsync(fd) != 0) return fail("cannot flush " + tmp);
    int closed = ::close(fd);
    // Tells fail that the descriptor is gone; closing the number again could hit a file another
    // thread has just opened.
    fd = -1;
    if (closed != 0) return fail("cannot close " + tmp);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot replace " + path);
    if (flushed) SyncFolder(dir);
    return true;
}

bool AtomicFile::Flush(const std::string& path, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "cannot open " + path, errno);
        return false;
    }
    // fsync concerns the file, not what this descriptor wrote, so opening it read-only is enough.
    const bool synced = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    if (!synced) {
        SetError(error, "cannot flush " + path, err);
        return false;
    }
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    SyncFolder(dir.empty() ? std::filesystem::path(".") : dir);
    return true;
}

AtomicFile::ReadStatus AtomicFile::Read(const std::string& path, std::size_t max_bytes, std::string& out,
                                        std::string* error) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a part of the path is not a folder, so the file cannot exist. Missing
        // leaves error untouched.
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
        SetError(error, "cannot open " + path, errno);
        return ReadStatus::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        SetError(error, "cannot inspect " + path, errno);
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        if (error) *error = path + " is not a regular file";
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
        if (error) *error = path + " is larger than " + std::to_string(max_bytes) + " bytes";
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, "cannot read " + path, errno);
            ::close(fd);
            out.clear();
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        // The file may grow while we read; the bound still holds.
        if (out.size() + static_cast<std::size_t>(n) > max_bytes) {
            if (error) *error = path + " is larger than " + std::to_string(max_bytes) + " bytes";
            ::close(fd);
            out.clear();
            return ReadStatus::TooLarge;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

}  // namespace fox::engine
