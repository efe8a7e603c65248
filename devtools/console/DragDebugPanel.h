#pragma once

#include <cstdint>
#include <memory>

#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "platform/room/IRoomClient.h"
#include "runtime/ScopedSubscription.h"

namespace fox::devtools {

// A draggable on-screen window that simulates lag and loss on the room link both ways and sets the
// frame-rate target; a click on its object shows and hides it. Only in developer mode: otherwise a
// click opens nothing and the link's simulation is left alone.
class DragDebugPanel final : public engine::MonoBehaviour, public engine::IPointerClickHandler {
    FOX_CLASS(DragDebugPanel, "DragDebugPanel", engine::MonoBehaviour)
    FOX_DEPENDENCIES(DragDebugPanel, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(Peer))

public:
    static constexpr float kMaxPing = 1500.0f;
    static constexpr float kMaxLoss = 100.0f;
    static constexpr float kMaxFps = 120.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // One interface pass: the window while visible.
    void OnGUI();
    void SetVisible(bool visible);
    // The room link the window drives; a null one shows "No peer to communicate with. ".
    void SetPeer(std::shared_ptr<platform::room::IRoomClient> peer) { Peer = std::move(peer); }

    std::int32_t _LossValue = 0;
    std::int32_t _PingValue = 0;
    float _Fps = 0.0f;
    float _Ping = 0.0f;
    float _Loss = 0.0f;
    bool _SimEnabled = false;
    engine::Rect WindowRect;
    std::int32_t WindowId = 101;
    bool Visible = false;
    std::shared_ptr<core::SignalBus> _SignalBus;
    engine::Ref<engine::Canvas> _Canvas;
    std::shared_ptr<platform::room::IRoomClient> Peer;

private:
    void DrawWindow(int id);

    rt::ScopedSubscription gui_;
};

}  // namespace fox::devtools
