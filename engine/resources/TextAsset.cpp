/*
 * Serves a text view of the stored bytes and copies them for clones.
 */
#include "engine/resources/TextAsset.h"

namespace fox::engine {

std::string_view TextAsset::text() const {
    std::string_view v(data_);
    // Only the view skips the mark; bytes() keeps it.
    if (v.size() >= 3 && v.substr(0, 3) == "\xEF\xBB\xBF") v.remove_prefix(3);
    return v;
}

std::shared_ptr<Object> TextAsset::CloneLoose() const {
    return std::make_shared<TextAsset>(data_);
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::TextAsset)
