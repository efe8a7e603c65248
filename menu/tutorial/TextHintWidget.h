#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/tutorial/TextHint.h"
#include "runtime/ScopedSubscription.h"

namespace fox::menu::tutorial {

// The speech bubble of a text hint: shown and hidden by its animator's "Visible" flag, on unscaled
// time so it keeps animating while the game is paused; an optional action button lifted above the
// tutorial's overlay.
class TextHintWidget final : public engine::MonoBehaviour {
    FOX_CLASS(TextHintWidget, "Tutorial.Common.TextHintWidget", engine::MonoBehaviour)
public:
    static constexpr float SymbolAnimationDelay = 0.05f;
    static constexpr const char* HiddenState = "Dialog_Hidden";
    static constexpr const char* VisibleState = "Dialog_Visible";
    static constexpr const char* VisibleFlag = "Visible";
    static constexpr int ButtonSortingOrder = 1150;

    engine::Ref<engine::Text> Hint;
    engine::Ref<engine::GameObject> ButtonContainer;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Text> ButtonLabel;

    TextHintWidget() = default;
    TextHintWidget(const TextHintWidget& other)
        : engine::MonoBehaviour(other),
          Hint(other.Hint),
          ButtonContainer(other.ButtonContainer),
          Button(other.Button),
          ButtonLabel(other.ButtonLabel) {}
    TextHintWidget& operator=(const TextHintWidget&) = delete;

    void Awake() override;
    // The set-up's colour and override flags are not applied: the label only.
    void ShowHint(TextHint hint, const std::optional<ButtonSetup>& buttonSetup,
                  const std::optional<engine::Vector3>& position);
    void HideStatement();

    bool Hidden() const;
    bool Visible() const;
    bool InTransition() const { return !Hidden() && !Visible(); }

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    bool InState(const char* state) const;

    engine::Ref<engine::Animator> _AnimatorController;
    std::optional<TextHint> _CurrentHint;
    engine::Vector3 _StartPos{};
    rt::ScopedSubscription _Click;  // last: it ends before what it calls
};

}  // namespace fox::menu::tutorial
