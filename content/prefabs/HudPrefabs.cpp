/*
 * Builds the battle interface in two ways: it registers prefabs for markers, arrows, the
 * achievement banner and equipment items, and it fills panels that already exist with their views.
 * In both, components and children come first, then the fields that refer to them, then validation
 * where it is called, and for panels AddView. Many parts start with a canvas group at alpha 0, so
 * they exist but cannot be seen until something raises it. Animator controllers and arrow sprites
 * are made once in function statics and shared by all objects built from them.
 */
#include "content/prefabs/HudPrefabs.h"

#include "content/prefabs/PrefabParts.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/animation/AnimatorEvents.h"
#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/hud/feedback/FeedbackViews.h"
#include "battle/hud/feedback/LowHpWarning.h"
#include "battle/hud/notifications/NotificationViews.h"
#include "core/ui/Panel.h"
#include "core/ui/battle/AchievementView.h"
#include "core/ui/battle/ApplyDamageResultFeedBackView.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/interpolators/UICanvasGroupInterpolator.h"
#include "ui/interpolators/UIDampingInterpolatorDriver.h"
#include "ui/interpolators/UIInterpolatorGroup.h"
#include "ui/palette/PalleteColor.h"
#include "ui/views/AchievementAreaView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/TextView.h"
#include "ui/views/UIText.h"
#include "ui/views/progress/RespawnProgressLine.h"
#include "ui/views/progress/SimpleProgressLine.h"
#include "ui/views/progress/SpawnProgressLine.h"

