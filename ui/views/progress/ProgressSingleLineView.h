#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/palette/PalleteColor.h"
#include "ui/views/UIText.h"
#include "ui/views/progress/ProgressLine.h"

namespace fox::ui {

// A fill with a colour per whole level of its value (the last colour for all higher levels).
class ProgressSingleLineView : public ProgressLine<ProgressLineData> {
    FOX_CLASS(ProgressSingleLineView, "ProgressSingleLineView", core::View)
public:
    engine::Ref<UIText> _Text;
    std::vector<std::shared_ptr<PalleteColor>> _PalleteColors;

    void set_Progress(const ProgressLineData& value) override;
    void set_Text(std::string text) {
        if (_Text) _Text->set_text(std::move(text));
    }
};

}  // namespace fox::ui
