/*
 * Provides independent helpers for weighted draws, delayed callbacks, number and time texts,
 * string clean-up, geometry, interface layout and image export. The replaceable random source is
 * their one piece of shared changeable state: SetRandomSource swaps it, and the weighted draw and
 * GetRandomValue read through it. The spaced-number texts meet in UtilsSpaced, and both image
 * encoders read pixels back through ConvertToTexture2D.
 */
#include "core/helpers/Utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "runtime/Format.h"

namespace fox::core {

namespace {

// FormatNumber takes the first cap that fits, so larger caps must come first. The cap and the
// divisor differ for thousands: 9999 stays plain, while 10000 becomes "10k".
constexpr std::array<NumberCap, 2> kUtilsNumberCaps{{{1000000, 1000000.0, "m"}, {10000, 1000.0, "k"}}};

class UtilsEngineRandomSource final : public IUtilsRandomSource {
public:
    // Adding one lets max itself be drawn. At the largest int32 that sum would overflow, so max is
    // passed unchanged there.
    int32_t RangeInclusive(int32_t min, int32_t max) override {
        // The engine's integer range excludes its upper end.
        return max == std::numeric_limits<int32_t>::max() ? engine::Random::Range(min, max)
                                                          : engine::Random::Range(min, max + 1);
    }
    float RangeInclusive(float min, float max) override { return engine::Random::Range(min, max); }
};

UtilsEngineRandomSource& UtilsDefaultRandomSource() {
    static UtilsEngineRandomSource source;
    return source;
}

// Returns the pointer by reference so that SetRandomSource can assign it; null selects the
// engine-backed source. The pointer is not owned, so an installed source must live until it is
// replaced.
IUtilsRandomSource*& UtilsCurrentRandomSource() {
    static IUtilsRandomSource* source = nullptr;
    return source;
}

IUtilsRandomSource& UtilsRandomSource() {
    IUtilsRandomSource* source = UtilsCurrentRandomSource();
    return source ? *source : UtilsDefaultRandomSource();
}

void UtilsRequireCallback(bool present, const char* name) {
    if (!present)
        throw std::invalid_argument(std::string("Value cannot be null. (Parameter '") + name + "')");
}

// The search resumes after the inserted text, so a replacement that contains the searched text
// cannot loop forever. An empty search text would match everywhere and is turned away first.
std::string UtilsReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool UtilsIsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The integer digits of the spaced texts: groups of three, the extra digits beyond nine staying in
// the first group, as the pattern "### ### ###" writes them.
constexpr std::string_view kUtilsSpacedWhole = "### ### ###";
// The closing 0 forces a digit before the decimal point, so 0.5 gives "0.50" with two decimals.
constexpr std::string_view kUtilsSpacedWholeAtLeastOne = "### ### ##0";

// The pattern writes its literal spaces even where no digit stands in front of them, and puts a sign
// before them: the magnitude is written alone, trimmed, and the sign put in front.
template <class T>
std::string UtilsSpaced(T value, std::string_view pattern) {
    const bool negative = value < 0;
    using Wide = std::conditional_t<std::is_integral_v<T>, int64_t, T>;
    // Integers are widened before negation, because the smallest int32 has no positive counterpart
    // in 32 bits.
    const Wide magnitude = negative ? -static_cast<Wide>(value) : static_cast<Wide>(value);
    std::string text(rt::TrimSpace(rt::FormatValue(magnitude, pattern)));
    // The sign is added only when a nonzero digit was written, so -0.001 with two decimals reads
    // "0.00" and not "-0.00".
    if (negative && text.find_first_of("123456789") != std::string::npos) text.insert(0, "-");
    return text;
}

// Goes through Color32 to get byte channels, written as two hex digits each with alpha last:
// opaque red is "FF0000FF".
std::string UtilsColorHex(engine::Color color) {
    const engine::Color32 c(color);
    return rt::Format("{0:X2}{1:X2}{2:X2}{3:X2}", c.r, c.g, c.b, c.a);
}

char UtilsLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::span<const NumberCap> Utils::NumberCaps() {
    return kUtilsNumberCaps;
}

// Null brings back the default source.
void Utils::SetRandomSource(IUtilsRandomSource* source) {
    UtilsCurrentRandomSource() = source;
}

// Picks an index with a probability proportional to its weight. An empty list, or weights that sum
// to less than one, gives -1.
int32_t Utils::GetElementIndexFromRangeOfChances(std::span<const int32_t> chances) {
    // The sum is kept in 64 bits so that large weights cannot overflow it; the draw takes int32
    // limits, hence the cap below.
    int64_t sum = 0;
    for (int32_t chance : chances) sum += chance;
    if (sum < 1) return -1;
    const int64_t drawn =
        UtilsRandomSource().RangeInclusive(1, static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
    int64_t before = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        const int64_t after = before + chances[i];
        // Each weight owns the numbers above before, up to and including after. Weights 10, 0, 30
        // make 1 to 10 pick index 0 and 11 to 40 pick index 2; the zero weight owns no number and
        // is never picked.
        if (drawn > before && drawn <= after) return static_cast<int32_t>(i);
        before = after;
    }
    // Reached when an installed source returns a number outside the requested range, such as 0.
    return -1;
}

int32_t Utils::RepeatIndex(int32_t index, int32_t count) {
    if (count <= 0) throw std::out_of_range("count must be positive");
    // The remainder takes the sign of index, so negative results are shifted up: with count 5, -1
    // becomes 4 and -5 becomes 0.
    const int32_t r = index % count;
    return r < 0 ? r + count : r;
}

engine::CoroutineHandle Utils::DelayedAction(engine::MonoBehaviour& component, float delay,
                                             std::function<void()> callback, bool realtime) {
    // Testing here makes a missing callback throw at the call instead of going unnoticed, since
    // the tasks below skip an empty one.
    UtilsRequireCallback(static_cast<bool>(callback), "callback");
    return component.StartCoroutine(realtime ? DelayedActionRealtimeTask(delay, std::move(callback))
                                             : DelayedActionTask(delay, std::move(callback)));
}

engine::Coroutine Utils::DelayedActionTask(float delay, std::function<void()> callback) {
    co_await engine::WaitForSeconds(delay);
    if (callback) callback();
}

engine::Coroutine Utils::DelayedActionRealtimeTask(float delay, std::function<void()> callback) {
    co_await engine::WaitForSecondsRealtime(delay);
    if (callback) callback();
}

engine::CoroutineHandle Utils::WaitUntil(engine::MonoBehaviour& component, std::function<bool()> condition,
                                         std::function<void()> callback) {
    UtilsRequireCallback(static_cast<bool>(condition), "condition");
    UtilsRequireCallback(static_cast<bool>(callback), "callback");
    return component.StartCoroutine(WaitUntilTask(std::move(condition), std::move(callback)));
}

// The condition is tested before the first suspension, so one that already holds costs no waiting.
// Neither function is checked here, so both must be set; WaitUntil makes sure of that.
engine::Coroutine Utils::WaitUntilTask(std::function<bool()> condition, std::function<void()> callback) {
    while (!condition()) co_await nullptr;
    callback();
}

// Shortens large values to at most one decimal and a suffix: 12345 gives "12.3k" and 1500000 gives
// "1.5m".
std::string Utils::FormatNumber(int32_t value) {
    for (const NumberCap& cap : kUtilsNumberCaps) {
        // For a negative value the quotient is never positive, so it is written in full: -20000
        // stays "-20000".
        if (value / cap.Cap >= 1) {
            return rt::FormatValue(static_cast<double>(value) / cap.Multiple, "0.#") +
                   std::string(cap.Symbol);
        }
    }
    return rt::FormatValue(value);
}

std::string Utils::ToSpacedString(int32_t value) {
    // The pattern has no forced digit and would write nothing for zero.
    if (value == 0) return "0";
    return UtilsSpaced(value, kUtilsSpacedWhole);
}

std::string Utils::ToSpacedString(float value) {
    if (value == 0.0f) return "0.00";
    return UtilsSpaced(value, std::string(kUtilsSpacedWhole) + ".##");
}

// Always writes two decimals, so zero needs no case of its own.
std::string Utils::ToSpacedStringWith2DecimalPoints(float value) {
    return UtilsSpaced(value, std::string(kUtilsSpacedWholeAtLeastOne) + ".00");
}

std::string Utils::ToSpacedString(float value, int32_t decimals) {
    std::string pattern(kUtilsSpacedWholeAtLeastOne);
    // Each decimal adds a forced digit: 1234.5 with 2 decimals gives "1 234.50". Zero or fewer
    // decimals leave out the point as well.
    if (decimals >= 1) pattern += "." + std::string(static_cast<size_t>(decimals), '0');
    return UtilsSpaced(value, pattern);
}

std::string Utils::ToRomanString(int32_t value) {
    // No symbol stands for more than 1000, which sets the upper limit. Zero is accepted and gives
    // an empty text.
    if (value < 0 || value >= 4000) throw std::out_of_range("insert value betwheen 1 and 3999");
    static constexpr std::array<std::pair<int32_t, std::string_view>, 13> kSymbols{{{1000, "M"},
                                                                                    {900, "CM"},
                                                                                    {500, "D"},
                                                                                    {400, "CD"},
                                                                                    {100, "C"},
                                                                                    {90, "XC"},
                                                                                    {50, "L"},
                                                                                    {40, "XL"},
                                                                                    {10, "X"},
                                                                                    {9, "IX"},
                                                                                    {5, "V"},
                                                                                    {4, "IV"},
                                                                                    {1, "I"}}};
    std::string text;
    // Takes the largest amount that still fits until nothing is left. This relies on the
    // descending order and on the subtractive pairs being entries of their own: 1994 becomes M,
    // CM, XC, IV, or "MCMXCIV".
    for (const auto& [amount, symbol] : kSymbols) {
        while (value >= amount) {
            text += symbol;
            value -= amount;
        }
    }
    return text;
}

// Shows the largest nonzero unit and the one below it, even when that is zero: two hours give "2h
// 0m". Below a minute only seconds remain.
std::string Utils::GetTimerTime(rt::TimeSpan span) {
    if (span.Days() >= 1) return rt::Format("{0}d {1}h", span.Days(), span.Hours());
    if (span.Hours() >= 1) return rt::Format("{0}h {1}m", span.Hours(), span.Minutes());
    if (span.Minutes() < 1) return rt::Format("{0}s", span.Seconds());
    return rt::Format("{0}m {1}s", span.Minutes(), span.Seconds());
}

// Both units are padded to two digits: 65 seconds give "01m 05s".
std::string Utils::GetFullTimerTimeHMorMS(rt::TimeSpan span) {
    if (span.Hours() >= 1) return rt::Format("{0:D2}h {1:D2}m", span.Hours(), span.Minutes());
    return rt::Format("{0:D2}m {1:D2}s", span.Minutes(), span.Seconds());
}

// Unlike GetTimerTime, leaves out a second unit that is zero, so exactly one hour gives "1h".
std::string Utils::GetTimeFilterZero(rt::TimeSpan span) {
    if (span.Days() >= 1) {
        return rt::Format("{0}d ", span.Days()) + (span.Hours() > 0 ? rt::Format("{0}h", span.Hours()) : "");
    }
    if (span.Hours() >= 1) {
        return rt::Format("{0}h", span.Hours()) +
               (span.Minutes() > 0 ? rt::Format("{0}m", span.Minutes()) : "");
    }
    if (span.Minutes() < 1) return rt::Format("{0}s", span.Seconds());
    return rt::Format("{0}m ", span.Minutes()) +
           (span.Seconds() > 0 ? rt::Format("{0}s", span.Seconds()) : "");
}

std::string Utils::GetColouredFormattedTimeHHMMSS(rt::TimeSpan span, engine::Color color) {
    const std::string hex = UtilsColorHex(color);
    const int h = span.Hours(), m = span.Minutes(), s = span.Seconds();
    // Only leading zero units get the colour: 0h 5m 0s colours the hours alone, because the
    // minutes end the run. The views point into hex, which must outlive the Format call.
    const std::string_view x = h == 0 ? std::string_view(hex) : std::string_view();
    const std::string_view y = h == 0 && m == 0 ? std::string_view(hex) : std::string_view();
    const std::string_view z = h == 0 && m == 0 && s == 0 ? std::string_view(hex) : std::string_view();
    return rt::Format("<color=#{3}>{0:D2}h</color> <color=#{4}>{1:D2}m</color> <color=#{5}>{2:D2}s</color>",
                      h, m, s, x, y, z);
}

std::string Utils::ColorToHexRGBA(engine::Color color) {
    return UtilsColorHex(color);
}

// Minutes are not carried into hours: 75.5 seconds give "01:15:50" and 3600 give "60:00:00".
std::string Utils::GetFormattedTimeMMSSmm(float seconds) {
    const auto minutes = static_cast<int32_t>(std::floor(seconds / 60.0f));
    const auto wholeSeconds = static_cast<int32_t>(std::floor(std::fmod(seconds, 60.0f)));
    const auto hundredths = static_cast<int32_t>(std::floor((seconds - std::floor(seconds)) * 100.0f));
    return rt::Format("{0:D2}:{1:D2}:{2:D2}", minutes, wholeSeconds, hundredths);
}

bool Utils::Contains(std::optional<std::string_view> source, std::string_view part,
                     TextComparison comparison) {
    if (!source) return false;
    if (comparison == TextComparison::Ordinal) return source->find(part) != std::string_view::npos;
    // Only the letters A to Z are folded; other bytes, including those of non-ASCII text, must
    // match exactly.
    const auto same = [](char a, char b) { return UtilsLowerAscii(a) == UtilsLowerAscii(b); };
    return std::search(source->begin(), source->end(), part.begin(), part.end(), same) != source->end();
}

// Removes each occurrence, wherever it stands in the name.
std::string Utils::RemoveClonePostfix(std::string_view name) {
    return UtilsReplaceAll(std::string(name), "(Clone)", "");
}

// The prefix text and the dashes are replaced wherever they occur: "LQ_item-2(Clone)" becomes
// "item.2".
std::string Utils::ClearTemplateName(std::string_view name) {
    return UtilsReplaceAll(UtilsReplaceAll(RemoveClonePostfix(name), "LQ_", ""), "-", ".");
}

std::string Utils::TrimNotNumericSymbols(std::optional<std::string_view> text) {
    if (!text || text->empty()) return {};
    std::string_view s = *text;
    const size_t first = s.find_first_of(Numeric);
    if (first != std::string_view::npos && first != s.size() - 1) s = s.substr(first);
    // Searched anew because the cut above may have shifted the positions. A text with no character
    // from Numeric comes back unchanged.
    const size_t last = s.find_last_of(Numeric);
    if (last != std::string_view::npos && last != s.size() - 1) s = s.substr(0, last + 1);
    return std::string(s);
}

std::string Utils::RemoveNotNumericSymbols(std::optional<std::string_view> text) {
    if (!text || text->empty()) return {};
    std::string kept;
    kept.reserve(text->size());
    for (char c : *text) {
        // A decimal comma is turned into a point before the filter, which would otherwise drop it:
        // "12,50 USD" gives "12.50".
        if (c == ',') c = '.';
        if (UtilsIsDigit(c) || c == '.') kept.push_back(c);
    }
    return kept;
}

// Keeps just the last separator: "1.234.50" with "." gives "1234.50". A missing text stays
// missing, and a blank one comes back as it was.
std::optional<std::string> Utils::RemoveCharsExceptLast(std::optional<std::string_view> text,
                                                        std::string_view separator) {
    if (!text) return std::nullopt;
    std::string s(*text);
    const bool blank = std::all_of(s.begin(), s.end(), [](char c) { return rt::IsSpace(c); });
    // An empty separator counts as not found, so the text is returned unchanged.
    const size_t last = separator.empty() ? std::string::npos : s.rfind(separator);
    if (blank || last == std::string::npos) return s;
    std::string head = UtilsReplaceAll(s.substr(0, last), separator, "");
    return head + s.substr(last);
}

// Reads the number after the last underscore: "sword_12" gives 12. Without an underscore the whole
// id is tried, and anything that does not parse gives 0.
int32_t Utils::GetLevelFromItemId(std::string_view itemId) {
    const size_t at = itemId.rfind('_');
    const std::string_view tail = at == std::string_view::npos ? itemId : itemId.substr(at + 1);
    return rt::TryParseInt32Invariant(tail).value_or(0);
}

// Cuts at the last underscore only, so "big_sword_3" gives "big_sword". An id without one throws
// here, while GetLevelFromItemId accepts it.
std::string Utils::RemoveLevelFromItemId(std::string_view itemId) {
    const size_t at = itemId.rfind('_');
    if (at == std::string_view::npos) throw std::out_of_range("Item id has no level: " + std::string(itemId));
    return std::string(itemId.substr(0, at));
}

// Clamps each axis on its own; min must not exceed max, as std::clamp requires.
engine::Vector3 Utils::Clamp(engine::Vector3 value, float min, float max) {
    return {std::clamp(value.x, min, max), std::clamp(value.y, min, max), std::clamp(value.z, min, max)};
}

float Utils::GetMapValue(engine::Vector2 range, float t) {
    return engine::Mathf::Lerp(range.x, range.y, t);
}

float Utils::GetRandomValue(engine::Vector2 range) {
    return UtilsRandomSource().RangeInclusive(range.x, range.y);
}

// Compares magnitudes, so (-5, 2, 3) gives 5.
float Utils::GetMaxValue(engine::Vector3 value) {
    return std::max({std::fabs(value.x), std::fabs(value.y), std::fabs(value.z)});
}

float Utils::SignedAngle(engine::Vector3 vector, engine::Vector3 to, engine::Vector3 normal) {
    const float angle = engine::Vector3::Angle(vector, to);
    // The cross product points to the positive side of vector around normal. With normal (0, 1, 0)
    // and vector (1, 0, 0) it is (0, 0, -1), so turning toward negative z is positive.
    return engine::Vector3::Dot(engine::Vector3::Cross(normal, vector), to) < 0 ? -angle : angle;
}

// Counts the polygon's edges crossed to the left of the point; an odd count means inside. The
// first vertex is paired with the last, so the outline closes itself, and an empty polygon
// contains nothing.
bool Utils::CheckPositionInBounds(engine::Vector2 point, std::span<const engine::Vector2> polygon) {
    bool inside = false;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector2 a = polygon[i == 0 ? n - 1 : i - 1];
        const engine::Vector2 b = polygon[i];
        // One end must be strictly below the point and the other not. A vertex shared by two edges
        // is thus not counted twice in passing, and horizontal edges are skipped, which keeps the
        // division below from being by zero.
        if ((a.y < point.y && b.y >= point.y) || (b.y < point.y && a.y >= point.y)) {
            const float x = a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
            if (x < point.x) inside = !inside;
        }
    }
    return inside;
}

// The right and top limits are exclusive for both corners, so a rect reaching those edges of
// target does not count as contained.
bool Utils::Contains(const engine::Rect& target, const engine::Rect& rect) {
    const auto inside = [&](engine::Vector2 p) {
        return p.x >= target.xMin() && p.x < target.xMax() && p.y >= target.yMin() && p.y < target.yMax();
    };
    return inside(rect.min()) && inside(rect.max());
}

// Walks the children by index, so the callback is expected to leave them attached until the loop
// ends.
void Utils::ClearChildren(engine::Transform& node, const std::function<void(engine::Transform&)>& callback) {
    UtilsRequireCallback(static_cast<bool>(callback), "callback");
    for (int i = 0; i < node.childCount(); ++i) callback(*node.GetChild(i));
}

// Immediate destruction detaches each child at once, so the first one is taken until none is left.
// Deferred destruction leaves the children in place until later in the frame, so that loop goes by
// index, and childCount is still unchanged on return.
void Utils::ClearChildren(engine::Transform& node, bool immediate) {
    if (immediate) {
        while (node.childCount() > 0) engine::Object::DestroyImmediate(node.GetChild(0)->gameObject());
        return;
    }
    for (int i = 0; i < node.childCount(); ++i) engine::Object::Destroy(node.GetChild(i)->gameObject());
}

void Utils::SetPadding(engine::RectTransform& rect, float horizontal, float vertical) {
    rect.set_offsetMin({horizontal, vertical});
    // offsetMax is measured from the upper right anchor, so an inward margin is negative there.
    rect.set_offsetMax({-horizontal, -vertical});
}

void Utils::SetPadding(engine::RectTransform& rect, float left, float top, float right, float bottom) {
    // The lower left offset takes left and bottom, the upper right one right and top, unlike the
    // parameter order.
    rect.set_offsetMin({left, bottom});
    rect.set_offsetMax({-right, -top});
}

void Utils::ScrollToTop(engine::ScrollRect& view) {
    // Vertical position 1 is the top and 0 the bottom; the horizontal position is reset to 0 too.
    view.set_normalizedPosition({0, 1});
}

void Utils::ScrollToBottom(engine::ScrollRect& view) {
    view.set_normalizedPosition({0, 0});
}

std::unique_ptr<engine::Texture2D> Utils::ConvertToTexture2D(engine::RenderTexture& target,
                                                             engine::TextureFormat format) {
    // ReadPixels copies from the active render texture, so target is made active for the copy and
    // the earlier one is put back afterwards for the code that was using it.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    auto texture = std::make_unique<engine::Texture2D>(target.width(), target.height(), format, false);
    engine::RenderTexture::set_active(&target);
    texture->ReadPixels(
        engine::Rect(0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())), 0, 0);
    texture->Apply();
    engine::RenderTexture::set_active(previous);
    return texture;
}

