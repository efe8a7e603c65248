/*
 * Keeps typed settings in a map in memory and mirrors them to one JSON file. The constructor loads
 * the file; setters bring keys and text into valid UTF-8, change the map and raise changed_. Save
 * turns the map into text under mutex_ and writes it under save_mutex_, and Flush adds the device
 * sync. Where both locks are held, save_mutex_ is taken first. Errors are reported after the locks
 * are released, and Current finds the instance for callers that hold none.
 */
#include "engine/settings/PlayerPrefs.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/settings/AtomicFile.h"
#include "runtime/Json.h"

namespace fox::engine {
namespace {

// Load refuses a file with another number, so raising this makes existing files count as damaged
// unless Load also learns to read them.
constexpr int kFormatVersion = 1;
// The format nests three levels; anything much deeper is not ours and is refused before parsing.
constexpr int kMaxDepth = 8;

// Does not own the instance. Atomic, so that Current can read it without a lock while another
// thread calls SetCurrent.
std::atomic<PlayerPrefs*> g_current{nullptr};

// Length of the well-formed UTF-8 sequence at s[i] (RFC 3629 table), 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t len;
    // These bounds apply to the second byte alone, which is where overlong forms and surrogates
    // show: E0 80 80 fails because 80 is below A0, while E2 82 AC passes with length 3.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is malformed; this check also keeps the reads
    // below within bounds.
    if (i + len > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < len; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return len;
}

bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        // Keys and stored records are mostly ASCII: those bytes need no call.
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t n = Utf8SequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// Each byte that starts no well-formed sequence becomes U+FFFD.
std::string ToValidUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 8);
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = Utf8SequenceLength(s, i);
        if (n == 0) {
            // One byte is skipped per replacement, so a text ending in the cut sequence E2 82 gets
            // two replacement characters.
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(s, i, n);
            i += n;
        }
    }
    return out;
}

// Keys are looked up in their stored (valid) form; the common valid case copies nothing.
class KeyView {
public:
    // view_ points either at the caller's bytes or at fixed_. Keep a KeyView as a local that does
    // not outlive the key, and do not copy it: the copy's view would still point into the source
    // object.
    explicit KeyView(std::string_view key) {
        if (IsValidUtf8(key)) {
            view_ = key;
        } else {
            fixed_ = ToValidUtf8(key);
            view_ = fixed_;
        }
    }
    std::string_view get() const { return view_; }

private:
    std::string fixed_;
    std::string_view view_;
};

// Counts open brackets outside strings and leaves syntax to the parser: {"a[":[1]} gives 2,
// because the bracket in the key is skipped. The scan stops at 9, the first depth above kMaxDepth.
int NestingDepth(std::string_view text) {
    int depth = 0, max_depth = 0;
    bool in_string = false, escaped = false;
    for (char c : text) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '{' || c == '[') {
            max_depth = std::max(max_depth, ++depth);
            if (max_depth > kMaxDepth) return max_depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return max_depth;
}

// Shortest text that reads back as exactly f (through a double, as JSON readers do).
std::string FloatText(float f) {
    if (f == 0.0f) return std::signbit(f) ? "-0.0" : "0";  // "-0" would read back as the integer 0
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    if (ec == std::errc()) {
        std::string text(buf, end);
        // Reading rounds twice, first to double and then to float, which could land on a neighbour
        // of f. The text is therefore tried out, and nine significant digits, enough to tell
        // floats apart, are the fallback.
        if (static_cast<float>(std::strtod(text.c_str(), nullptr)) == f) return text;
    }
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
    return buf;
}

// An entry is an object with exactly one member, whose name is the type, such as {"int": 5}. out
// is written only when the result is true.
bool DecodeEntry(const nlohmann::json& entry, std::variant<std::int32_t, float, std::string>& out) {
    if (!entry.is_object() || entry.size() != 1) return false;
    auto member = entry.begin();
    const std::string& type = member.key();
    const nlohmann::json& value = member.value();
    if (type == "int") {
        if (value.is_number_integer()) {
            auto v = value.get<std::int64_t>();
            // 2147483648, for example, is refused instead of wrapping to a negative value.
            if (v < std::numeric_limits<std::int32_t>::min() ||
                v > std::numeric_limits<std::int32_t>::max()) {
                return false;
            }
            out = static_cast<std::int32_t>(v);
            return true;
        }
        return false;
    }
    if (type == "float") {
        // Integers count as well: FloatText writes 2.0f as 2, which JSON reads as an integer.
        if (value.is_number()) {
            double d = value.get<double>();
            // Beyond this a double rounds to infinity as a float; such a text is not one we wrote.
            constexpr double kFloatOverflow = 3.4028235677973366e38;
            // Negating the comparison makes a NaN fail too.
            if (!(std::fabs(d) < kFloatOverflow)) return false;
            out = static_cast<float>(d);
            return true;
        }
        // JSON has no number for these three values, so Serialize writes them as strings.
        if (value.is_string()) {
            const auto& s = value.get_ref<const std::string&>();
            if (s == "NaN")
                out = std::numeric_limits<float>::quiet_NaN();
            else if (s == "Infinity")
                out = std::numeric_limits<float>::infinity();
            else if (s == "-Infinity")
                out = -std::numeric_limits<float>::infinity();
            else
                return false;
            return true;
        }
        return false;
    }
    if (type == "string") {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
        return true;
    }
    return false;
}

}  // namespace

