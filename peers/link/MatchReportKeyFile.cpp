/*
 * Looks up one half of the match report key and turns its hexadecimal text into a key object. Both
 * public readers go through Read, which differs only by key type and JSON field, and ReadHalf
 * chooses the source.
 */
#include "peers/link/MatchReportKeyFile.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fox::peers::link {

namespace {

// The half's text and where it came from, or nothing.
std::optional<std::string> ReadHalf(const std::string& contentDir, const char* field, std::string& source) {
    // A variable set to empty text counts as unset; a filled one wins and the file is not even
    // opened.
    if (const char* env = std::getenv(MatchReportKeyFile::Variable); env && *env) {
        source = MatchReportKeyFile::Variable;
        return std::string(env);
    }
    const std::string path = (std::filesystem::path(contentDir) / MatchReportKeyFile::Asset).string();
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened means no key, whereas one that opens with bad content throws.
    if (!in) return std::nullopt;
    source = path;
    // A parser's message may quote the text around its error: the key stays out of it.
    const auto data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded() || !data.is_object())
        throw std::invalid_argument("The match report key " + path + " is no JSON object");
    auto it = data.find(field);
    if (it == data.end() || it->is_null()) return std::nullopt;
    if (!it->is_string())
        throw std::invalid_argument("The match report key " + path + ": " + field + " is no text");
    return it->get<std::string>();
}

// ReadHalf fills source before it returns any text, so the rethrown error can say whether the
// variable or the file held the bad key.
template <class Key>
std::optional<Key> Read(const std::string& contentDir, const char* field) {
    std::string source;
    const auto text = ReadHalf(contentDir, field, source);
    if (!text) return std::nullopt;
    try {
        return Key::FromHex(*text);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("The match report key of " + source + " cannot be used: " + e.what());
    }
}

}  // namespace

std::optional<PeerSigningKey> MatchReportKeyFile::ReadSigningKey(const std::string& contentDir) {
    return Read<PeerSigningKey>(contentDir, "PrivateKey");
}

std::optional<PeerVerifyKey> MatchReportKeyFile::ReadVerifyKey(const std::string& contentDir) {
    return Read<PeerVerifyKey>(contentDir, "PublicKey");
}

}  // namespace fox::peers::link
