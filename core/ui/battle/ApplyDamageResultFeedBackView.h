#pragma once

#include <cstdint>

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

enum class HitFeedbackType : std::uint8_t { None = 0, Hit = 1, Critical = 2, ArmorBreak = 3, Kill = 4 };

// The hit marker shown for one kind of damage result.
class ApplyDamageResultFeedBackView : public engine::MonoBehaviour {
    FOX_CLASS(ApplyDamageResultFeedBackView, "ApplyDamageResultFeedBackView", engine::MonoBehaviour)
public:
    core::HitFeedbackType HitFeedbackType = core::HitFeedbackType::None;
};

}  // namespace fox::core
