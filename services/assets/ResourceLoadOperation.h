#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace fox::services::assets {

// The handle of one bundle load: its progress, the bytes so far, the announced size, whether it
// delivered, and its cancel.
class ResourceLoadOperation : public rt::Object {
    FOX_CLASS(ResourceLoadOperation, "FG.Core.AssetBundles.ResourceLoadOperation", rt::Object)
public:
    virtual const std::string& BundleName() const = 0;
    // 0 to 1.
    virtual float Progress01() const = 0;
    virtual std::uint64_t DownloadedBytes() const = 0;
    virtual std::uint64_t BundleSize() const = 0;
    virtual bool Finished() const = 0;
    virtual void Cancel() = 0;
};

}  // namespace fox::services::assets