std::vector<uint8_t> Utils::EncodeToPNG(engine::RenderTexture& target) {
    // The temporary texture lives until the end of this statement, so it is released once the
    // bytes are made.
    return ConvertToTexture2D(target, engine::TextureFormat::RGBA32)->EncodeToPNG();
}

std::vector<uint8_t> Utils::EncodeToTGA(engine::RenderTexture& target) {
    const auto texture = ConvertToTexture2D(target, engine::TextureFormat::RGBA32);
    const int w = texture->width(), h = texture->height();
    // Uncompressed true-colour with 8 alpha bits, rows from the bottom as the texture keeps them.
    std::vector<uint8_t> out{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Width and height are written low byte first in 16 bits each: 300 becomes 0x2c, 0x01. Each
    // side must therefore stay below 65536.
    out.insert(out.end(), {static_cast<uint8_t>(w & 0xff), static_cast<uint8_t>(w >> 8),
                           static_cast<uint8_t>(h & 0xff), static_cast<uint8_t>(h >> 8), 32, 8});
    out.reserve(out.size() + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const engine::Color32 c = texture->GetPixel32(x, y);
            // The format stores blue first, so red and blue change places.
            out.insert(out.end(), {c.b, c.g, c.r, c.a});
        }
    }
    return out;
}

// Adds up the straight stretches between corners: (0, 0, 0), (3, 0, 4), (3, 0, 10) give 5 + 6 =
// 11. An incomplete path or one with fewer than two corners gives -1, which callers must tell
// apart from a real length.
float Utils::GetLength(const engine::NavMeshPath& path) {
    if (path.status != engine::NavMeshPathStatus::PathComplete || path.corners.size() < 2) return -1.0f;
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) {
        length += engine::Vector3::Distance(path.corners[i - 1], path.corners[i]);
    }
    return length;
}

}  // namespace fox::core
