#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/LinqExtensions.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/TextureFormat.h"
#include "runtime/TimeSpan.h"

namespace fox::engine {
class MonoBehaviour;
class NavMeshPath;
class RectTransform;
class RenderTexture;
class ScrollRect;
class Texture2D;
class Transform;
}  // namespace fox::engine

namespace fox::core {

// A short-number suffix: values from `Cap` up are divided by `Multiple` and get `Symbol`.
struct NumberCap {
    int32_t Cap = 0;
    double Multiple = 1;
    std::string_view Symbol;
};

// The draws of the weighted choice and the random vector value, replaceable by tests. The default
// draws from the engine's shared generator.
class IUtilsRandomSource {
public:
    virtual ~IUtilsRandomSource() = default;
    virtual int32_t RangeInclusive(int32_t min, int32_t max) = 0;
    virtual float RangeInclusive(float min, float max) = 0;
};

enum class TextComparison { Ordinal, OrdinalIgnoreCase };

// The client's shared small operations. Texts of numbers and times are invariant (a point as the
// decimal separator), so that every device shows the same.
struct Utils : LinqExtensions {
    static constexpr std::string_view StringEmpty{};
    static constexpr std::string_view Numeric = "0123456789";
    static constexpr int32_t SecondsInMinute = 60;
    static std::span<const NumberCap> NumberCaps();

    // Null restores the engine's generator. The source is not owned.
    static void SetRandomSource(IUtilsRandomSource* source);

    // ---- Lists and choices (the rest comes from LinqExtensions) ----
    template <class List, class T>
    static int32_t GetIndex(const List& list, const T& value) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == value) return static_cast<int32_t>(i);
        }
        return -1;
    }
    static int32_t GetIntIndex(std::span<const int32_t> list, int32_t value) { return GetIndex(list, value); }
    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
    using LinqExtensions::IsNullOrEmpty;

    // A weighted random index: weight w of index i is the chance w / sum; -1 when every weight is 0.
    static int32_t GetElementIndexFromRangeOfChances(std::span<const int32_t> chances);
    static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
        return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
    }
    // Index modulo a positive count, into 0 .. count - 1 (so -1 is the last).
    static int32_t RepeatIndex(int32_t index, int32_t count);

    // ---- Delayed calls: routines on `component`, ending with it ----
    static engine::CoroutineHandle DelayedAction(engine::MonoBehaviour& component, float delay,
                                                 std::function<void()> callback, bool realtime = false);
    static engine::Coroutine DelayedActionTask(float delay, std::function<void()> callback);
    static engine::Coroutine DelayedActionRealtimeTask(float delay, std::function<void()> callback);
    static engine::CoroutineHandle WaitUntil(engine::MonoBehaviour& component,
                                             std::function<bool()> condition, std::function<void()> callback);
    static engine::Coroutine WaitUntilTask(std::function<bool()> condition, std::function<void()> callback);

    // ---- Number texts ----
    static std::string FormatNumber(int32_t value);                    // "12.3k", "1.6m"
    static std::string ToSpacedString(int32_t value);                  // "1 234 567"
    static std::string ToSpacedString(float value);                    // ".5", "1 234.25", "0.00" for 0
    static std::string ToSpacedStringWith2DecimalPoints(float value);  // "0.50"
    static std::string ToSpacedString(float value, int32_t decimals);
    static std::string ToRomanString(int32_t value);

    // ---- Time texts ----
    static std::string GetTimerTime(rt::TimeSpan span);            // "1d 3h", "2m 0s"
    static std::string GetFullTimerTimeHMorMS(rt::TimeSpan span);  // "01h 30m", "59m 05s"
    static std::string GetTimeFilterZero(rt::TimeSpan span);       // "2d ", "5h30m"
    // Leading zero parts coloured "RRGGBBAA", the others with an empty colour.
    static std::string GetColouredFormattedTimeHHMMSS(rt::TimeSpan span, engine::Color color);
    static std::string GetFormattedTimeMMSSmm(float seconds);  // "01:05:50"
    // The colour as a rich text's "RRGGBBAA".
    static std::string ColorToHexRGBA(engine::Color color);

    // ---- Texts and item ids ----
    static bool Contains(std::optional<std::string_view> source, std::string_view part,
                         TextComparison comparison);
    static std::string RemoveClonePostfix(std::string_view name);
    static std::string ClearTemplateName(std::string_view name);  // "LQ_Rifle-A(Clone)" -> "Rifle.A"
    static std::string TrimNotNumericSymbols(std::optional<std::string_view> text);
    static std::string RemoveNotNumericSymbols(std::optional<std::string_view> text);
    static std::optional<std::string> RemoveCharsExceptLast(std::optional<std::string_view> text,
                                                            std::string_view separator);
    static int32_t GetLevelFromItemId(std::string_view itemId);         // "rifle_12" -> 12
    static std::string RemoveLevelFromItemId(std::string_view itemId);  // "rifle_12" -> "rifle"

    // ---- Vectors and shapes ----
    static engine::Vector3 Clamp(engine::Vector3 value, float min, float max);
    static float GetMapValue(engine::Vector2 range, float t);
    static float GetRandomValue(engine::Vector2 range);
    static float GetMaxValue(engine::Vector3 value);
    static engine::Vector2 ToVector2(engine::Vector3 value) { return {value.x, value.y}; }
    static float SignedAngle(engine::Vector3 vector, engine::Vector3 to, engine::Vector3 normal);
    // Even-odd test of the point against the polygon.
    static bool CheckPositionInBounds(engine::Vector2 point, std::span<const engine::Vector2> polygon);
    // Both corners of `rect` inside `target`, lower edges included, upper edges excluded.
    static bool Contains(const engine::Rect& target, const engine::Rect& rect);

    // ---- Engine helpers ----
    static void ClearChildren(engine::Transform& node,
                              const std::function<void(engine::Transform&)>& callback);
    static void ClearChildren(engine::Transform& node, bool immediate);
    static void SetPadding(engine::RectTransform& rect, float horizontal, float vertical);
    static void SetPadding(engine::RectTransform& rect, float left, float top, float right, float bottom);
    static void ScrollToTop(engine::ScrollRect& view);
    static void ScrollToBottom(engine::ScrollRect& view);
    static std::unique_ptr<engine::Texture2D> ConvertToTexture2D(engine::RenderTexture& target,
                                                                 engine::TextureFormat format);
    static std::vector<uint8_t> EncodeToPNG(engine::RenderTexture& target);
    static std::vector<uint8_t> EncodeToTGA(engine::RenderTexture& target);
    // -1 unless the path is complete with at least two corners.
    static float GetLength(const engine::NavMeshPath& path);
};

}  // namespace fox::core
