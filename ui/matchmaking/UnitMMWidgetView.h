#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/palette/PalleteColor.h"

namespace fox::ui {

// One player's place in a team column of the matchmaking screen: empty until a participant fills it.
class UnitMMWidgetView : public core::ViewsContainer {
    FOX_CLASS(UnitMMWidgetView, "UnitMMWidgetView", core::ViewsContainer)
public:
    // The column: 0 the local player's team, 1 the other.
    std::uint8_t _TeamId = 0;
    engine::Ref<engine::GameObject> _Filled;
    engine::Ref<engine::GameObject> _Empty;
    engine::Ref<engine::Text> _NicknameText;
    engine::Ref<engine::Text> _ExpText;
    engine::Ref<engine::Text> _LevelText;
    engine::Ref<engine::Image> _Background;
    engine::Ref<engine::Image> _HeadImage;
    std::shared_ptr<PalleteColor> _UserColor;

    std::uint8_t TeamId() const { return _TeamId; }

    void SetActiveFilled(bool status);
    void SetData(const std::string& nickname, std::int32_t exp, std::int32_t level, engine::Sprite* head);
    void SetWidgetAsUser();

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::ui
