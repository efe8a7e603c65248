/*
 * Shows a small window for simulating a poor connection and changing the target frame rate. A
 * click in developer mode toggles it, and SetVisible adds or removes the interface pass that draws
 * it. DrawWindow stores what the controls say, and Update copies the network values to the peer
 * each frame; the frame rate is applied directly from the slider.
 */
#include "devtools/console/DragDebugPanel.h"

#include <string>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/input/GlobalInjection.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/ui/GUILayout.h"

namespace fox::devtools {

namespace {

constexpr int kDragLabelFont = 20;
constexpr int kDragToggleFont = 26;

}  // namespace

void DragDebugPanel::Awake() {
    WindowRect = engine::Rect(10.0f, 200.0f, static_cast<float>(engine::Screen::width()) / 2.0f,
                              static_cast<float>(engine::Screen::height()) / 2.0f);
    // Replaces the half-screen height set above; the width stays at half the screen.
    WindowRect.height = 100.0f;
    _Canvas = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>());
    battle::input::InjectFromGlobalContainer(*this);
}

void DragDebugPanel::Start() {
    _SimEnabled = false;
    _Ping = 0.0f;
    _Loss = 0.0f;
    _Fps = static_cast<float>(engine::Application::Current().targetFrameRate());
}

void DragDebugPanel::OnPointerClick(engine::PointerEventData&) {
    if (!backend::DeveloperMode::Enabled()) return;
    SetVisible(!Visible);
}

// The test of gui_ keeps a repeated call with true from adding a second pass.
void DragDebugPanel::SetVisible(bool visible) {
    Visible = visible;
    // The interface pass runs only while the window is up.
    if (Visible && !gui_)
        gui_ = engine::GUILayout::AddUser([this] { OnGUI(); });
    else if (!Visible)
        gui_.Reset();
}

// The pass calls back into this object, so it ends here. Visible is cleared with it, so the panel
// comes back closed when enabled again.
void DragDebugPanel::OnDisable() {
    gui_.Reset();
    Visible = false;
}

// Runs with the window closed too, so in developer mode these five settings are overwritten each
// frame, whatever else changes them.
void DragDebugPanel::Update() {
    if (!Peer || !backend::DeveloperMode::Enabled()) return;
    platform::room::PeerSettings& settings = Peer->Settings();
    settings.NetworkSimulationEnabled = _SimEnabled;
    settings.IncomingLossPercentage = _LossValue;
    settings.OutgoingLossPercentage = _LossValue;
    settings.IncomingLagMs = _PingValue;
    settings.OutgoingLagMs = _PingValue;
}

void DragDebugPanel::OnGUI() {
    if (!Visible) return;
    // The returned rectangle is kept as the starting point of the next pass.
    WindowRect = engine::GUILayout::Window(
        WindowId, WindowRect, [this](int id) { DrawWindow(id); }, " ");
}

void DragDebugPanel::DrawWindow(int) {
    const engine::GUIStyle label{kDragLabelFont, engine::TextAnchor::MiddleLeft};
    if (!Peer) {
        engine::GUILayout::Label("No peer to communicate with. ", label);
        return;
    }
    const engine::GUIStyle toggle{kDragToggleFont, engine::TextAnchor::MiddleCenter};
    const engine::GUIStyle slider{0, engine::TextAnchor::UpperLeft, WindowRect.height / 6.0f};
    const engine::GUIStyle thumb{0, engine::TextAnchor::UpperLeft, 0.0f, WindowRect.width / 10.0f};
    const platform::room::PeerSettings& settings = Peer->Settings();
    // The caption names the state a click leads to: while simulation is off it reads "Click to
    // True Simulate!".
    _SimEnabled = engine::GUILayout::Toggle(
        _SimEnabled, std::string("Click to ") + (!_SimEnabled ? "True" : "False") + " Simulate!", toggle);
    // The slider sets the lag of one direction and the label shows both: 50 on the slider reads as
    // "Ping 100". The label comes from the peer, so it follows the slider only after Update has
    // run.
    engine::GUILayout::Label("Ping " + std::to_string(settings.IncomingLagMs * 2), label);
    _Ping = engine::GUILayout::HorizontalSlider(_Ping, 0.0f, kMaxPing, slider, thumb);
    _PingValue = static_cast<std::int32_t>(_Ping);
    engine::GUILayout::Label("Loss " + std::to_string(settings.IncomingLossPercentage), label);
    _Loss = engine::GUILayout::HorizontalSlider(_Loss, 0.0f, kMaxLoss, slider, thumb);
    _LossValue = static_cast<std::int32_t>(_Loss);
    engine::GUILayout::Label("Fps " + std::to_string(static_cast<int>(_Fps)), label);
    const float fps = engine::GUILayout::HorizontalSlider(_Fps, 0.0f, kMaxFps, slider, thumb);
    // The target is set only when the slider moves, so merely drawing the window leaves the frame
    // rate alone. Fractions are cut off: 59.7 sets 59.
    if (fps != _Fps) {
        _Fps = fps;
        engine::Application::Current().SetTargetFrameRate(static_cast<int>(_Fps));
    }
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::DragDebugPanel)
