#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/Event.h"
#include "ui/tabs/TabContent.h"
#include "ui/tabs/TabSwitch.h"

namespace fox::ui {

// One tab: the switch that selects it and the content it shows. A switch may serve several.
struct TabMapping {
    engine::Ref<TabSwitch> Switch;
    engine::Ref<TabContent> Content;
    bool IsSwitchable = false;
};

// An ordered list of tabs with one selected: clicking a switch selects its tab, and every switch
// hears whether it is selected. Before its first frame the group selects its current tab (its
// `DefaultTabIndex` unless something was selected earlier) at once.
class TabGroup : public engine::MonoBehaviour {
    FOX_CLASS(TabGroup, "Tools.UI.TabGroup", engine::MonoBehaviour)
public:
    int DefaultTabIndex = 0;
    std::vector<TabMapping> TabMappings;
    rt::Event<> OnTabChanged;

    bool Initialized() const { return _Initialized; }
    // The mapping of the current tab; null while the index is outside the list.
    const TabMapping* SelectedTab() const;
    int CurrentTabIndex() const { return _CurrentTabIndex; }

    void Start() override;
    virtual void SetSelectedTab(int tabIndex, bool immediate);
    virtual void RefreshSelection(bool immediate);
    void RequestInitialization();
    // Shows exactly the switches whose content has items to show (see HasSomethingToShow).
    void CheckTabState();

protected:
    virtual void Initialize();
    virtual void SetSelected(TabMapping& tabMapping, bool value, bool immediate);
    // The group's own selection step, without what a derived group adds to SetSelectedTab.
    void SelectTab(int tabIndex, bool immediate);

    int _CurrentTabIndex = 0;

private:
    void InitializeGroup();
    void AssignSwitches();

    bool _Initialized = false;
};

}  // namespace fox::ui