PlayerPrefs::PlayerPrefs(std::string folder, ErrorHook onError)
    : path_(std::move(folder)), error_hook_(std::move(onError)) {
    while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
    // With the trailing slashes removed, "data//" gives "data/playerprefs.json". Load needs the
    // finished path and so comes last.
    path_ += "/";
    path_ += kFileName;
    Load();
}

PlayerPrefs::~PlayerPrefs() {
    // A failed exchange stores the value it found in its first argument, so it gets a local copy
    // of this. If another instance has been installed meanwhile, that one stays.
    PlayerPrefs* self = this;
    g_current.compare_exchange_strong(self, nullptr);
    try {
        Flush();
    } catch (...) {
        // A throwing error hook must not escape a destructor.
    }
}

PlayerPrefs& PlayerPrefs::Current() {
    if (PlayerPrefs* prefs = g_current.load()) return *prefs;
    // The engine installs its settings as it makes them.
    if (Engine* engine = Engine::Current()) return engine->playerPrefs();
    // Initialised once even when several threads arrive together; its folder is the one the
    // Application reports at that moment.
    static PlayerPrefs fallback(Application::Current().persistentDataPath());
    return fallback;
}

void PlayerPrefs::SetCurrent(PlayerPrefs* prefs) {
    g_current.store(prefs);
}

void PlayerPrefs::SetErrorHook(ErrorHook hook) {
    std::lock_guard lock(mutex_);
    error_hook_ = std::move(hook);
}

