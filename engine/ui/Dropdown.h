#pragma once

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "runtime/Event.h"

namespace fox::engine {

// A drop-down list of text options with the chosen position as its value: a value is clamped to the
// options (0 without any), and a change raises onValueChanged unless set without notice.
class Dropdown : public Selectable {
    FOX_CLASS(Dropdown, "Engine.UI.Dropdown", Selectable)
public:
    struct OptionData {
        std::string text;
    };

    rt::Event<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);

    int value() const { return value_; }
    void set_value(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

private:
    void Set(int value, bool notify);

    std::vector<OptionData> options_;
    int value_ = 0;
};

}  // namespace fox::engine
