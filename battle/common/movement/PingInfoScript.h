#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/room/IRoomClient.h"

namespace fox::battle::movement {

// The battle's ping indicator: the room link's round trip in milliseconds, read twice a second, as
// text and as a level (good, fair, bad) that colours the status image.
class PingInfoScript final : public engine::MonoBehaviour {
    FOX_CLASS(PingInfoScript, "PingInfoScript", engine::MonoBehaviour)
public:
    void Start() override;
    void Update() override;
    // What the editor did: the text and image children and the colours in level order.
    void OnValidate();

    void SetRoomClient(std::shared_ptr<platform::room::IRoomClient> client) {
        _RoomClient = std::move(client);
    }
    std::int32_t LastPingIndex() const { return _LastPingIndex; }
    std::int32_t LastPing() const { return _LastPing; }

    engine::Ref<engine::Text> _PingText;
    engine::Ref<engine::Image> _PingStatusImage;
    engine::Color OkColor{0, 1, 0, 1};
    engine::Color NotOkColor{1, 0.92f, 0.016f, 1};
    engine::Color BadColor{1, 0, 0, 1};
    bool _OverrideAlpha = false;

private:
    std::array<engine::Color, 3> _Colors{};
    std::vector<std::int32_t> _Pings;
    std::int32_t _LastPingIndex = 0;
    std::int32_t _Alpha = 0;
    float _NextMesureTime = 0;
    std::int32_t _LastPing = -1;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
};

}  // namespace fox::battle::movement
