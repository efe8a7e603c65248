#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/di/DependencyTable.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "menu/tutorial/TextHint.h"
#include "menu/tutorial/TextHintWidget.h"

namespace fox::engine {
class Transform;
}

namespace fox::menu::tutorial {

// Shows one text hint at a time on the widget among its children. A hint asked for waits until the
// widget is hidden, then for CustomOpenCondition and ShowDelay (game time), and stays current, shown
// again each time the widget hides, until CloseHint. Nothing in the client uses it yet.
class TextHintManager final : public engine::MonoBehaviour {
    FOX_CLASS(TextHintManager, "Tutorial.Common.TextHintManager", engine::MonoBehaviour)
    FOX_DEPENDENCIES(TextHintManager, FOX_DEPENDENCY(_ResourceLoaderService))
public:
    TextHintManager() = default;
    TextHintManager(const TextHintManager& other)
        : engine::MonoBehaviour(other), ShowDelay(other.ShowDelay) {}
    TextHintManager& operator=(const TextHintManager&) = delete;

    void OnEnable() override;

    // The hint "Tutorial/TextHints/<name>"; an unknown name is logged and shows nothing.
    void ShowHint(const std::string& hintName, std::optional<ButtonSetup> buttonSetup = {},
                  std::optional<engine::Vector3> position = {}, std::function<void()> onShow = {});
    void ShowHintWithDelay(const std::string& hintName, float delay,
                           std::optional<ButtonSetup> buttonSetup = {},
                           std::optional<engine::Vector3> position = {});
    void CancelDelayHint();
    void CloseHint();
    engine::Transform* HintButtonTransform();

    std::function<bool()> CustomOpenCondition;
    float ShowDelay = 0;

    bool HasCurrentHint() const { return _CurrentHint.has_value(); }
    TextHintWidget* Widget() const { return _TextHintWidget.get(); }

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;

private:
    void Initialize();
    engine::Coroutine UpdateHintTask();
    engine::Coroutine ProcessCurrentHintTask();
    engine::Coroutine DelayedShow(std::string hintName, float delay, std::optional<ButtonSetup> buttonSetup,
                                  std::optional<engine::Vector3> position);

    engine::Ref<TextHintWidget> _TextHintWidget;
    std::optional<TextHint> _CurrentHint;
    std::optional<ButtonSetup> _ButtonSetup;
    std::optional<engine::Vector3> _OverridedHintPos;
    bool _Initialized = false;
    bool _SkipDialog = false;
    std::optional<engine::CoroutineHandle> _DelayHintShow;
    std::function<void()> _OnShow;
};

}  // namespace fox::menu::tutorial