namespace fox::content {

namespace {

using engine::GameObject;
using prefabs::Child;

// BuildHitFeedbackPanel makes one container for each entry. RegisterHudPrefabs registers a marker
// for the same four kinds, so a new kind needs an entry here and a line there.
constexpr core::HitFeedbackType kMarkerKinds[] = {core::HitFeedbackType::Hit, core::HitFeedbackType::Critical,
                                                  core::HitFeedbackType::ArmorBreak,
                                                  core::HitFeedbackType::Kill};
// How long a marker's animation plays.
constexpr float kMarkerSeconds = 0.5f;

// Idle until "Play", then one run of a clip whose last frame ends the marker.
std::shared_ptr<engine::AnimatorController> MarkerController() {
    // The lambda runs on the first call only, and every marker then gets the same controller. A
    // change made to it through one marker would reach them all.
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("FeedbackPlay", kMarkerSeconds);
        // The event is placed at the clip's full length, 0.5 seconds. Both use kMarkerSeconds, so
        // a new duration moves the end event along with the clip.
        clip->events.push_back(
            {kMarkerSeconds, core::ApplyDamageResultFeedBackView::kFeedbackEndEvent, {}, {}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "HitFeedback";
        c->parameters = {{"Play", engine::AnimatorControllerParameterType::Trigger}};
        engine::AnimatorControllerLayer layer{"Base Layer", 1, false, {{"Idle"}, {"Play", clip}}, "Idle", {}};
        // Idle to Play waits for the trigger. The way back has no condition and uses exit time 1,
        // which is one full run of the clip, so a marker returns to Idle by itself and can be
        // triggered again.
        layer.transitions = {{"Idle", "Play", {{engine::AnimatorConditionMode::If, "Play"}}},
                             {"Play", "Idle", {}, true, 1}};
        c->layers = {std::move(layer)};
        return c;
    }();
    return controller;
}

// The kind is captured by value because the builder outlives this call; the name is needed only
// for the path.
void HitMarkerPrefab(engine::ResourceStore& resources, const std::string& name, core::HitFeedbackType type) {
    resources.RegisterPrefab("Prefabs/UI/FeedBack/" + name, [type](GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::CanvasGroup>()->set_alpha(0.0f);
        auto* animator = root.AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(MarkerController());
        // The animator starts switched off, so the controller does not run until something enables
        // it; meanwhile the group above keeps the marker at alpha 0.
        animator->set_enabled(false);
        auto* view = root.AddComponent<core::ApplyDamageResultFeedBackView>();
        view->HitFeedbackType = type;
        // Comes last, when the group and the animator are on the root and the kind is set.
        view->OnValidate();
    });
}

// A screen arrow with its two sprite variants.
void ScreenArrowPrefab(engine::ResourceStore& resources, const std::string& name) {
    // `name` is copied into the builder, which needs it again at build time as the key and the
    // stem of the sprite names.
    resources.RegisterPrefab("Prefabs/UI/Views/" + name, [name](GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* view = root.AddComponent<battle::hud::DamageArrowView>();
        auto* arrow = Child(root, "Arrow");
        view->_Arrow = engine::Ref<engine::CanvasGroup>(arrow->AddComponent<engine::CanvasGroup>());
        view->_Arrow->set_alpha(0.0f);
        view->_Image = engine::Ref<engine::Image>(arrow->AddComponent<engine::Image>());
        // The variants live as long as the process, as loaded sprites do.
        static std::map<std::string, std::vector<std::unique_ptr<engine::Sprite>>> sprites;
        // One map serves both arrows, keyed by prefab name, and operator[] adds an empty list the
        // first time. The first "BodyDamageArrowView" creates "BodyDamageArrowViewA" and
        // "BodyDamageArrowViewB"; later ones skip the loop and reuse them.
        auto& variants = sprites[name];
        if (variants.empty())
            for (const char* variant : {"A", "B"})
                variants.push_back(std::make_unique<engine::Sprite>(name + variant));
        // The views get plain pointers while the map keeps ownership, so entries must not be
        // removed while an arrow refers to them.
        for (const auto& sprite : variants) view->_SpriteVariants.emplace_back(sprite.get());
    });
}

// A banner slides in on "ToIn" and out on "ToOut"; the service times its age by the clips' lengths.
constexpr float kBannerClipSeconds = 0.5f;
// Built once and shared by all banners, like the marker controller. Both clips take their length
// from the constant above.
std::shared_ptr<engine::AnimatorController> BannerController() {
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        auto in = std::make_shared<engine::AnimationClip>("BattleAchievementIN", kBannerClipSeconds);
        auto out = std::make_shared<engine::AnimationClip>("BattleAchievementOUT", kBannerClipSeconds);
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "BattleAchievement";
        c->parameters = {{"ToIn", engine::AnimatorControllerParameterType::Trigger},
                         {"ToOut", engine::AnimatorControllerParameterType::Trigger}};
        engine::AnimatorControllerLayer layer{"Base Layer", 1, false, {{"Idle"}, {"In", in}, {"Out", out}},
                                              "Idle",       {}};
        // In has no timed exit, so a banner stays there until "ToOut". Out ends by itself after
        // one run, or goes back to In if "ToIn" arrives first. With "ToOut" at 3 seconds, Out
        // plays its 0.5 seconds and Idle follows at about 3.5.
        layer.transitions = {{"Idle", "In", {{engine::AnimatorConditionMode::If, "ToIn"}}},
                             {"Out", "In", {{engine::AnimatorConditionMode::If, "ToIn"}}},
                             {"In", "Out", {{engine::AnimatorConditionMode::If, "ToOut"}}},
                             {"Out", "Idle", {}, true, 1}};
        c->layers = {std::move(layer)};
        return c;
    }();
    return controller;
}

// The animator is left enabled, unlike a hit marker's, so the banner rests in Idle with its group
// at alpha 0 until it is triggered.
void BuildBattleAchievement(GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::CanvasGroup>()->set_alpha(0.0f);
    auto* animator = root.AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(BannerController());
    // Validated only after the Animator and its controller are on the same object.
    root.AddComponent<battle::AnimatorReferenceView>()->OnValidate();
    auto* view = root.AddComponent<core::AchievementView>();
    view->AchievementText = engine::Ref<engine::Text>(Child<engine::Text>(root, "Title"));
    view->IconImage = engine::Ref<engine::Image>(Child<engine::Image>(root, "Icon"));
    view->_MoveAFactor = -400.0f;
    view->_MoveBFactor = 200.0f;
    view->OnValidate();
}

// One layer of the notification panel: its faded group with the caption, bar and background.
void NotificationLayer(GameObject& panel, battle::hud::NotificationLayerType type, const std::string& name) {
    auto* root = Child<battle::hud::NotificationRootView>(panel, name);
    GameObject& o = *root->gameObject();
    o.AddComponent<engine::RectTransform>();
    o.AddComponent<engine::CanvasGroup>()->set_alpha(0.0f);
    auto* group = o.AddComponent<core::CanvasGroupView>();
    // The view is validated after the CanvasGroup has been added to the same object, and only then
    // linked to the root view.
    group->OnValidate();
    root->LayerType = type;
    root->CanvasGroup = engine::Ref<core::CanvasGroupView>(group);
    root->BackgroundImage = engine::Ref<engine::Image>(Child<engine::Image>(o, "Background"));
    auto* text = Child<ui::TextView>(o, "Text");
    // The caption shows "N/A" until a real text replaces it. The UIText is added before the
    // TextView is validated.
    text->gameObject()->AddComponent<ui::UIText>()->set_text("N/A");
    text->OnValidate();
    root->Text = engine::Ref<ui::TextView>(text);
    // The top and bottom layers end here, with ProgressLine and ProgressLineImage left unset. Code
    // that reads these fields has to look at LayerType first or check them.
    if (type != battle::hud::NotificationLayerType::Progress) return;
    auto* line = Child<ui::SimpleProgressLine>(o, "ProgressLine");
    auto* fill = Child<engine::Image>(*line->gameObject(), "Fill");
    line->_Image = engine::Ref<engine::Graphic>(fill);
    root->ProgressLine = engine::Ref<ui::SimpleProgressLine>(line);
    // The same fill image is held twice: by the line as a Graphic, and by the layer as an Image.
    root->ProgressLineImage = engine::Ref<engine::Image>(fill);
}

}  // namespace

// The layers differ in type and name only, except that the Progress type also gets its bar.
void BuildNotificationPanel(core::Panel& panel) {
    using battle::hud::NotificationLayerType;
    NotificationLayer(*panel.gameObject(), NotificationLayerType::Top, "TopNotification");
    NotificationLayer(*panel.gameObject(), NotificationLayerType::Bottom, "BottomNotification");
    NotificationLayer(*panel.gameObject(), NotificationLayerType::Progress, "ProgressNotification");
}

void BuildAchievementPanel(core::Panel& panel) {
    auto* area = Child<ui::AchievementAreaView>(*panel.gameObject(), "AchievementArea");
    area->gameObject()->AddComponent<engine::RectTransform>();
    panel.AddView(area);
}

void BuildHitFeedbackPanel(core::Panel& panel) {
    auto* area = Child<battle::hud::HitFeedBackAreaView>(*panel.gameObject(), "HitFeedBackArea");
    area->gameObject()->AddComponent<engine::RectTransform>();
    // The object's name and its Type come from the same value, so they cannot disagree. The
    // containers are made before the area is validated, so they are already its children at that
    // point.
    for (core::HitFeedbackType type : kMarkerKinds)
        Child<battle::hud::HitFeedBackContainer>(*area->gameObject(),
                                                 std::string(core::HitFeedbackTypeName(type)) + "Container")
            ->Type = type;
    area->OnValidate();
    panel.AddView(area);
}

void BuildRootArea(core::Panel& panel) {
    auto* root = Child<battle::hud::RootAreaView>(*panel.gameObject(), "RootArea");
    root->gameObject()->AddComponent<engine::RectTransform>();
    panel.AddView(root);
}

// A progress line whose fill is its child image.
template <class TLine>
TLine* FilledLine(GameObject& parent, const std::string& name) {
    // TLine needs an `_Image` field that accepts a Graphic reference. Both the spawn line and the
    // plain line inside the respawn view are made this way.
    auto* line = Child<TLine>(parent, name);
    line->_Image = engine::Ref<engine::Graphic>(Child<engine::Image>(*line->gameObject(), "Fill"));
    return line;
}

// The host starts without items; the item view is a prefab of its own, registered by
// RegisterEquipmentItemViewPrefab.
void BuildEquipmentSelectionPanel(core::Panel& panel) {
    auto* host = Child<battle::equipment::EquipmentItemsHostView>(*panel.gameObject(), "EquipmentItemsHost");
    host->gameObject()->AddComponent<engine::RectTransform>();
    panel.AddView(host);
    panel.AddView(FilledLine<ui::SpawnProgressLine>(*panel.gameObject(), "SpawnProgressLine"));
}

void BuildDeathPanelRespawnParts(core::Panel& death) {
    GameObject& root = *death.gameObject();
    auto* button = Child<ui::SpawnButtonView>(root, "SpawnButton");
    button->gameObject()->AddComponent<engine::CanvasGroup>()->set_alpha(0.0f);
    // Set before OnValidate so that the flag already holds when the button validates. The button
    // is hidden through its group's alpha while its object stays active.
    button->_KeepSceneObjectActive = true;
    button->OnValidate();
    death.AddView(button);
    auto* timer = Child<ui::SpawnTimerText>(root, "SpawnTimer");
    timer->_Text = engine::Ref<engine::Text>(timer->gameObject()->AddComponent<engine::Text>());
    death.AddView(timer);
    auto* respawn = Child<ui::RespawnProgressLine>(root, "RespawnProgressLine");
    auto* line = FilledLine<ui::SimpleProgressLine>(*respawn->gameObject(), "Line");
    auto* color = Child<ui::DeltaColorView>(*respawn->gameObject(), "Color");
    color->_PositiveColor = std::make_shared<ui::PalleteColor>("Team/Ally");
    color->_NegativeColor = std::make_shared<ui::PalleteColor>("Team/Enemy");
    // The colour view refers to the very image that the line fills, so the line must be made
    // before this assignment, or there would be no image to share.
    color->_Graphic = line->_Image;
    // Validation waits until the line and the colour view both exist below the respawn view.
    respawn->Validate();
    death.AddView(respawn);
}

// A full-screen picture whose opacity follows its interpolator group's fraction, hidden at 0.
ui::UICanvasGroupInterpolator* OverlayLayer(GameObject& parent, const std::string& name) {
    auto* layer = Child(parent, name);
    layer->AddComponent<engine::Image>();
    layer->AddComponent<engine::CanvasGroup>()->set_alpha(0.0f);
    layer->AddComponent<ui::UIInterpolatorGroup>();
    auto* opacity = layer->AddComponent<ui::UICanvasGroupInterpolator>();
    // The drivers live on the layer: switching it off at 0 would stop the next flash.
    opacity->DisableOnZero = false;
    return opacity;
}

// Every damage overlay gets the flash; the low health picture is added only when `vignette` is
// true.
void BuildDamageOverlayPanel(core::Panel& panel, bool vignette) {
    GameObject& root = *panel.gameObject();
    auto* flash = OverlayLayer(root, "Flash");
    flash->gameObject()->AddComponent<ui::UIDampingInterpolatorDriver>()->Damping = 4.0f;
    // The controller sits on the flash's own object, beside its driver and interpolator group, and
    // it is this component that the panel receives as a view.
    panel.AddView(flash->gameObject()->AddComponent<battle::hud::TEST_HitDampingController>());
    if (!vignette) return;
    auto* low = Child<battle::hud::LowHPView>(root, "LowHP");
    // The vignette is a layer of its own under the "LowHP" object, so its opacity is separate from
    // the flash's. The view holds it through the base type UIInterpolator, and no damping driver
    // is added to it here.
    low->OpacityInterpolator = engine::Ref<ui::UIInterpolator>(OverlayLayer(*low->gameObject(), "Vignette"));
    panel.AddView(low);
}

// The parent is used only to reach its object, so any component on that object will do as the
// argument.
void AddLowHpWarning(engine::Component& parent) {
    auto* warning = Child<battle::hud::LowHpHealthBarView>(*parent.gameObject(), "LowHpWarning");
    warning->gameObject()->AddComponent<engine::Image>();
    warning->CanvasGroup =
        engine::Ref<engine::CanvasGroup>(warning->gameObject()->AddComponent<engine::CanvasGroup>());
    // Hidden through the view's own setter, and therefore after its CanvasGroup has been assigned.
    warning->set_Alpha(0.0f);
}

// The names given here become the last part of the paths, so "KillFeedback" is found at
// "Prefabs/UI/FeedBack/KillFeedback". Equipment items go through their own function, which can
// also be called alone.
void RegisterHudPrefabs(engine::ResourceStore& resources) {
    HitMarkerPrefab(resources, "HitFeedback", core::HitFeedbackType::Hit);
    HitMarkerPrefab(resources, "CriticalFeedback", core::HitFeedbackType::Critical);
    HitMarkerPrefab(resources, "ArmorBreakFeedback", core::HitFeedbackType::ArmorBreak);
    HitMarkerPrefab(resources, "KillFeedback", core::HitFeedbackType::Kill);
    resources.RegisterPrefab("Prefabs/UI/Views/HitHolderView", [](GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::CanvasGroup>()->set_alpha(0.0f);
        root.AddComponent<battle::hud::HitHolderView>()->OnValidate();
    });
    ScreenArrowPrefab(resources, "BodyDamageArrowView");
    ScreenArrowPrefab(resources, "ArmorDamageArrowView");
    RegisterEquipmentItemViewPrefab(resources);
    resources.RegisterPrefab("Prefabs/UI/Achievements/Models/BattleAchievement", BuildBattleAchievement);
}

void RegisterEquipmentItemViewPrefab(engine::ResourceStore& resources) {
    using namespace battle::equipment;
    // The path is taken from the view's own Asset, so it is written in one place and this
    // registration follows if it changes.
    resources.RegisterPrefab(EquipmentItemView::Asset.FullPath(), [](GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* item = root.AddComponent<EquipmentItemView>();
        auto* button = Child(root, "Button");
        button->AddComponent<engine::Button>();
        // Sits on the same object as the Button, which is added first so that it is present when
        // OnValidate runs.
        auto* select = button->AddComponent<SelectEquipmentButton>();
        select->OnValidate();
        item->AddView(select);
        item->AddView(Child<EquipmentIndexTextView>(root, "Index"));
        // A generic lambda, because each state view has its own type. It adds the group, then
        // validates, then hands the view to the item.
        const auto group = [&root, item](auto* view) {
            view->gameObject()->template AddComponent<engine::CanvasGroup>();
            view->OnValidate();
            item->AddView(view);
        };
        // Each of the four states has its own CanvasGroup, so one can be faded without touching
        // the others.
        group(Child<EquipmentItemLockStateView>(root, "Locked"));
        group(Child<EquipmentItemUnlockStateView>(root, "Unlocked"));
        group(Child<DefaultSelectedView>(root, "DefaultSelected"));
        group(Child<SelectFrameView>(root, "SelectFrame"));
    });
}

}  // namespace fox::content
