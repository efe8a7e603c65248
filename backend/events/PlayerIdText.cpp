/*
 * Produces the short text that stands for a player and replaces written forms of the full id with
 * it. The RequestQueue overloads take both ids from the queue and call the plain ones.
 */
#include "backend/events/PlayerIdText.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "backend/requests/RequestQueue.h"
#include "runtime/Hashes.h"

namespace fox::backend {
namespace {

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (what.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

std::string PlayerIdText(const rt::Guid& id, std::int32_t shortId) {
    // A short id of 1 or more is shown as it is: 42 gives "42". With 0 or less, an id starting
    // "1a2b3c4d-" gives "1a2b3c4d".
    if (shortId >= 1) return std::to_string(shortId);
    const std::string full = id.ToString();
    return full.substr(0, full.find('-'));
}

std::string PlayerIdText(RequestQueue& queue) {
    return PlayerIdText(queue.PlayerId(), queue.ShortId());
}

std::string MaskPlayerId(std::string text, const rt::Guid& id, std::int32_t shortId) {
    // The empty id names nobody.
    if (id.IsEmpty()) return text;
    const std::string shown = PlayerIdText(id, shortId);
    const std::string dashed = id.ToString();
    std::string plain = dashed;
    plain.erase(std::remove(plain.begin(), plain.end(), '-'), plain.end());
    const std::array<std::uint8_t, 16> bytes = id.ToByteArray();
    // Each form is searched for on its own, because the replacement matches exact characters only.
    for (const std::string& form : {dashed, Upper(dashed), plain, Upper(plain), rt::Base64Encode(bytes)})
        ReplaceAll(text, form, shown);
    return text;
}

std::string MaskPlayerId(std::string text, RequestQueue& queue) {
    return MaskPlayerId(std::move(text), queue.PlayerId(), queue.ShortId());
}

}  // namespace fox::backend
