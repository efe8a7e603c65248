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
