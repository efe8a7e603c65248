#pragma once

#include <memory>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Graphic.h"
#include "ui/views/progress/ProgressLineController.h"

namespace fox::ui {

struct ProgressLineData {
    float Value = 0.0f;
};

struct ProgressLineTimeData {
    float Value = 0.0f;
    float Duration = 0.0f;
};

// A progress bar over its progress data T: an image whose rectangle its controller scales.
template <class T>
class ProgressLine : public core::View {
public:
    engine::Ref<engine::Graphic> _Image;

    const T& Progress() const { return _Progress; }
    virtual void set_Progress(const T& value) { _Progress = value; }
    // A copy scales its own image.
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Image); }

    // Made on first use and kept, so that a new fill can complete the last one.
    ProgressLineController& ProgressController() {
        if (!_ProgressController) {
            _ProgressController = std::make_unique<ProgressLineController>(
                _Image ? _Image->GetComponent<engine::RectTransform>() : nullptr);
        }
        return *_ProgressController;
    }

protected:
    T _Progress{};

private:
    std::unique_ptr<ProgressLineController> _ProgressController;
};

}  // namespace fox::ui
