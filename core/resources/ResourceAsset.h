#pragma once

#include <string>
#include <utility>

namespace fox::core {

// A resource named by a folder prefix (ending with "/") and a name; the full path joins the two as
// they stand.
struct ResourceAsset {
    std::string Path;
    std::string Name;

    ResourceAsset() = default;
    ResourceAsset(std::string path, std::string name) : Path(std::move(path)), Name(std::move(name)) {}

    std::string FullPath() const { return Path + Name; }
};

// A resource asset whose type is fixed: loading it answers a T.
template <class T>
struct GenericResourceAsset : ResourceAsset {
    using ResourceType = T;
    using ResourceAsset::ResourceAsset;
};

}  // namespace fox::core
