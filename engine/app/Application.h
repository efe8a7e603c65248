#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/Event.h"

namespace fox::engine {

// The engine's platform kinds, with its numeric values.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
    WSAPlayerX86 = 18,
    WSAPlayerX64 = 19,
    WSAPlayerARM = 20,
    PS4 = 25,
    XboxOne = 27,
    tvOS = 31,
    Switch = 32,
};

// The engine's languages, with its numeric values.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43,
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

std::string_view ToString(RuntimePlatform platform);
std::string_view ToString(SystemLanguage language);
std::string_view ToString(NetworkReachability reachability);

// What the engine tells the game about the application and the device. One instance per engine;
// code reads the current one through Application::Current(). Headless, every platform fact is a
// plain setting that tests and the runner can change. Main thread, except the quit flag.
class Application {
public:
    using ErrorHook = std::function<void(std::string)>;

    // The device identifier's file in the persistent data folder.
    static constexpr std::string_view kDeviceIdFileName = "device-id";

    // Reads the environment once: FOXGLOVE_DATA_DIR / XDG_DATA_HOME / HOME for the data folder,
    // FOXGLOVE_CACHE_DIR / XDG_CACHE_HOME / HOME for the cache folder, LANG for the language.
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // The instance SetCurrent installed, else a process-wide default built on first use.
    static Application& Current();
    // nullptr goes back to the default. The caller keeps ownership and must reset it before the
    // instance dies.
    static void SetCurrent(Application* app);

    // Writable per-application folder, without a trailing separator; created on first use.
    const std::string& persistentDataPath();
    // Empty goes back to the environment's folder.
    void SetPersistentDataPath(std::string path);
    const std::string& temporaryCachePath();
    void SetTemporaryCachePath(std::string path);

    RuntimePlatform platform() const { return platform_; }
    void SetPlatform(RuntimePlatform p) { platform_ = p; }
    bool isMobilePlatform() const {
        return platform_ == RuntimePlatform::Android || platform_ == RuntimePlatform::IPhonePlayer;
    }
    const std::string& version() const { return version_; }
    void SetVersion(std::string v) { version_ = std::move(v); }
    bool isEditor() const { return is_editor_; }
    void SetIsEditor(bool v) { is_editor_ = v; }
    bool isDebugBuild() const { return is_debug_build_; }
    void SetIsDebugBuild(bool v) { is_debug_build_ = v; }
    bool isPlaying() const { return is_playing_; }
    void SetIsPlaying(bool v) { is_playing_ = v; }
    SystemLanguage systemLanguage() const { return system_language_; }
    void SetSystemLanguage(SystemLanguage l) { system_language_ = l; }
    bool runInBackground() const { return run_in_background_; }
    void SetRunInBackground(bool v) { run_in_background_ = v; }
    // -1 is the platform default.
    int targetFrameRate() const { return target_frame_rate_; }
    void SetTargetFrameRate(int fps) { target_frame_rate_ = fps; }
    NetworkReachability internetReachability() const { return internet_reachability_; }
    void SetInternetReachability(NetworkReachability r) { internet_reachability_ = r; }

    // 32 lowercase hex digits, made once per data folder and kept in kDeviceIdFileName there.
    // When the folder cannot be written the identifier still holds for this run.
    const std::string& deviceUniqueIdentifier();
    // Overrides the identifier for this instance (fixed ids for tests); empty goes back to the file.
    void SetDeviceUniqueIdentifier(std::string id);

    // Asks the runner to stop after the current frame. The first request wins; later calls change
    // nothing. quitRequested is raised once, on the first request.
    void Quit(int exitCode = 0);
    bool isQuitRequested() const { return quit_requested_.load(); }
    int exitCode() const { return exit_code_.load(); }
    rt::Event<int> quitRequested;
    // The runner raises this once when the application really ends (NotifyQuitting).
    rt::Event<> quitting;
    void NotifyQuitting();

    // Hands an address to the platform's opener; headless, the last one is kept.
    void OpenURL(std::string url) { opened_url_ = std::move(url); }
    const std::string& openedURL() const { return opened_url_; }

    // Problems with the folders and the identifier file; stderr by default.
    void SetErrorHook(ErrorHook hook);

    // Language of a POSIX locale name such as "fr_FR.UTF-8", "zh_TW" or "pt-BR". "C" and "POSIX"
    // are English; an empty name or an unknown language is Unknown.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

private:
    void ReportError(const std::string& message);
    const std::string& EnsureFolder(std::string& path, bool& ensured);

    std::string default_data_path_;
    std::string data_path_;
    bool data_path_ensured_ = false;
    std::string default_cache_path_;
    std::string cache_path_;
    bool cache_path_ensured_ = false;

    RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
    std::string version_ = "0.1.0";
    std::string opened_url_;
    bool is_editor_ = false;
    bool is_debug_build_ = false;
    bool is_playing_ = true;
    SystemLanguage system_language_ = SystemLanguage::Unknown;
    bool run_in_background_ = false;
    int target_frame_rate_ = -1;
    NetworkReachability internet_reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;

    std::optional<std::string> device_id_;
    std::string device_id_override_;

    std::atomic<bool> quit_requested_{false};
    std::atomic<int> exit_code_{0};
    bool quitting_raised_ = false;

    ErrorHook error_hook_;
};

}  // namespace fox::engine
