#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/CanvasGroupView.h"
#include "core/ui/Panel.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::ui {

// The fading view through which a shared element is shown and hidden.
class SharedElementCanvasView : public core::CanvasGroupView {
    FOX_CLASS(SharedElementCanvasView, "UI.Building.SharedElementCanvasView", core::CanvasGroupView)
};

// One shared element and one panel that shows it.
struct SharedUIData {
    engine::Ref<core::View> View;
    engine::Ref<core::Panel> Panel;
};

// Names one (element, panel) pair on the shared panel.
class SharedDataView : public core::View {
    FOX_CLASS(SharedDataView, "UI.Building.SharedDataView", core::View)
public:
    SharedUIData Data;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(Data.View);
        remap(Data.Panel);
    }
};

// Views are one element when their objects share a name (exact comparison).
struct UniqElementComparer {
    static std::string NameOf(const core::View* view) {
        return view && view->gameObject() ? view->gameObject()->name() : std::string();
    }
    bool operator()(const core::View* a, const core::View* b) const { return NameOf(a) == NameOf(b); }
    std::size_t operator()(const core::View* view) const { return std::hash<std::string>{}(NameOf(view)); }
};

// A shared element identified by its object's name; an absent view hashes to 0.
struct ViewKey {
    engine::Ref<core::View> view;

    friend bool operator==(const ViewKey& a, const ViewKey& b) {
        return UniqElementComparer::NameOf(a.view.get()) == UniqElementComparer::NameOf(b.view.get());
    }
    friend bool operator!=(const ViewKey& a, const ViewKey& b) { return !(a == b); }
};

struct ViewKeyHash {
    std::size_t operator()(const ViewKey& key) const {
        return key.view ? UniqElementComparer{}(key.view.get()) : 0;
    }
};

}  // namespace fox::ui
