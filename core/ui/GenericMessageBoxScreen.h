#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/GenericMessageBoxDef.h"
#include "core/ui/IMessageBoxView.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "runtime/Event.h"
#include "runtime/Format.h"

namespace fox::core {

class Gui;

// A message box: a dialog screen of the screen manager with a caption, an optional description and
// icon, up to two buttons and an optional action for a press anywhere on it. By default it hides
// itself when pressed; hidden boxes are reused by the next box of their template.
class GenericMessageBoxScreen : public View, public engine::IPointerClickHandler {
    FOX_CLASS(GenericMessageBoxScreen, "CorvidLib.UI.GenericMessageBoxScreen", View)

public:
    // A template used in place of "GenericMessageBoxScreen"; empty at start.
    static std::string DefaultTemplateOverride;
    // The template variant that also shows the player's identity; empty at start.
    static std::string DefaultTemplatePlayerIdOverride;

    // Each gives the box, or null after the error "Screen is null!!!" (no screen manager, or no
    // template).
    static GenericMessageBoxScreen* Show(const GenericMessageBoxDef& def);
    // The template as a dialog, not filled.
    static GenericMessageBoxScreen* Show(const std::string& screenTemplate);
    static GenericMessageBoxScreen* Show(const std::string& caption, const std::string& description,
                                         const std::string& icon, const std::string& buttonALabel,
                                         const std::string& buttonBLabel, std::function<void()> buttonAAction,
                                         std::function<void()> buttonBAction,
                                         std::function<void()> tapAnywhereAction,
                                         const std::string& screenTemplate, bool showIdentity,
                                         bool cantClose);
    // Presses run their actions but never hide the box.
    static GenericMessageBoxScreen* ShowError(const std::string& caption, const std::string& description,
                                              const std::string& icon, const std::string& buttonALabel,
                                              const std::string& buttonBLabel,
                                              std::function<void()> buttonAAction,
                                              std::function<void()> buttonBAction,
                                              std::function<void()> tapAnywhereAction,
                                              const std::string& screenTemplate);
    static std::string GetTemplateName(const std::string& screenTemplate);

    // Run after the box hides or closes itself.
    std::function<void()> OnClose = [] {};
    // Raised whenever the box's object is disabled.
    rt::Event<GenericMessageBoxScreen*> OnHide;

    // Set on the template.
    engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayout;
    engine::Ref<engine::Text> _playerId;
    engine::Ref<engine::GameObject> _playerIdContainer;

    void Setup(const std::string& caption, const std::string& description, const std::string& icon,
               const std::string& buttonALabel, const std::string& buttonBLabel,
               std::function<void()> buttonAAction, std::function<void()> buttonBAction,
               std::function<void()> tapAnywhereAction, bool showIdentity, bool cantClose);
    // The caption or description as a composite format ("{0} of {1}") of the arguments.
    void SetComplexCaption(const std::string& format, const std::vector<rt::FormatArg>& args);
    void SetComplexDescription(const std::string& format, const std::vector<rt::FormatArg>& args);
    // After `delayToInvert` seconds of unscaled time (when above 0) auto-hide turns to the opposite
    // of what it then is.
    void SetAutoHide(bool isAutoHide, float delayToInvert);
    bool IsAutoHide() const { return _isAutoHide && !IsHIdeBlockedByAnim(); }
    void IsAutoHide(bool value) { _isAutoHide = value; }
    // The template's intro clip blocks hiding from its first event to its last.
    bool IsHIdeBlockedByAnim() const { return _isHideBlockedByAnim; }
    IMessageBoxView* viewModel() const { return _viewModel; }

    void OnPressA();
    void OnPressB();
    // Closes (destroys) the box when it may hide itself; otherwise nothing.
    void Close();
    void OnAnimEventBlockAutoHide() { _isHideBlockedByAnim = true; }
    void OnAnimEventUnblockAutoHide() { _isHideBlockedByAnim = false; }
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // What the box was last set up with.
    const GenericMessageBoxDef& Def() const { return _def; }
    const std::string& Caption() const { return _def.Caption; }
    const std::string& Description() const { return _def.Description; }
    // "ID: " and the identity text while the box shows its identity line, else empty.
    std::string PlayerIdLine() const;
    // Replaces the identity text (the back-end link names the player its own way).
    void SetIdentityText(std::string text);

    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    void Awake() override;
    void OnDisable() override;
    virtual void CreateContext();

private:
    static GenericMessageBoxScreen* ShowScreen(const std::string& screenTemplate);
    engine::Coroutine InvertAutoHide(float delay);
    void HideSelf();

    // The manager is the scene's: held by handle.
    engine::Ref<Gui> _gui;
    std::shared_ptr<IPlayerIdentity> identity_;
    IMessageBoxView* _viewModel = nullptr;
    bool _isAutoHide = true;
    bool _isHideBlockedByAnim = false;
    std::function<void()> _onPressA = [] {};
    std::function<void()> _onPressB = [] {};
    std::function<void()> _onTapAnywhere;
    GenericMessageBoxDef _def;
    std::string identityText_;
    engine::CoroutineHandle autoHideRoutine_;
};

}  // namespace fox::core
