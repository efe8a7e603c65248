#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared::protocol {

// A gun's ammunition: the clip's size and fill, and how much one reload may add at most.
class Ammunition : public rt::Object {
    FOX_CLASS(Ammunition, "CommonProtocol.Data.Ammunition", rt::Object)
public:
    std::int32_t ClipSize = 0;
    std::int32_t InClip = 0;
    std::int32_t FreeAmmo = 0;

    bool IsClipFull() const { return ClipSize == InClip; }
    bool IsClipEmpty() const { return InClip == 0; }
    bool IsAllEmpty() const { return FreeAmmo == 0; }

    void Shoot() {
        if (InClip != 0) --InClip;
    }
    // FreeAmmo limits what one reload adds; it is not spent.
    void Reload() { InClip += std::min(ClipSize - InClip, FreeAmmo); }
    // One round more unless the clip is full; FreeAmmo plays no part.
    bool TryPartialReload() {
        if (InClip >= ClipSize) return false;
        ++InClip;
        return true;
    }

    std::string ToString() const override { return std::to_string(ClipSize); }
    FOX_RECORD(Ammunition, FOX_KEY(0, ClipSize), FOX_KEY(1, InClip), FOX_KEY(2, FreeAmmo))
};

}  // namespace fox::shared::protocol
