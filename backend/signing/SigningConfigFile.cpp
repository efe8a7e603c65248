/*
 * Extracts the signing key from JSON, either already parsed or read from a file, and passes it on
 * without checking its digits.
 */
#include "backend/signing/SigningConfigFile.h"

#include <fstream>
#include <stdexcept>

#include "runtime/Json.h"

namespace fox::backend {

rt::Nullable<std::string> SigningConfigFile::ReadAuthKey(const nlohmann::json& data) {
    // On JSON that is no object, find gives end(), so [] counts as having no key.
    auto it = data.find("AuthKey");
    if (it == data.end() || it->is_null()) return nullptr;
    if (!it->is_string()) throw std::invalid_argument("AuthKey must be a text of 32 hexadecimal digits");
    return it->get<std::string>();
}

MessageCoder::KeySource SigningConfigFile::Apply(const std::string& path) {
    rt::Nullable<std::string> configured;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        try {
            configured = ReadAuthKey(nlohmann::json::parse(in));
        } catch (const std::exception& e) {
            throw std::invalid_argument("The signing configuration " + path + " cannot be read: " + e.what());
        }
    }
    // Stays outside the try so that a malformed environment key is not reported as this file's
    // error.
    return MessageCoder::Configure(configured);
}

}  // namespace fox::backend
