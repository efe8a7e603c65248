#include "ui/tabs/TabGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/tabs/TabContainerView.h"

namespace fox::ui {

namespace {

// A content has something to show when its tab container (the first active one on it or below)
// holds at least one child and every child is active.
bool HasSomethingToShow(const TabContent* content) {
    if (!content) return false;
    auto* container = content->GetComponentInChildren<TabContainerView>(false);
    if (!container) return false;
    engine::Transform* t = container->transform();
    if (t->childCount() == 0) return false;
    for (int i = 0; i < t->childCount(); ++i) {
        if (!t->GetChild(i)->gameObject()->activeInHierarchy()) return false;
    }
    return true;
}

}  // namespace

const TabMapping* TabGroup::SelectedTab() const {
    if (_CurrentTabIndex < 0 || _CurrentTabIndex >= static_cast<int>(TabMappings.size())) return nullptr;
    return &TabMappings[static_cast<size_t>(_CurrentTabIndex)];
}

void TabGroup::Start() {
    // Initialising first makes an untouched group start on its default tab, not on tab 0.
    RequestInitialization();
    SetSelectedTab(_CurrentTabIndex, true);
}

void TabGroup::RequestInitialization() {
    if (!_Initialized) InitializeGroup();
}

void TabGroup::InitializeGroup() {
    _Initialized = true;
    Initialize();
}

void TabGroup::Initialize() {
    _CurrentTabIndex = DefaultTabIndex;
    AssignSwitches();
    RefreshSelection(true);
}

void TabGroup::AssignSwitches() {
    for (size_t i = 0; i < TabMappings.size(); ++i) {
        TabSwitch* tabSwitch = TabMappings[i].Switch.get();
        if (!tabSwitch) continue;
        tabSwitch->Owner = engine::Ref<TabGroup>(this);
        tabSwitch->AddTabIndex(static_cast<int>(i));
    }
    CheckTabState();
}

void TabGroup::SetSelectedTab(int tabIndex, bool immediate) {
    SelectTab(tabIndex, immediate);
}

void TabGroup::SelectTab(int tabIndex, bool immediate) {
    RequestInitialization();
    _CurrentTabIndex = tabIndex;
    RefreshSelection(immediate);
    OnTabChanged.Invoke();
}

void TabGroup::RefreshSelection(bool immediate) {
    for (TabMapping& mapping : TabMappings) {
        const bool selected = mapping.Switch && mapping.Switch->ServesTab(_CurrentTabIndex);
        SetSelected(mapping, selected, immediate);
    }
}

void TabGroup::SetSelected(TabMapping& tabMapping, bool value, bool immediate) {
    if (!tabMapping.Switch || !tabMapping.Switch->gameObject()->activeInHierarchy()) return;
    tabMapping.Switch->SetSelected(value, immediate);
    // Every page of a plain group stays shown; groups that show one page at a time override this.
    if (tabMapping.Content) tabMapping.Content->SetSelected(true, immediate);
}

void TabGroup::CheckTabState() {
    std::vector<const TabSwitch*> shown;
    for (TabMapping& mapping : TabMappings) {
        TabSwitch* tabSwitch = mapping.Switch.get();
        if (!tabSwitch) continue;
        if (std::find(shown.begin(), shown.end(), tabSwitch) != shown.end()) continue;
        const bool counts = HasSomethingToShow(mapping.Content.get());
        tabSwitch->gameObject()->SetActive(counts);
        if (counts) shown.push_back(tabSwitch);
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::TabGroup)
