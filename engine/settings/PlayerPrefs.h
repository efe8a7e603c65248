#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace fox::engine {

// The engine's stored settings: ints, floats and strings by key, kept in one file (kFileName)
// in a folder, normally the application's persistent data folder. Changes live in memory until
// Save() writes the whole file atomically, so a crash loses unsaved changes but never leaves a
// half-written file. Save does not wait for the device (what a killed process saved stays saved);
// Flush() (the engine's end, the destruction of the instance) puts the saves of the run on the
// device at once, so that a start-up's many saves cost no flush each.
//
// A key holds one value of one type: setting another type replaces it, and reading with the
// wrong type gives the default. Keys and strings are UTF-8; invalid sequences become U+FFFD
// when they are set, so what a later run reads back equals what this run reads.
//
// A damaged file (unreadable, truncated, garbage, entries of the wrong shape) is reported once
// through the error hook and whatever cannot be read is ignored; the next Save replaces it.
class PlayerPrefs {
public:
    using ErrorHook = std::function<void(std::string)>;

    static constexpr std::string_view kFileName = "playerprefs.json";
    // Larger files are treated as damaged rather than read.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    // Loads folder/kFileName. Without a hook, errors go to stderr.
    explicit PlayerPrefs(std::string folder, ErrorHook onError = {});
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;
    // Saves pending changes and flushes them.
    ~PlayerPrefs();

    // The instance SetCurrent installed, else the current engine's (made on first use), else a
    // process-wide default on the current Application's persistent data folder, built on first
    // use. Settings read before any engine asked for its own thus still come from the engine's.
    static PlayerPrefs& Current();
    // nullptr goes back to the default. The caller keeps ownership and must reset it before the
    // instance dies.
    static void SetCurrent(PlayerPrefs* prefs);

    void SetInt(std::string_view key, std::int32_t value);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last load or save. False (with the
    // reason reported through the hook) when the file could not be written; the changes stay
    // pending and the next Save tries again.
    bool Save();
    // Saves, then flushes the file to the device when a save since the last flush did not. False
    // (with the reason reported through the hook) when either fails.
    bool Flush();

    const std::string& filePath() const { return path_; }
    void SetErrorHook(ErrorHook hook);

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    void Load();
    void Report(const std::string& message) const;
    template <class T>
    void Set(std::string_view key, T value);
    template <class T>
    const T* Find(std::string_view key) const;
    std::string Serialize() const;

    std::string path_;
    ErrorHook error_hook_;
    mutable std::mutex mutex_;  // guards values_ and the generations
    std::mutex save_mutex_;     // keeps writes in order
    std::map<std::string, Value, std::less<>> values_;
    // Every change bumps changed_; Save writes when it is ahead of saved_.
    std::uint64_t changed_ = 0;
    std::uint64_t saved_ = 0;
    bool unflushed_ = false;  // under save_mutex_
};

}  // namespace fox::engine
