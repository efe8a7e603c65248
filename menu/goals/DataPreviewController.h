#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "menu/goals/DataPreviewView.h"
#include "runtime/Format.h"

namespace fox::menu {

// Key and value lines under a host view, a line made from the template the first time its key
// comes and reused after; lines are never removed.
class DataPreviewController {
public:
    // std::invalid_argument without a template.
    DataPreviewController(DataPreviewView* lineTemplate, core::View* host);

    // No value shows no text.
    void UpdateDataPreview(const std::string& key, const std::optional<std::string>& value);
    void UpdateDataPreview(const std::string& key, std::nullopt_t) {
        UpdateDataPreview(key, std::optional<std::string>());
    }
    template <class T>
    void UpdateDataPreview(const std::string& key, const T& value) {
        UpdateDataPreview(key, std::optional<std::string>(rt::Format("{0}", value)));
    }

    DataPreviewView* Line(const std::string& key) const;
    std::size_t LineCount() const { return _dataPreviewViews.size(); }

private:
    engine::Ref<DataPreviewView> _template;
    engine::Ref<core::View> _host;
    std::map<std::string, engine::Ref<DataPreviewView>> _dataPreviewViews;
};

}  // namespace fox::menu
