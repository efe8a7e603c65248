#pragma once

#include <memory>
#include <string>

#include "core/pools/PoolObjectMarker.h"
#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Canvas.h"
#include "runtime/Event.h"
#include "ui/widgets/ButtonStatesController.h"
#include "ui/widgets/IBadgeNotifications.h"

namespace fox::ui {

// The badge of an item card, a slot button or any level above them: shown while the badge counter's
// sum for its path is above zero. A widget without a path is hidden and never counted.
class DefaultBadgeNotificationWidget : public core::View {
    FOX_CLASS(DefaultBadgeNotificationWidget, "DefaultBadgeNotificationWidget", core::View)
public:
    ~DefaultBadgeNotificationWidget() override;

    // The one counter of all widgets, set by the counter while it is loaded.
    static inline IBadgeNotifications* BadgeNotifications = nullptr;

    rt::Event<> OnEnableAction;
    rt::Event<> OnDisableAction;
    std::string _Path;
    // Set in the view's data: registers when created, for widgets whose path is in their data.
    bool InitializeOnAwake = false;

    const std::string& Path() const { return _Path; }
    void SetPath(std::string path) { _Path = std::move(path); }
    // Cards give their badge its path once, before this.
    bool Initialized() const { return _Initialized; }
    void Initialize();
    void DeInitialize();
    void Refresh(int count, bool initialUpdate) { UpdateVisual(count > 0, count, initialUpdate); }
    // The path changed under an enabled card: the counter redraws it.
    void OnEnableItemCard();
    // Shows or hides the widget's object; views that draw the count override it.
    virtual void UpdateVisual(bool visible, int count, bool initialUpdate);
    bool _Initialized = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { OnDisableAction.Invoke(); }
    void OnDestroy() override { DeInitialize(); }
};

// A views container that owns a controller over one button, made when it wakes.
class ButtonStatesView : public core::ViewsContainer {
    FOX_CLASS(ButtonStatesView, "UI.Buttons.ButtonStatesView", core::ViewsContainer)
public:
    ui::ButtonStatesController* ButtonStatesController() const { return controller_.get(); }

    // Over the button on its own object.
    void Awake() override;

protected:
    void SetController(std::shared_ptr<ui::ButtonStatesController> controller) {
        controller_ = std::move(controller);
    }

private:
    std::shared_ptr<ui::ButtonStatesController> controller_;
};

// An item card shared by the arsenal and the battle interface.
class ItemWidgetView : public core::ViewsContainer {
    FOX_CLASS(ItemWidgetView, "ItemWidgetView", core::ViewsContainer)
public:
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::GameObject> Wrapper;
    engine::Ref<DefaultBadgeNotificationWidget> Badge;
    // Set by the widget pool.
    engine::Ref<core::PoolObjectMarker> PoolObjectMarker;

    ui::ButtonStatesController* ButtonStatesController() const { return controller_.get(); }
    DefaultBadgeNotificationWidget* GetBadge() const { return Badge.get(); }

    void SetActive(bool active);

    // The canvas on its own object.
    void OnValidate() override;
    // Around the first button below it, inactive ones included.
    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    std::shared_ptr<ui::ButtonStatesController> controller_;
};

}  // namespace fox::ui
