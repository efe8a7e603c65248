/*
 * Answers process-wide questions: where data and cache files live, which device and language this
 * is, and whether a quit was requested. The constructor only works out default paths and the
 * language; folders are created when first asked for, and the device identifier is read from, or
 * written to, the data folder when first needed. Changing a path resets what was derived from it.
 * Callers reach the active instance through an atomic pointer. Folder and identifier failures go
 * to an error hook or stderr, while the call still returns a value.
 */
#include "engine/app/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "engine/settings/AtomicFile.h"

namespace fox::engine {
namespace {

// Not owned. Null means that Current() hands out its fallback instance.
std::atomic<Application*> g_current{nullptr};

// An unset variable and an empty one look the same to callers, which lets them test with empty()
// alone.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// $HOME comes first, so a user can redirect it; the password database serves processes started
// without it. Empty when neither knows a folder.
std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no limit, hence the fixed size in its place.
    std::string buf(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    struct passwd pw {};
    struct passwd* result = nullptr;
    // A return of 0 with a null result means that the user has no entry, so both are checked.
    // pw_dir points into buf; returning it as a std::string copies it before buf goes away.
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_dir)
        return result->pw_dir;
    return {};
}

// Lets callers append "/name" without doubling the slash: "/data//" becomes "/data". A lone "/"
// stays, since stripping it would turn the root into an empty path.
std::string StripTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// override_var, else $xdg_var/foxglove when absolute (relative ones are ignored, as the XDG rules
// say), else ~/home_suffix/foxglove, else a folder under the system's temporary folder.
std::string DefaultFolder(const char* override_var, const char* xdg_var, const char* home_suffix,
                          const char* tmp_name) {
    std::string path = Env(override_var);
    // The override names the folder itself: no "/foxglove" is added, and a relative path is
    // accepted.
    if (!path.empty()) return StripTrailingSlashes(path);
    path = Env(xdg_var);
    if (!path.empty() && path.front() == '/') return StripTrailingSlashes(path) + "/foxglove";
    std::string home = HomeFolder();
    if (!home.empty()) return StripTrailingSlashes(home) + "/" + home_suffix + "/foxglove";
    std::error_code ec;
    // The error_code overload reports failure through ec, where the plain one would throw.
    std::string tmp = std::filesystem::temp_directory_path(ec).string();
    if (ec || tmp.empty()) tmp = "/tmp";
    // The user id keeps users of a shared temporary folder apart: user 1000 gets
    // "/tmp/foxglove-data-1000" for data.
    return StripTrailingSlashes(tmp) + "/" + tmp_name + "-" + std::to_string(::getuid());
}

// Accepts 1 to 128 ASCII letters, digits, '-' and '_'. Whitespace fails, so text read from a file
// has to be trimmed first.
bool IsValidDeviceId(std::string_view id) {
    if (id.empty() || id.size() > 128) return false;
    for (char c : id) {
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                  c == '_';
        if (!ok) return false;
    }
    return true;
}

// Builds 128 bits as 32 lower-case hex digits, a form that IsValidDeviceId accepts when the file
// is read back.
std::string NewDeviceId() {
    std::uint32_t words[4];
    // random_device may throw on construction or on a read; the handler then overwrites all four
    // words, including those already drawn.
    try {
        std::random_device rd;
        for (auto& w : words) w = rd();
    } catch (...) {
        // No entropy source: time, process and address still tell devices apart.
        auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        auto here = reinterpret_cast<std::uintptr_t>(&words);
        // seed_seq keeps 32 bits of each value, so the 64-bit time and address go in as two halves
        // each.
        std::seed_seq seq{static_cast<unsigned>(::getpid()), static_cast<unsigned>(now),
                          static_cast<unsigned>(now >> 32), static_cast<unsigned>(here),
                          static_cast<unsigned>(static_cast<std::uint64_t>(here) >> 32)};
        seq.generate(std::begin(words), std::end(words));
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    // Takes the highest four bits first, so leading zeros are kept and each word gives exactly
    // eight digits: 0x00AB12CD becomes "00ab12cd".
    for (std::uint32_t w : words)
        for (int shift = 28; shift >= 0; shift -= 4) id += kHex[(w >> shift) & 0xF];
    return id;
}

}  // namespace

// The defaults are kept beside the active paths so that a setter given an empty path can go back
// to them. data_path_ and cache_path_ copy their defaults, which therefore have to be declared
// before them in the class.
Application::Application()
    : default_data_path_(
          DefaultFolder("FOXGLOVE_DATA_DIR", "XDG_DATA_HOME", ".local/share", "foxglove-data")),
      data_path_(default_data_path_),
      default_cache_path_(DefaultFolder("FOXGLOVE_CACHE_DIR", "XDG_CACHE_HOME", ".cache", "foxglove-cache")),
      cache_path_(default_cache_path_),
      system_language_(LanguageFromLocale(Env("LANG"))) {}

Application::~Application() {
    Application* self = this;
    // Clears the pointer only if it still names this instance; destroying an older one leaves a
    // newer current one in place. The exchange needs a variable it can write to, hence the local
    // copy of this.
    g_current.compare_exchange_strong(self, nullptr);
}

Application& Application::Current() {
    if (Application* app = g_current.load()) return *app;
    // Built on the first call made with no current instance, and never stored in g_current, so a
    // later SetCurrent takes over at once. State set on the fallback does not carry across.
    static Application fallback;
    return fallback;
}

// The caller keeps ownership. Null brings the fallback back.
void Application::SetCurrent(Application* app) {
    g_current.store(app);
}

const std::string& Application::EnsureFolder(std::string& path, bool& ensured) {
    if (!ensured) {
        // Set before the attempt, so a failure is reported once per path and not retried, and an
        // error hook that asks for the same path does not recurse.
        ensured = true;
        std::error_code ec;
        // A folder that already exists is no error here.
        std::filesystem::create_directories(path, ec);
        if (ec) ReportError("Application: cannot create folder " + path + ": " + ec.message());
    }
    // The path comes back even when creation failed; the caller meets the failure when it uses the
    // folder.
    return path;
}

const std::string& Application::persistentDataPath() {
    return EnsureFolder(data_path_, data_path_ensured_);
}

void Application::SetPersistentDataPath(std::string path) {
    data_path_ = path.empty() ? default_data_path_ : StripTrailingSlashes(std::move(path));
    // The new folder has not been created yet; the next persistentDataPath() call does that.
    data_path_ensured_ = false;
    // The identifier is stored in the data folder, so the cached one belongs to the old path. The
    // next request reads or makes the one in the new folder.
    device_id_.reset();
}

const std::string& Application::temporaryCachePath() {
    return EnsureFolder(cache_path_, cache_path_ensured_);
}

void Application::SetTemporaryCachePath(std::string path) {
    cache_path_ = path.empty() ? default_cache_path_ : StripTrailingSlashes(std::move(path));
    cache_path_ensured_ = false;
}

// Looks in order at the override, the cached value, the file in the data folder, and finally makes
// a new identifier. The file is touched only when the first two are empty.
const std::string& Application::deviceUniqueIdentifier() {
    if (!device_id_override_.empty()) return device_id_override_;
    if (device_id_) return *device_id_;
    std::string file = persistentDataPath() + "/" + std::string(kDeviceIdFileName);
    std::string content, error;
    switch (AtomicFile::Read(file, 4096, content, &error)) {
        case AtomicFile::ReadStatus::Ok: {
            // The file is written with a closing newline, which must go before validation. Content
            // that is all whitespace is cut to nothing and then fails the check.
            std::size_t end = content.find_last_not_of(" \t\r\n");
            content.resize(end == std::string::npos ? 0 : end + 1);
            if (IsValidDeviceId(content)) {
                device_id_ = content;
                return *device_id_;
            }
            ReportError("Application: " + file + " holds no valid device identifier; making a new one");
            break;
        }
        // The normal case at a first start, so nothing is reported.
        case AtomicFile::ReadStatus::Missing: break;
        default: ReportError("Application: " + error + "; making a new device identifier"); break;
    }
    // Cached before the write, so a failed write still leaves one identifier for the rest of this
    // run; the next run would make another.
    device_id_ = NewDeviceId();
    // Made once, at the first start; waiting for the device there would hold the start-up up.
    if (!AtomicFile::Write(file, *device_id_ + "\n", &error, AtomicFile::Durability::Unflushed))
        ReportError("Application: cannot keep the device identifier: " + error);
    return *device_id_;
}

// Neither the cached value nor the file changes, so setting an empty string uncovers the stored
// identifier again.
void Application::SetDeviceUniqueIdentifier(std::string id) {
    device_id_override_ = std::move(id);
}

void Application::Quit(int exitCode) {
    bool expected = false;
    // Only the first request gets through, even from several threads: after Quit(0), a Quit(3)
    // changes neither the exit code nor raises the event again.
    if (!quit_requested_.compare_exchange_strong(expected, true)) return;
    // Stored before the event so that listeners can already read the code.
    exit_code_.store(exitCode);
    quitRequested.Invoke(exitCode);
}

void Application::NotifyQuitting() {
    if (quitting_raised_) return;
    // Set before the listeners run, so one that calls back into this method does not raise the
    // event twice.
    quitting_raised_ = true;
    quitting.Invoke();
}

// An empty hook sends messages to stderr again.
void Application::SetErrorHook(ErrorHook hook) {
    error_hook_ = std::move(hook);
}

void Application::ReportError(const std::string& message) {
    if (error_hook_) {
        error_hook_(message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

// Maps "pt_BR.UTF-8" to Portuguese: the cut falls at '_', giving "pt" and "BR.UTF-8". The second
// part matters only for Chinese. An empty locale gives Unknown.
SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    // "ll_CC.charset@modifier" or "ll-CC"; the language is what comes before the first separator.
    std::size_t cut = locale.find_first_of("._-@");
    std::string lang(locale.substr(0, cut));
    // Plain ASCII folding, unaffected by the process's own locale settings. The language goes to
    // lower case and the remainder to upper, to match the literals below.
    for (char& c : lang) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::string rest(cut == std::string_view::npos ? std::string_view() : locale.substr(cut + 1));
    for (char& c : rest) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);

    // "C" and "POSIX" are the system's neutral locales and name no language; "C.UTF-8" lands here
    // too, as the cut removes the charset.
    if (lang == "c" || lang == "posix") return SystemLanguage::English;
    if (lang == "zh") {
        // rfind with position 0 tests for a prefix, so "TW.UTF-8" and "HANT_TW" both match.
        // Regions and scripts are compared at the start of the remainder only.
        if (rest.rfind("TW", 0) == 0 || rest.rfind("HK", 0) == 0 || rest.rfind("MO", 0) == 0 ||
            rest.rfind("HANT", 0) == 0)
            return SystemLanguage::ChineseTraditional;
        if (rest.rfind("CN", 0) == 0 || rest.rfind("SG", 0) == 0 || rest.rfind("HANS", 0) == 0)
            return SystemLanguage::ChineseSimplified;
        // Bare "zh", or a region not listed above, says nothing about the script.
        return SystemLanguage::Chinese;
    }
    struct Entry {
        std::string_view code;
        SystemLanguage language;
    };
    // Several codes may share a language: "iw" and "in" are the older codes for Hebrew and
    // Indonesian, and "sr", "hr", "bs" and "sh" all give SerboCroatian.
    static constexpr Entry kCodes[] = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
        {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
        {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
        {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
        {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
        {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
        {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
        {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
        {"hi", SystemLanguage::Hindi},
    };
    // The whole code must match, so a three-letter code such as "eng" ends as Unknown.
    for (const Entry& e : kCodes)
        if (e.code == lang) return e.language;
    return SystemLanguage::Unknown;
}

// The views refer to string literals, so they stay valid for the whole run. A value outside the
// listed cases falls through to "Unknown".
std::string_view ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXEditor: return "OSXEditor";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::WindowsEditor: return "WindowsEditor";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor: return "LinuxEditor";
        case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
        case RuntimePlatform::WSAPlayerX86: return "WSAPlayerX86";
        case RuntimePlatform::WSAPlayerX64: return "WSAPlayerX64";
        case RuntimePlatform::WSAPlayerARM: return "WSAPlayerARM";
        case RuntimePlatform::PS4: return "PS4";
        case RuntimePlatform::XboxOne: return "XboxOne";
        case RuntimePlatform::tvOS: return "tvOS";
        case RuntimePlatform::Switch: return "Switch";
    }
    return "Unknown";
}

std::string_view ToString(SystemLanguage language) {
    // Indexed by the enum's numeric value, so the order is fixed: a name inserted in the middle
    // would shift every one after it. That is why Hindi follows Unknown here instead of standing
    // in alphabetical order.
    static constexpr std::string_view kNames[] = {"Afrikaans",
                                                  "Arabic",
                                                  "Basque",
                                                  "Belarusian",
                                                  "Bulgarian",
                                                  "Catalan",
                                                  "Chinese",
                                                  "Czech",
                                                  "Danish",
                                                  "Dutch",
                                                  "English",
                                                  "Estonian",
                                                  "Faroese",
                                                  "Finnish",
                                                  "French",
                                                  "German",
                                                  "Greek",
                                                  "Hebrew",
                                                  "Hungarian",
                                                  "Icelandic",
                                                  "Indonesian",
                                                  "Italian",
                                                  "Japanese",
                                                  "Korean",
                                                  "Latvian",
                                                  "Lithuanian",
                                                  "Norwegian",
                                                  "Polish",
                                                  "Portuguese",
                                                  "Romanian",
                                                  "Russian",
                                                  "SerboCroatian",
                                                  "Slovak",
                                                  "Slovenian",
                                                  "Spanish",
                                                  "Swedish",
                                                  "Thai",
                                                  "Turkish",
                                                  "Ukrainian",
                                                  "Vietnamese",
                                                  "ChineseSimplified",
                                                  "ChineseTraditional",
                                                  "Unknown",
                                                  "Hindi"};
    auto i = static_cast<std::size_t>(language);
    // A negative value turns into a huge index in the cast, so this one comparison covers both
    // ends of the range.
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

std::string_view ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable: return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a number cast to the enum that matches none of the cases.
    return "Unknown";
}

}  // namespace fox::engine
