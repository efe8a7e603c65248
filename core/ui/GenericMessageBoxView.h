/*
 * Declares the view that a message box fills through IMessageBoxView. Texts go straight to their
 * labels, while the icon name is only stored until UpdateView looks it up. The scene references
 * are public so that a template can supply them, and RemapReferences redirects the labels, icon
 * and buttons when the object is copied.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ui/IMessageBoxView.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace fox::core {

// The labels, icon and buttons of the message box template.
class GenericMessageBoxView : public View, public IMessageBoxView {
    FOX_CLASS(GenericMessageBoxView, "CorvidLib.UI.GenericMessageBoxView", View, IMessageBoxView)
public:
    static constexpr const char* QuitLogLine =
        "A message box that cannot be closed was destroyed: the application quits";

    engine::Ref<engine::Text> _caption;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _buttonLabelA;
    engine::Ref<engine::Text> _buttonLabelB;
    engine::Ref<engine::Image> _icon;
    // The choice of icons: UpdateView compares each sprite's name with the requested one and skips
    // null entries.
    std::vector<engine::Ref<engine::Sprite>> _sprites;
    engine::Ref<engine::GameObject> _buttonA;
    engine::Ref<engine::GameObject> _buttonB;

    bool CantClose() const override { return cantClose_; }
    void CantClose(bool value) override { cantClose_ = value; }
    void Caption(const std::string& value) override;
    void Description(const std::string& value) override;
    // Stores the name only; the picture changes at the next UpdateView.
    void Icon(const std::string& value) override { _sprite = value; }
    void ButtonA(const std::string& value) override;
    void ButtonB(const std::string& value) override;
    void UpdateView() override;
    void ShowDescription(bool show) override;

    bool HaveActiveBtn() const;
    const std::string& RequestedIcon() const { return _sprite; }

    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    void OnDestroy() override;

private:
    std::string _sprite;
    // Read by OnDestroy, which requests a quit when it is true.
    bool cantClose_ = false;
};

}  // namespace fox::core
