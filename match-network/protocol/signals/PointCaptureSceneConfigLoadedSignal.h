#pragma once

#include "match-network/protocol/configs/scene/PointCaptureModeSceneConfig.h"
#include "match-network/protocol/signals/ConfigLoadedSignal.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The scene config of a control-point match, sent once it is loaded.
class PointCaptureSceneConfigLoadedSignal
    : public ConfigLoadedSignal<matchnet::match::PointCaptureModeSceneConfig> {
    FOX_CLASS(PointCaptureSceneConfigLoadedSignal, "GameServerProtocol.PointCaptureSceneConfigLoadedSignal",
              ConfigLoadedSignal<matchnet::match::PointCaptureModeSceneConfig>)
public:
    FOX_RECORD(PointCaptureSceneConfigLoadedSignal, FOX_KEY(0, config))
};

}  // namespace fox::matchnet::protocol
