#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ui/battle/MarkerCanvas.h"
#include "engine/core/Ref.h"
#include "ui/markers/MarkerLayer.h"

namespace fox::ui {

// A battle marker canvas: it shows exactly the providers of its layer.
class QMMarkerCanvas : public core::MarkerCanvas {
    FOX_CLASS(QMMarkerCanvas, "QM.UI.Markers.QMMarkerCanvas", core::MarkerCanvas)
public:
    MarkerLayer Layer = MarkerLayer::Default;

    bool CheckCompatibility(core::MarkerProvider* provider) override;
};

// A named container of a grouped canvas; groups made later draw above earlier ones.
class MarkerGroup final : public engine::MonoBehaviour {
    FOX_CLASS(MarkerGroup, "QM.UI.Markers.MarkerGroup", engine::MonoBehaviour)
public:
    void Init(std::string name) { _Name = std::move(name); }
    void Insert(core::MarkerWidget* widget) { _Widgets.emplace_back(widget); }
    const std::string& Name() const { return _Name; }
    const std::vector<engine::Ref<core::MarkerWidget>>& Widgets() const { return _Widgets; }

private:
    std::string _Name;
    std::vector<engine::Ref<core::MarkerWidget>> _Widgets;
};

// A canvas that sorts its widgets into child containers by the providers' group names.
class GroupedMarkerCanvas : public QMMarkerCanvas {
    FOX_CLASS(GroupedMarkerCanvas, "QM.UI.Markers.GroupedMarkerCanvas", QMMarkerCanvas)
public:
    std::vector<std::string> _GroupNames;

    void AwakeAction() override;
    engine::Transform* GetContainerForMarker(core::MarkerWidget* widget,
                                             core::MarkerProvider* provider) override;
    MarkerGroup* Group(const std::string& name) const;

private:
    std::map<std::string, engine::Ref<MarkerGroup>> _MarkerGroups;
};

}  // namespace fox::ui
