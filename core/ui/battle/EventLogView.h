#pragma once

#include "core/ui/ViewsContainer.h"
#include "core/ui/battle/EventItemData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace fox::core {

// A line of the battle event log, laid out from the right: the victim's name, the event's icon
// between its two angles, the author's name.
class EventLogView : public ViewsContainer {
    FOX_CLASS(EventLogView, "EventLogView", ViewsContainer)
public:
    engine::Ref<engine::Image> _EventImage;
    engine::Ref<engine::Text> _AuthorNameView;
    engine::Ref<engine::Text> _VictimNameView;
    engine::Ref<engine::RectTransform> _KillerNamePanelView;
    engine::Ref<engine::RectTransform> _VictimNamePanelView;
    engine::Ref<engine::RectTransform> _IconAndAnglesView;
    engine::Ref<engine::RectTransform> _AuthorAngleView;
    engine::Ref<engine::RectTransform> _VictimAngleView;
    engine::Ref<engine::RectTransform> RectTransform;

    // Fills the line; without an event sprite the icon keeps what it showed.
    void AssociateData(const EventItemData& data);
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::core
