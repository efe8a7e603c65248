#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "ui/building/SharedElements.h"

namespace fox::ui {

// Markers placed on a canvas template for its build.
class UIBuildEvent : public engine::MonoBehaviour {
    FOX_CLASS(UIBuildEvent, "UI.Building.UIBuildEvent", engine::MonoBehaviour)
public:
    virtual void OnValidate() {}
};

// Its object is an element that several panels show: the build moves it to the shared panel.
class SharedElementBuildEvent final : public UIBuildEvent {
    FOX_CLASS(SharedElementBuildEvent, "UI.Building.SharedElementBuildEvent", UIBuildEvent)
};

// Its object exists only while authoring: the build removes it.
class DeleteOnBuildEvent final : public UIBuildEvent {
    FOX_CLASS(DeleteOnBuildEvent, "UI.Building.DeleteOnBuildEvent", UIBuildEvent)
};

// The markers of one kind found below one panel.
struct PanelBuildEvent {
    PanelBuildEvent(core::Panel* p, std::vector<engine::Ref<UIBuildEvent>> events)
        : panel(p), buildEvents(std::move(events)) {}
    engine::Ref<core::Panel> panel;
    std::vector<engine::Ref<UIBuildEvent>> buildEvents;
};

class IBuildEventsAggregator {
    FOX_INTERFACE(IBuildEventsAggregator, "UI.Building.IBuildEventsAggregator")
public:
    virtual void BuildEvents(core::ILogger* logger) = 0;
    virtual void Validate() = 0;
};

// Collects, per panel below it, the markers of its kind.
class UIBuildEventsAggregatorBase : public engine::MonoBehaviour, public IBuildEventsAggregator {
    FOX_CLASS(UIBuildEventsAggregatorBase, "UI.Building.UIBuildEventsAggregator", engine::MonoBehaviour,
              IBuildEventsAggregator)
public:
    void Validate() override;
    const std::vector<PanelBuildEvent>& PanelBuildEvents() const { return panelBuildEvents; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    // Whether a marker is of this aggregator's kind.
    virtual bool Collects(const UIBuildEvent& event) const = 0;

    std::vector<PanelBuildEvent> panelBuildEvents;
};

// Moves the marked elements into the shared panel: one copy per object name, one record per
// (element, panel) pair.
class SharedBuildEventsAggregator final : public UIBuildEventsAggregatorBase {
    FOX_CLASS(SharedBuildEventsAggregator, "UI.Building.SharedBuildEventsAggregator",
              UIBuildEventsAggregatorBase)
public:
    void BuildEvents(core::ILogger* logger) override;

protected:
    bool Collects(const UIBuildEvent& event) const override {
        return dynamic_cast<const SharedElementBuildEvent*>(&event) != nullptr;
    }
};

// Removes the marked objects.
class DeleteOnBuildEventsAggregator final : public UIBuildEventsAggregatorBase {
    FOX_CLASS(DeleteOnBuildEventsAggregator, "UI.Building.DeleteOnBuildEventsAggregator",
              UIBuildEventsAggregatorBase)
public:
    void BuildEvents(core::ILogger* logger) override;

protected:
    bool Collects(const UIBuildEvent& event) const override {
        return dynamic_cast<const DeleteOnBuildEvent*>(&event) != nullptr;
    }
};

struct UIBuildData {
    std::string BuildPath;
    std::string TemplateName;
};

// Runs the build of the canvas template it sits on, on a copy that it destroys at once (keeping
// the result is an authoring step).
class UIBuilder final : public engine::MonoBehaviour {
    FOX_CLASS(UIBuilder, "UI.Building.UIBuilder", engine::MonoBehaviour)
public:
    UIBuildData _buildData;
    std::shared_ptr<core::ILogger> Logger;

    void OnValidate();
    void Validate();
    void RequestBuild();
    // The build itself, on this builder's own object.
    void Build();

private:
    std::vector<IBuildEventsAggregator*> _Aggregators;
};

}  // namespace fox::ui
