#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace fox::engine {

// A text or binary file under the resources root (.txt, .json, .bytes, .csv, .xml, ...).
class TextAsset final : public Object {
    FOX_CLASS(TextAsset, "Engine.TextAsset", Object)
public:
    TextAsset() = default;
    explicit TextAsset(std::string contents) : data_(std::move(contents)) {}

    // The contents as text, without a UTF-8 byte-order mark.
    std::string_view text() const;
    // The raw bytes.
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(data_.data()), data_.size()};
    }
    std::string ToString() const override { return std::string(text()); }

protected:
    std::shared_ptr<Object> CloneLoose() const override;

private:
    std::string data_;
};

}  // namespace fox::engine
