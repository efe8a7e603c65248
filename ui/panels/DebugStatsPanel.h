#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "platform/room/IRoomClient.h"

namespace fox::ui {

// The battle's statistics of its room link. Each text child names what it shows by its own text: a
// property name, a colon and a placeholder ("Ping: {0}"); a name that is none of the panel's keeps
// its text. Refreshed every frame while the panel is active.
class DebugStatsPanel final : public core::Panel {
    FOX_CLASS(DebugStatsPanel, "DebugStatsPanel", core::Panel)
public:
    // Outgoing bytes per refresh interval up to these show green, then yellow; above, red.
    static constexpr std::int32_t kGreenBytesOut = 500;
    static constexpr std::int32_t kYellowBytesOut = 1200;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void SetPanelActive(bool active);
    bool PanelActive() const { return _PanelActive; }
    void SetRoomClient(std::shared_ptr<platform::room::IRoomClient> client) {
        _RoomClient = std::move(client);
    }

    // The readable properties, by name.
    std::int32_t Ping() const { return _RoomClient ? _RoomClient->RoundTripTime() : 0; }
    bool IsMaster() const { return _RoomClient && _RoomClient->IsMasterClient(); }
    std::int32_t BytesOut() const { return _BytesOut; }
    const std::string& Peer() const { return _ConnectionInfo; }
    std::string ProjectVersion() const;

    // The colour the outgoing bytes of one interval show in.
    static engine::Color BytesOutColor(std::int32_t bytes);
    std::size_t RunningRoutines() const { return routines_.size(); }

    // The value a text was last filled with, by the property's type.
    using ShownValue = std::variant<std::monostate, std::int32_t, bool, std::string>;
    // Fills `text` with the format and the property's value, unless `shown` holds that value already;
    // says whether it filled.
    using StatFiller = std::function<bool(const std::string& format, ShownValue& shown, std::string& text)>;

private:
    struct PropertyInfo {
        std::string Name;
        StatFiller Fill;
    };

    void StartRoutines();
    void StopRoutines();
    engine::Coroutine BytesOutRoutine();
    engine::Coroutine ConnectionRoutine();
    void SetCanvasEnabled(bool enabled);

    std::vector<engine::Ref<engine::Text>> _Texts;
    std::vector<std::string> _Formats;
    std::vector<std::string> _FieldNames;
    std::vector<ShownValue> _Shown;
    std::string _Filled;
    std::vector<PropertyInfo> _PropertyInfos;
    std::map<std::string, engine::Color> _ColorOverrides;
    std::int32_t _BytesOut = 0;
    std::int64_t _LastTotalBytesOut = 0;
    std::string _ConnectionInfo;
    bool _PanelActive = false;
    bool started_ = false;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::vector<engine::CoroutineHandle> routines_;
};

}  // namespace fox::ui
