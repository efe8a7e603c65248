/*
 * Finds one half of a key pair as hexadecimal text, in an environment variable first and a JSON
 * asset second, and turns it into a key object. Both public readers run the same template and
 * differ only in the key type and the JSON field they ask for. An absent source gives an empty
 * optional while a malformed one throws, so a caller can tell a key that was not set from one that
 * is broken.
 */
#include "peers/link/PeerKeyFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "runtime/Json.h"

namespace fox::peers::link {

namespace {

// The half's text and where it came from, or nothing.
std::optional<std::string> ReadHalf(const PeerKeyFile& file, const std::string& contentDir, const char* field,
                                    std::string& source) {
    // A variable set to the empty string counts as unset, and the lookup goes on to the asset.
    if (const char* env = std::getenv(file.Variable); env && *env) {
        source = file.Variable;
        return std::string(env);
    }
    const std::string path = (std::filesystem::path(contentDir) / file.Asset).string();
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    source = path;
    // A parser's message may quote the text around its error: the key stays out of it.
    const auto data = nlohmann::json::parse(in, nullptr, false);
    // With exceptions turned off a failed parse comes back as a discarded value, which has to be
    // caught before the field lookup.
    if (data.is_discarded() || !data.is_object())
        throw std::invalid_argument(std::string("The ") + file.Name + " " + path + " is no JSON object");
    auto it = data.find(field);
    if (it == data.end() || it->is_null()) return std::nullopt;
    if (!it->is_string())
        throw std::invalid_argument(std::string("The ") + file.Name + " " + path + ": " + field +
                                    " is no text");
    return it->get<std::string>();
}

template <class Key>
std::optional<Key> Read(const PeerKeyFile& file, const std::string& contentDir, const char* field) {
    std::string source;
    const auto text = ReadHalf(file, contentDir, field, source);
    if (!text) return std::nullopt;
    try {
        return Key::FromHex(*text);
    } catch (const std::invalid_argument& e) {
        // FromHex does not know where its text came from, so the error is rethrown with the source
        // added.
        throw std::invalid_argument(std::string("The ") + file.Name + " of " + source +
                                    " cannot be used: " + e.what());
    }
}

}  // namespace

std::optional<PeerSigningKey> PeerKeyFile::ReadSigningKey(const std::string& contentDir) const {
    return Read<PeerSigningKey>(*this, contentDir, "PrivateKey");
}

std::optional<PeerVerifyKey> PeerKeyFile::ReadVerifyKey(const std::string& contentDir) const {
    return Read<PeerVerifyKey>(*this, contentDir, "PublicKey");
}

}  // namespace fox::peers::link
