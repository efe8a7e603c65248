/*
 * Turns a canvas template into its built form by acting on the markers placed in it. Validate
 * fills each aggregator's list of markers per panel, and BuildEvents works from that list alone,
 * so a build sees what the last Validate found. RequestBuild does the work on an instantiated
 * copy, because building moves and destroys objects. Build then runs the aggregators of its own
 * object in turn. A null logger drops the messages and changes nothing else.
 */
#include "ui/building/UIBuilder.h"

#include <string>
#include <unordered_set>

#include "core/ui/PanelsContainer.h"
#include "engine/scene/Transform.h"
#include "runtime/Format.h"
#include "ui/panels/SharedPanel.h"

namespace fox::ui {

namespace {

void LogBuild(core::ILogger* logger, const std::string& line) {
    if (logger) logger->Log(line);
}

}  // namespace

// Starts from an empty list, so repeated calls add no duplicates; a panel without a matching
// marker gets no entry.
void UIBuildEventsAggregatorBase::Validate() {
    panelBuildEvents.clear();
    if (!gameObject()) return;
    for (core::Panel* panel : gameObject()->GetComponentsInChildren<core::Panel>(false)) {
        std::vector<engine::Ref<UIBuildEvent>> events;
        // The search covers the panel's whole subtree, so a marker below two nested panels is
        // listed under both.
        for (UIBuildEvent* event : panel->gameObject()->GetComponentsInChildren<UIBuildEvent>(false))
            if (Collects(*event)) events.emplace_back(event);
        if (!events.empty()) panelBuildEvents.emplace_back(panel, std::move(events));
    }
}

void UIBuildEventsAggregatorBase::RemapReferences(const engine::ObjectRemap& remap) {
    engine::MonoBehaviour::RemapReferences(remap);
    // A copied aggregator must point at the copied panels and markers; otherwise its build would
    // move or destroy the template's own objects.
    for (PanelBuildEvent& entry : panelBuildEvents) {
        remap(entry.panel);
        for (engine::Ref<UIBuildEvent>& event : entry.buildEvents) remap(event);
    }
}

void DeleteOnBuildEventsAggregator::BuildEvents(core::ILogger* /*logger*/) {
    // Each reference is read just before use: destroying a marked object takes its children along,
    // so a marker nested below it may be gone by its turn.
    for (const PanelBuildEvent& entry : panelBuildEvents)
        for (const engine::Ref<UIBuildEvent>& event : entry.buildEvents)
            if (UIBuildEvent* marker = event.get(); marker && marker->gameObject())
                engine::Object::DestroyImmediate(marker->gameObject());
}

// Gathers and moves all marked elements first, then merges those with equal names. If panels A and
// B each mark their own Gold, the records are (Gold1, A) and (Gold2, B); Gold1 is kept, the second
// record is turned to Gold1 and Gold2 is destroyed, which leaves two SharedViews entries for one
// element.
void SharedBuildEventsAggregator::BuildEvents(core::ILogger* logger) {
    LogBuild(logger, "Start sharing elements!");
    auto* container = GetComponent<core::PanelsContainer>();
    SharedPanel* shared = container ? container->GetView<SharedPanel>() : nullptr;
    if (!shared) return;  // the template must have one: nothing to share into

    std::vector<SharedUIData> records;
    std::unordered_set<core::View*, UniqElementComparer, UniqElementComparer> uniq;
    for (const PanelBuildEvent& entry : panelBuildEvents) {
        LogBuild(logger, "For panel <b>" + (entry.panel ? entry.panel->GetType().Name() : std::string()) +
                             "</b> find <b>" + std::to_string(entry.buildEvents.size()) +
                             "</b> sharedElements");
        for (const engine::Ref<UIBuildEvent>& event : entry.buildEvents) {
            if (!event) continue;
            core::View* view = event->GetComponent<core::View>();
            // Inserting an equal element leaves the set as it is, so the first view of each name
            // is the one kept.
            uniq.insert(view);
            records.push_back({engine::Ref<core::View>(view), entry.panel});
        }
        std::string names;
        for (const SharedUIData& record : records)
            names += UniqElementComparer::NameOf(record.View.get()) + " ";
        LogBuild(logger, "Got <b>" + std::to_string(records.size()) + "</b> shared elements " + names);
    }

    std::vector<SharedDataView*> made;
    for (const SharedUIData& record : records) {
        if (core::View* view = record.View.get())
            view->gameObject()->transform()->SetParent(shared->gameObject()->transform(), false);
        auto* data = shared->gameObject()->AddComponent<SharedDataView>();
        data->Data = record;
        made.push_back(data);
    }

    shared->SharedViews.clear();
    for (SharedDataView* data : made) {
        core::View* view = data->Data.View.get();
        LogBuild(logger, "Found uniq element for " + UniqElementComparer::NameOf(view));
        auto kept = uniq.find(view);
        // The lookup matches by name, so the address comparison tells a duplicate from the kept
        // copy itself.
        if (view && kept != uniq.end() && *kept != view) {
            data->Data.View = engine::Ref<core::View>(*kept);
            // Records of the same duplicate come later: point them at the kept copy before it goes.
            for (SharedDataView* other : made)
                if (other->Data.View.get() == view) other->Data.View = engine::Ref<core::View>(*kept);
            LogBuild(logger, "Delete " + view->gameObject()->name());
            engine::Object::DestroyImmediate(view->gameObject());
        }
        shared->SharedViews.emplace_back(data);
    }
}

void UIBuilder::OnValidate() {
    if (gameObject()) _buildData.TemplateName = gameObject()->name();
}

void UIBuilder::Validate() {
    LogBuild(Logger.get(), "Validate aggregators");
    if (!gameObject()) return;
    for (IBuildEventsAggregator* aggregator : gameObject()->GetComponents<IBuildEventsAggregator>())
        aggregator->Validate();
}

void UIBuilder::RequestBuild() {
    LogBuild(Logger.get(), "Start building UI with data: ");
    if (!gameObject()) return;
    engine::GameObject* copy = engine::Object::Instantiate(gameObject());
    if (auto* builder = copy->GetComponent<UIBuilder>()) {
        builder->Logger = Logger;
        builder->Build();
    }
    engine::Object::DestroyImmediate(copy);
}

void UIBuilder::Build() {
    _Aggregators = gameObject() ? gameObject()->GetComponents<IBuildEventsAggregator>()
                                : std::vector<IBuildEventsAggregator*>{};
    for (IBuildEventsAggregator* aggregator : _Aggregators) {
        // The message is put together before LogBuild checks the logger, so an aggregator must be
        // an rt::Object even when nothing is logged.
        LogBuild(Logger.get(),
                 "Get events from <b>" + dynamic_cast<rt::Object*>(aggregator)->GetType().Name() + "</b> ");
        aggregator->BuildEvents(Logger.get());
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UIBuildEvent)
FOX_TYPE(fox::ui::SharedElementBuildEvent)
FOX_TYPE(fox::ui::DeleteOnBuildEvent)
FOX_TYPE(fox::ui::IBuildEventsAggregator)
FOX_TYPE(fox::ui::UIBuildEventsAggregatorBase)
FOX_TYPE(fox::ui::SharedBuildEventsAggregator)
FOX_TYPE(fox::ui::DeleteOnBuildEventsAggregator)
FOX_TYPE(fox::ui::UIBuilder)