void PlayerPrefs::Report(const std::string& message) const {
    // The hook is copied under the lock and called without it. mutex_ is not recursive, so a hook
    // that read a setting under the lock would block itself, and the copy stays valid if
    // SetErrorHook runs meanwhile.
    ErrorHook hook;
    {
        std::lock_guard lock(mutex_);
        hook = error_hook_;
    }
    if (hook) {
        hook(message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

// Does not touch changed_ or saved_, so a Save straight after loading writes nothing, even when
// the file was damaged; the file is replaced once a setting has changed.
void PlayerPrefs::Load() {
    std::string text, error;
    switch (AtomicFile::Read(path_, kMaxFileBytes, text, &error)) {
        // With no file there is nothing to restore and nothing to report.
        case AtomicFile::ReadStatus::Missing: return;
        case AtomicFile::ReadStatus::Ok: break;
        default: Report("PlayerPrefs: cannot read " + error + "; stored settings start empty"); return;
    }
    auto damaged = [&](const std::string& why) {
        Report("PlayerPrefs: " + path_ + " is damaged (" + why + "); stored settings start empty");
    };
    if (NestingDepth(text) > kMaxDepth) return damaged("nested too deeply");
    // With exceptions off, a syntax error yields a discarded value, which the next check catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return damaged(text.empty() ? "empty file" : "not valid JSON");
    if (!doc.is_object()) return damaged("not a JSON object");
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != kFormatVersion)
        return damaged("unknown format version");
    auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_object()) return damaged("no entries");

    std::size_t bad = 0;
    // Filled aside and moved into values_ in one step under the lock. A bad entry does not cost
    // the others: with {"a": {"int": 1}, "b": {"int": "x"}}, a is kept and b is counted.
    std::map<std::string, Value, std::less<>> loaded;
    for (const auto& [key, entry] : entries->items()) {
        Value value;
        if (DecodeEntry(entry, value)) {
            loaded[key] = std::move(value);
        } else {
            ++bad;
        }
    }
    {
        std::lock_guard lock(mutex_);
        values_ = std::move(loaded);
    }
    if (bad > 0) {
        Report("PlayerPrefs: ignored " + std::to_string(bad) + " damaged " +
               (bad == 1 ? "entry" : "entries") + " in " + path_);
    }
}

// Shared by the three setters. Text must already be valid UTF-8; the key is put right here, before
// the lock is taken, so that the check does not hold up other threads.
template <class T>
void PlayerPrefs::Set(std::string_view key, T value) {
    KeyView k(key);
    std::lock_guard lock(mutex_);
    auto it = values_.find(k.get());
    if (it == values_.end()) {
        if constexpr (std::is_same_v<T, std::string_view>) {
            values_.emplace(std::string(k.get()), Value(std::string(value)));
        } else {
            values_.emplace(std::string(k.get()), Value(std::move(value)));
        }
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        // A text written again (a stored record at every save) keeps its storage.
        if (auto* text = std::get_if<std::string>(&it->second)) {
            text->assign(value);
        } else {
            it->second = std::string(value);
        }
    } else {
        // Assigning to the variant also switches its type, so a key that held a string can become
        // an int here.
        it->second = std::move(value);
    }
    // Raised even when the value is the same as before, so the next Save writes the file again.
    ++changed_;
}

// The caller must hold mutex_ and use the pointer only while holding it. An absent key and a value
// of another type both give nullptr, so the getters fall back to the default in either case.
template <class T>
const T* PlayerPrefs::Find(std::string_view key) const {
    KeyView k(key);
    auto it = values_.find(k.get());
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto* v = Find<std::int32_t>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto* v = Find<float>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // Valid text is passed as a view and can reuse the storage of the old value; repaired text is
    // a fresh string and is moved in.
    if (IsValidUtf8(value)) {
        Set(key, value);
    } else {
        Set(key, ToValidUtf8(value));
    }
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto* v = Find<std::string>(key);
    // The returned string is a copy made while the lock is still held, so later changes cannot
    // reach it.
    return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) const {
    KeyView k(key);
    std::lock_guard lock(mutex_);
    return values_.find(k.get()) != values_.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    KeyView k(key);
    std::lock_guard lock(mutex_);
    auto it = values_.find(k.get());
    // Deleting an unknown key is no change and causes no write.
    if (it == values_.end()) return;
    values_.erase(it);
    ++changed_;
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (values_.empty()) return;
    values_.clear();
    ++changed_;
}

// The caller must hold mutex_. Entries look like "volume": {"float": 0.5} and come out in key
// order, so equal settings give equal text.
std::string PlayerPrefs::Serialize() const {
    std::string out = "{\n  \"version\": " + std::to_string(kFormatVersion) + ",\n  \"entries\": {";
    bool first = true;
    for (const auto& [key, value] : values_) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        // dump quotes and escapes the key. It throws on malformed UTF-8, which is why the setters
        // repair keys and strings before storing them.
        out += nlohmann::json(key).dump();
        out += ": {";
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            out += "\"int\": " + std::to_string(*i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            out += "\"float\": ";
            if (std::isnan(*f))
                out += "\"NaN\"";
            else if (std::isinf(*f))
                out += *f > 0 ? "\"Infinity\"" : "\"-Infinity\"";
            else
                out += FloatText(*f);
        } else {
            out += "\"string\": " + nlohmann::json(std::get<std::string>(value)).dump();
        }
        out += "}";
    }
    // With no entries the brace closes on the same line, giving "entries": {}.
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

bool PlayerPrefs::Save() {
    std::string error;
    {
        // Held from the snapshot to the end of the write, or a slower thread could put an older
        // snapshot over a newer one. mutex_ covers just the snapshot, so getters and setters need
        // not wait for the disk.
        std::lock_guard save_lock(save_mutex_);
        std::string text;
        std::uint64_t generation;
        {
            std::lock_guard lock(mutex_);
            if (changed_ == saved_) return true;
            text = Serialize();
            generation = changed_;
        }
        if (AtomicFile::Write(path_, text, &error, AtomicFile::Durability::Unflushed)) {
            unflushed_ = true;
            std::lock_guard lock(mutex_);
            // Records the generation that was written, not the current one: if the snapshot was
            // taken at 5 and a Set during the write raised changed_ to 6, saved_ becomes 5 and the
            // next Save writes again.
            saved_ = generation;
            return true;
        }
    }
    // Reported with no lock held, so the hook may use these settings.
    Report("PlayerPrefs: cannot save " + path_ + ": " + error);
    return false;
}

bool PlayerPrefs::Flush() {
    if (!Save()) return false;
    std::string error;
    {
        std::lock_guard save_lock(save_mutex_);
        // Save also returns true when nothing had changed, so this flag tells whether an earlier
        // save still awaits its sync.
        if (!unflushed_) return true;
        if (AtomicFile::Flush(path_, &error)) {
            // After a failure the flag stays set, and the next Flush tries again even with nothing
            // new to save.
            unflushed_ = false;
            return true;
        }
    }
    Report("PlayerPrefs: cannot flush " + path_ + ": " + error);
    return false;
}

}  // namespace fox::engine
