#pragma once

#include <cstdint>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Toggle.h"
#include "ui/signals/ButtonView.h"
#include "ui/views/StandardTextView.h"

// Marker views that widgets find by type among their children.
namespace fox::scenescripts {

// The base of the settings' level toggles (graphics, frame rate): the level its toggle stands for.
class LevelToggle : public core::View {
    FOX_CLASS(LevelToggle, "LevelToggle", core::View)
public:
    engine::Ref<engine::Toggle> _Toggle;
    std::int32_t Level = 0;

    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Toggle); }
};

class RouletteName final : public ui::StandardTextView {
    FOX_CLASS(RouletteName, "RouletteName", ui::StandardTextView)
};

class StatName final : public ui::StandardTextView {
    FOX_CLASS(StatName, "StatName", ui::StandardTextView)
};

class DownloadToPlay final : public ui::StandardTextView {
    FOX_CLASS(DownloadToPlay, "DownloadToPlay", ui::StandardTextView)
};

// The root of a widget.
class WidgetContext final : public core::View {
    FOX_CLASS(WidgetContext, "WidgetContext", core::View)
};

}  // namespace fox::scenescripts
