#include "backend/signing/SigningConfig.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

namespace fox::backend {

void SigningConfig::ReadJson(const nlohmann::json& data) {
    auto it = data.find("AuthKey");
    if (it == data.end() || it->is_null()) {
        AuthKey = nullptr;
    } else if (it->is_string()) {
        AuthKey = it->get<std::string>();
    } else {
        throw std::invalid_argument("AuthKey must be a text of 32 hexadecimal digits");
    }
}

MessageCoder::KeySource SigningConfig::Apply() {
    rt::Nullable<std::string> configured;
    if (engine::Engine::Current() != nullptr) {
        if (auto* config = engine::Resources::Load<SigningConfig>(ResourcePath)) configured = config->AuthKey;
    }
    return MessageCoder::Configure(configured);
}

MessageCoder::KeySource SigningConfig::ApplyFile(const std::string& path) {
    rt::Nullable<std::string> configured;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        SigningConfig config;
        try {
            config.ReadJson(nlohmann::json::parse(in));
        } catch (const std::exception& e) {
            throw std::invalid_argument("The signing configuration " + path + " cannot be read: " + e.what());
        }
        configured = config.AuthKey;
    }
    return MessageCoder::Configure(configured);
}

}  // namespace fox::backend
