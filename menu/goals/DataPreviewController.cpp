/*
 * Shows key and value pairs as lines cloned from a template, with a map from key to line so that a
 * later update rewrites the line already there. The header's other overloads turn their value into
 * optional text and end up in the one here.
 */
#include "menu/goals/DataPreviewController.h"

#include <stdexcept>

#include "engine/core/Object.h"

namespace fox::menu {

DataPreviewController::DataPreviewController(DataPreviewView* lineTemplate, core::View* host)
    : _template(lineTemplate), _host(host) {
    // Checked once here, because UpdateDataPreview clones the template without testing it. The
    // host may be null; lines are then made without a parent.
    if (!lineTemplate) throw std::invalid_argument("DataPreviewController: the line template is not loaded");
}

void DataPreviewController::UpdateDataPreview(const std::string& key,
                                              const std::optional<std::string>& value) {
    auto it = _dataPreviewViews.find(key);
    // A key whose line no longer exists counts as new. insert_or_assign then replaces the dead
    // entry, which a plain insert would keep.
    if (it == _dataPreviewViews.end() || !it->second) {
        DataPreviewView* made = _host ? engine::Object::Instantiate(_template.get(), _host->transform())
                                      : engine::Object::Instantiate(_template.get());
        // Makes the line visible even when the template itself is kept inactive.
        made->gameObject()->SetActive(true);
        it = _dataPreviewViews.insert_or_assign(key, engine::Ref<DataPreviewView>(made)).first;
    }
    DataPreviewView* line = it->second.get();
    if (auto* keyText = line->GetView<DataKeyTextView>()) keyText->set_Text(key);
    if (auto* valueText = line->GetView<DataValueTextView>())
        valueText->set_Text(value.value_or(std::string()));
}

DataPreviewView* DataPreviewController::Line(const std::string& key) const {
    auto it = _dataPreviewViews.find(key);
    return it == _dataPreviewViews.end() ? nullptr : it->second.get();
}

}  // namespace fox::menu
