/*
 * Registers the battle's templates with the resource store, each as a path and a builder function
 * that fills an empty root object. Small helpers create a child, put a view on it, wire the view's
 * references and return it, and the larger builders compose them into panels and widgets. The
 * biggest result is the game canvas, whose panels share one container created at its start. A
 * recurring order matters throughout: parts are created and references set first, and `OnValidate`
 * or `Validate` is called after that. The paths and many object names are lookup keys, so they
 * cannot be changed here alone.
 */
#include "content/prefabs/BattlePrefabs.h"

#include "content/prefabs/CameraPrefabs.h"
#include "content/prefabs/CharacterModels.h"
#include "content/prefabs/CustomizableParts.h"
#include "content/prefabs/EffectTemplates.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/MarkerPrefabs.h"
#include "content/prefabs/ModelMeshes.h"
#include "content/prefabs/PrefabParts.h"
#include "content/prefabs/SettingsPrefabs.h"
#include "content/prefabs/UnitPrefabs.h"
#include "content/prefabs/WeaponPrefabs.h"
#include "content/prefabs/WeaponUiPrefabs.h"
#include "engine/app/Screen.h"

#include <memory>
#include <string>
#include <type_traits>

#include "battle/aim/ButtonAimView.h"
#include "battle/common/death/ImmortalityPanel.h"
#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/common/match-flow/EndGamePanels.h"
#include "battle/common/modes/ModeViews.h"
#include "battle/common/modes/RatingModel.h"
#include "battle/common/movement/PingInfoScript.h"
#include "battle/common/screen-effects/TackleEffectView.h"
#include "battle/common/ui/PrepareMatchPanel.h"
#include "battle/consumables/HealViews.h"
#include "battle/consumables/grenades/MolotovPeriodicView.h"
#include "battle/consumables/grenades/PeriodicDamageArea.h"
#include "battle/input/TouchInput.h"
#include "battle/match-flow/timers/TimerViews.h"
#include "battle/modes/statistics/PlayerStatisticContextService.h"
#include "battle/rewards/RewardViews.h"
#include "core/components/VolumeLiquidRenderer.h"
#include "core/effects/ParticleEffect.h"
#include "core/effects/VisualEffect.h"
#include "core/pools/InitialCacheCount.h"
#include "core/ui/PanelsContainer.h"
#include "core/ui/battle/AchievementView.h"
#include "core/ui/battle/EventLogView.h"
#include "core/ui/battle/MarkerWidget.h"
#include "core/ui/battle/SightView.h"
#include "core/ui/battle/StripeItemView.h"
#include "core/ui/battle/TrajectoryHitPointVfxView.h"
#include "core/ui/battle/TrajectoryPredictionView.h"
#include "core/ui/battle/UnitInfoView.h"
#include "devtools/console/DragDebugPanel.h"
#include "engine/animation/AnimatorController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/input/FeedbackViews.h"
#include "ui/input/TouchFeedbackController.h"
#include "ui/interpolators/UIInterpolatorGroup.h"
#include "ui/palette/PalleteColor.h"
#include "ui/panels/AchievementPanel.h"
#include "ui/panels/DebugStatsPanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/views/AchievementsHostView.h"
#include "ui/views/DropdownView.h"
#include "ui/views/EnemyScoreView.h"
#include "ui/views/ExperienceCountView.h"
#include "ui/views/ExperienceRewardView.h"
#include "ui/views/GameTopCenterWidget.h"
#include "ui/views/GraphicColor.h"
#include "ui/views/ImageView.h"
#include "ui/views/ItemRenderTypeView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/MyScoreView.h"
#include "ui/views/PictureViews.h"
#include "ui/views/PlayerKillsView.h"
#include "ui/views/PlayerPointsView.h"
#include "ui/views/PlayerPositionView.h"
#include "ui/views/RewardSoftView.h"
#include "ui/views/StandardCountView.h"
#include "ui/views/StandardDescriptionView.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/views/UserNameView.h"
#include "ui/views/UserWidgetView.h"
#include "ui/views/WaitingForIconRenderCanvasGroupView.h"
#include "ui/views/WidgetViews.h"
#include "ui/views/progress/SimpleProgressLine.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::content {

namespace {

// The local player's health bars, at the screen's lower left.
constexpr float kHealthBarWidth = 200.0f;

// The component type is fixed in the lambda at compile time, so it needs no capture. The component
// keeps its defaults; a template that needs children or references has to have a builder of its
// own.
template <class T>
void Single(engine::ResourceStore& resources, const std::string& path) {
    resources.RegisterPrefab(path, [](engine::GameObject& root) { root.AddComponent<T>(); });
}

void Effect(engine::ResourceStore& resources, const std::string& name, int count) {
    // `count` is captured by value, so the builder does not depend on this call's arguments still
    // being alive when it runs.
    resources.RegisterPrefab("Prefabs/Effects/" + name, [count](engine::GameObject& root) {
        // The particle system sits on a child, while the cache count and the effect component go
        // on the root, the object that gets instantiated. The other effect builders here keep the
        // same split.
        auto* particles = engine::GameObject::Create("Particles", root.transform());
        particles->AddComponent<engine::ParticleSystem>()->set_startLifetime(0.5f);
        root.AddComponent<core::InitialCacheCount>()->Count = count;
        root.AddComponent<core::ParticleEffect>();
    });
}

// The battle effects' templates by the names the effects service builds: a surface impact per surface
// (and its grenade form), a muzzle flash and a bullet trace per person view (the trace's particle
// flies at one constant speed, so the bullet of a shot dies at the hit), and the shell emitters, one of
// them for the rifles' group.
void BattleEffects(engine::ResourceStore& resources) {
    static const char* const kSurfaces[] = {"None",     "Stone", "Flesh", "Metal", "Sand", "Wood",
                                            "HeadShot", "Glass", "Misc",  "Grass", "Snow", "Deflected"};
    // Twelve surfaces give 24 templates. "Stone", for example, yields "StoneImpactVFX" with a
    // cache count of 4 and "StoneGrenadeImpactVFX" with a count of 1. A new surface needs just its
    // name in the list, spelled as the effects service spells it.
    for (const char* surface : kSurfaces) {
        Effect(resources, std::string(surface) + "ImpactVFX", 4);
        Effect(resources, std::string(surface) + "GrenadeImpactVFX", 1);
    }
    for (const char* person : {"First", "Third"}) {
        Effect(resources, std::string(person) + "PersonMuzzleVFX", 4);
        const std::string trace = std::string(person) + "PersonBulletTraceVFX";
        resources.RegisterPrefab("Prefabs/Effects/" + trace, [](engine::GameObject& root) {
            auto* particles = engine::GameObject::Create("Particles", root.transform());
            auto* system = particles->AddComponent<engine::ParticleSystem>();
            // Speed and lifetime together bound the flight: 300 × 1.2 = 360 units. A trace meant
            // to reach farther needs one of the two raised.
            system->set_startSpeed(300.0f);
            system->set_startLifetime(1.2f);
            root.AddComponent<core::InitialCacheCount>()->Count = 16;
            root.AddComponent<core::ParticleEffect>();
        });
        // The names come out as "First_ShellParticles" and "First_ShellParticles_Rifle", and the
        // same for "Third". Both share one builder, and it uses `SingleParticleEffect` where the
        // impacts and traces use `ParticleEffect`.
        for (const std::string& shell :
             {std::string(person) + "_ShellParticles", std::string(person) + "_ShellParticles_Rifle"})
            resources.RegisterPrefab("Prefabs/Effects/" + shell, [](engine::GameObject& root) {
                auto* particles = engine::GameObject::Create("Particles", root.transform());
                particles->AddComponent<engine::ParticleSystem>()->set_startLifetime(1.0f);
                root.AddComponent<core::InitialCacheCount>()->Count = 1;
                root.AddComponent<core::SingleParticleEffect>();
            });
    }
    RegisterEffectComponentTemplates(resources);
}

using engine::GameObject;
using prefabs::AddPanel;
using prefabs::Child;

// The fire a periodic grenade leaves ("Prefabs/Vfx/Periodic/Fire"): its particles over the area's mesh
// and the ground fire sharing that mesh, whose animator shows it and hides it at the area's end.
void FireEffect(engine::ResourceStore& resources) {
    resources.RegisterPrefab(
        std::string(core::VisualEffect::kResourceFolder) + "/Fire", [](GameObject& root) {
            auto* particles = Child(root, "Particles");
            particles->AddComponent<engine::ParticleSystem>()->set_startLifetime(0.5f);
            auto* ground = Child(root, "BottomFire");
            // The filter is left without a mesh. The view below gets a reference to it, which is
            // how the ground fire comes to share the area's mesh.
            ground->AddComponent<engine::MeshFilter>();
            auto controller = std::make_shared<engine::AnimatorController>();
            // The trigger names must match the ones in the transition conditions below, and the
            // state names there must match the layer's states; they are tied together by text
            // alone.
            controller->parameters = {{"Show", engine::AnimatorControllerParameterType::Trigger},
                                      {"Hide", engine::AnimatorControllerParameterType::Trigger}};
            // The layer starts in "Hidden", so the ground fire does not show until "Show" is
            // triggered. The transitions are left empty in this initializer and filled in by the
            // next statement.
            engine::AnimatorControllerLayer layer{"Base Layer", 1, false, {{"Hidden"}, {"Burning"}},
                                                  "Hidden",     {}};
            layer.transitions = {{"Hidden", "Burning", {{engine::AnimatorConditionMode::If, "Show"}}},
                                 {"Burning", "Hidden", {{engine::AnimatorConditionMode::If, "Hide"}}}};
            // The layer is moved from here, so it must be complete by now and must not be used
            // afterwards.
            controller->layers = {std::move(layer)};
            auto* animator = ground->AddComponent<engine::Animator>();
            animator->set_runtimeAnimatorController(controller);
            // This view lives on the particles' object, not on the root, and reaches across to its
            // sibling "BottomFire" through the two references set next.
            auto* view = particles->AddComponent<battle::consumables::MolotovPeriodicView>();
            view->_BottomFireMesh =
                engine::Ref<engine::MeshFilter>(ground->GetComponent<engine::MeshFilter>());
            view->_BottomFireAnimator = engine::Ref<engine::Animator>(animator);
            root.AddComponent<core::InitialCacheCount>()->Count = 2;
            root.AddComponent<core::ParticleEffect>();
        });
}

// Returns the plain pointer to the new text; callers wrap it in a `Ref` where a view has to keep
// it, or drop it when the child only has to exist.
engine::Text* TextLabel(GameObject& parent, const std::string& name) {
    return Child<engine::Text>(parent, name);
}

// A kill feed line, laid out from the right: the victim's name on its panel, the event's icon between
// its two angles, the author's name on its panel.
void BuildEventLogLine(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->set_sizeDelta({400, 40});
    auto* line = root.AddComponent<core::EventLogView>();
    // Makes a child of the given width at the line's own height of 40 and returns it ready to
    // store in a field. It takes the parent as an argument because the two angles go under the
    // icon's block, not under the root.
    const auto rect = [](GameObject& parent, const std::string& name, float width) {
        auto* r = Child<engine::RectTransform>(parent, name);
        r->set_sizeDelta({width, 40});
        return engine::Ref<engine::RectTransform>(r);
    };
    // Both name panels start at width 0, unlike the icon's block with 60 and the angles with 10,
    // so their authored size says nothing about the space a name takes.
    line->_VictimNamePanelView = rect(root, "VictimNamePanel", 0);
    line->_VictimNameView =
        engine::Ref<engine::Text>(TextLabel(*line->_VictimNamePanelView->gameObject(), "Name"));
    line->_IconAndAnglesView = rect(root, "IconAndAngles", 60);
    line->_EventImage = engine::Ref<engine::Image>(
        Child<engine::Image>(*line->_IconAndAnglesView->gameObject(), "EventIcon"));
    line->_AuthorAngleView = rect(*line->_IconAndAnglesView->gameObject(), "AuthorAngle", 10);
    line->_VictimAngleView = rect(*line->_IconAndAnglesView->gameObject(), "VictimAngle", 10);
    line->_KillerNamePanelView = rect(root, "KillerNamePanel", 0);
    line->_AuthorNameView =
        engine::Ref<engine::Text>(TextLabel(*line->_KillerNamePanelView->gameObject(), "Name"));
    // Comes last, when every reference above has been set.
    line->OnValidate();
}

// A label view with its text on its own object.
template <class T>
T* TextView(GameObject& parent, const std::string& name, const std::string& text = {}) {
    auto* view = Child<T>(parent, name);
    // The view gets no reference to its text by hand, so the text has to be on the object before
    // `OnValidate` runs.
    view->gameObject()->template AddComponent<engine::Text>()->set_text(text);
    // Decided at compile time: a view derived from `StandardTextGraphicColor` also gets a colour
    // component with the palette entry "Text/Default". For other types the block is discarded, so
    // they do not carry a colour they have no use for.
    if constexpr (std::is_base_of_v<ui::StandardTextGraphicColor, T>) {
        auto* color = view->gameObject()->template AddComponent<ui::GraphicColor>();
        color->Color = std::make_shared<ui::PalleteColor>("Text/Default");
    }
    view->OnValidate();
    return view;
}

// The death panel's killer: portrait, name and health, the weapon that did it, the player's score.
void KillerParts(battle::modes::PlayerDeathPanel& death, battle::modes::KillerInfoView& info) {
    // The parts go to two owners. Portrait, name and health are children of `info` and added to
    // it, while the weapon and the player's statistics hang directly on the death panel. `AddView`
    // is called next to each creation, since being a child and being added as a view are separate
    // steps here.
    auto* portrait = Child<ui::ImageView>(*info.gameObject(), "Portrait");
    portrait->_image = engine::Ref<engine::Image>(portrait->gameObject()->AddComponent<engine::Image>());
    info.AddView(portrait);
    info.AddView(TextView<ui::UserNameView>(*info.gameObject(), "KillerName"));
    auto* health = Child<ui::HealthView>(*info.gameObject(), "Health");
    health->HealthCountText = engine::Ref<engine::Text>(TextLabel(*health->gameObject(), "Count"));
    info.AddView(health);
    auto* weapon = Child<ui::ItemWidgetView>(*death.gameObject(), "MurderWeapon");
    death.AddView(weapon);
    GameObject& w = *weapon->gameObject();
    weapon->AddView(TextView<ui::ItemNameView>(w, "Name"));
    // The two level texts are children of this object, so its canvas group fades them together
    // with it, yet they are added as views to the weapon widget and not to the level view.
    auto* level = Child<ui::ItemLevelCanvasView>(w, "Level");
    level->_CanvasGroup =
        engine::Ref<engine::CanvasGroup>(level->gameObject()->AddComponent<engine::CanvasGroup>());
    weapon->AddView(level);
    weapon->AddView(TextView<ui::ItemLevelTextView>(*level->gameObject(), "LevelText"));
    weapon->AddView(TextView<ui::ItemMaxLevelTextView>(*level->gameObject(), "MaxLevelText"));
    // The waiting look has a canvas group of its own and is a sibling of the picture, so fading
    // one leaves the other as it is.
    auto* waiting = Child<ui::WaitingForIconRenderCanvasGroupView>(w, "Waiting");
    waiting->_CanvasGroup =
        engine::Ref<engine::CanvasGroup>(waiting->gameObject()->AddComponent<engine::CanvasGroup>());
    weapon->AddView(waiting);
    weapon->AddView(Child<ui::ItemRenderTypeView>(w, "RenderType"));
    auto* picture = Child<ui::ItemImageView>(w, "Picture");
    // A raw image, unlike the portrait's `Image`: it can show a texture directly, without a sprite
    // made from it.
    picture->_image = engine::Ref<engine::RawImage>(picture->gameObject()->AddComponent<engine::RawImage>());
    weapon->AddView(picture);
    auto* stats = Child<ui::PlayerStatsView>(*death.gameObject(), "PlayerStats");
    death.AddView(stats);
    stats->AddView(TextView<ui::PlayerKillsView>(*stats->gameObject(), "Kills"));
    stats->AddView(TextView<ui::PlayerPositionView>(*stats->gameObject(), "Place"));
    stats->AddView(TextView<ui::PlayerPointsView>(*stats->gameObject(), "Points"));
}

// Works for any line type with an `_Image` field that takes a graphic. The fill is a child of the
// bar, so the bar's own object stays free of graphics. The bar is not returned; `ScoreView` builds
// its lines itself because it has to keep them.
template <class TLine>
void Line(GameObject& parent, const std::string& name) {
    auto* bar = Child<TLine>(parent, name);
    bar->_Image = engine::Ref<engine::Graphic>(Child<engine::Image>(*bar->gameObject(), "Fill"));
}

// The rewarding screen: the soft currency and keys counters, the host of the achievement cards and
// the league progress group.
void RewardingParts(core::Panel& panel) {
    // The parts are placed by parenting alone: the pointers are dropped and none is passed to
    // `AddView` here. Code that fills them therefore has to find them through the hierarchy, which
    // makes their types and places under the panel or the league group part of the contract.
    GameObject& o = *panel.gameObject();
    TextView<battle::rewards::BattleKeysView>(o, "BattleKeys");
    TextView<ui::RewardSoftView>(o, "RewardSoft");
    Child<ui::AchievementsHostView>(o, "Achievements");
    auto* league = Child<ui::ExperienceRewardView>(o, "League");
    GameObject& l = *league->gameObject();
    TextView<battle::rewards::PreviousLevelView>(l, "PreviousLevel");
    TextView<ui::ExperienceCountView>(l, "Scores");
    TextView<battle::rewards::NextLevelView>(l, "NextLevel");
    TextView<battle::rewards::DeltaTextView>(l, "Delta");
    // Two bars of different types, so that the progress and the one behind it can be found and
    // filled separately.
    Line<ui::SimpleProgressLine>(l, "Progress");
    Line<battle::rewards::BackgroundProgressLine>(l, "ProgressAfter");
}

// One achievement card: soft currency, experience, icon and the title with its count.
void BuildAchievementCard(GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    // The card starts fully transparent, and its children with it; it stays unseen until something
    // raises this alpha.
    root.AddComponent<engine::CanvasGroup>()->set_alpha(0.0f);
    TextView<ui::StandardCountView>(root, "Soft");
    TextView<ui::ExperienceCountView>(root, "Exp");
    auto* icon = Child<ui::ImageView>(root, "Icon");
    // The image is added before `OnValidate` and not assigned by hand, unlike the killer's
    // portrait, where `_image` is set directly and no such call is made.
    icon->gameObject()->AddComponent<engine::Image>();
    icon->OnValidate();
    // The initial text is a pattern with two numbered places rather than a caption, so replacing
    // it with plain words would leave no place for the values.
    TextView<ui::StandardDescriptionView>(root, "Title", "{0} {1}");
}

// Blue is named "Allies" and any other colour "Enemies", so the names describe sides as the local
// player sees them. The view is returned without being added to a panel; the caller does that.
battle::modes::TeamScoreView* ScoreView(GameObject& parent, battle::modes::TeamColor color) {
    auto* view = Child<battle::modes::TeamScoreView>(
        parent, color == battle::modes::TeamColor::Blue ? "Allies" : "Enemies");
    GameObject& o = *view->gameObject();
    view->_teamColor = color;
    view->_TextCP = engine::Ref<engine::Text>(TextLabel(o, "ScoreCP"));
    view->_TextDM = engine::Ref<engine::Text>(TextLabel(o, "ScoreDM"));
    // Walks over the addresses of the two fields, so that one body can both choose the name and
    // store the result. On the first pass `line` points at `_SimpleProgressLineCP`, the child is
    // called "LineCP", and the last statement writes that same field.
    for (auto* line : {&view->_SimpleProgressLineCP, &view->_SimpleProgressLineDM}) {
        auto* bar =
            Child<ui::SimpleProgressLine>(o, line == &view->_SimpleProgressLineCP ? "LineCP" : "LineDM");
        bar->_Image = engine::Ref<engine::Graphic>(Child<engine::Image>(*bar->gameObject(), "Fill"));
        *line = engine::Ref<ui::SimpleProgressLine>(bar);
    }
    view->_ScoreShadowView = engine::Ref<GameObject>(GameObject::Create("ScoreShadow", o.transform()));
    return view;
}

// Both children are called "FinalScore", so a lookup by name cannot tell them apart; `_teamColor`
// does. The win-or-lose panel and the team results panel both use this.
void FinalScores(GameObject& parent) {
    for (auto color : {battle::modes::TeamColor::Blue, battle::modes::TeamColor::Red}) {
        auto* view = Child<battle::modes::TeamFinalScoreView>(parent, "FinalScore");
        view->_teamColor = color;
        view->_Text = engine::Ref<engine::Text>(view->gameObject()->AddComponent<engine::Text>());
    }
}

// The right-hand buttons whose pressed look the battle's code keeps: crouch and aim, each with its
// press feedback.
void BuildRightButtons(ui::RightButtonsPanel& panel) {
    // A generic lambda, because the two buttons have unrelated view types. It puts the feedback
    // controller and its single feedback item on the button's own object and then adds the view to
    // the panel.
    const auto button = [&panel](auto* view) {
        auto* feedback = view->gameObject()->template AddComponent<ui::TouchFeedbackController>();
        feedback->_FeedbackItems = {
            engine::Ref<ui::FeedbackBase>(view->gameObject()->template AddComponent<ui::FeedbackBase>())};
        panel.AddView(view);
    };
    // The names "Crouch" and "Aim" are looked up again in the loop below, and the result of `Find`
    // is dereferenced at once. A button renamed here has to be renamed in that list too, where the
    // name is also the id of its layout entry.
    button(Child<ui::CrouchUiView>(*panel.gameObject(), "Crouch"));
    button(Child<battle::aim::ButtonAimView>(*panel.gameObject(), "Aim"));
    // Both are placed by the player's layouts.
    for (const char* id : {"Crouch", "Aim"})
        prefabs::Customizable(*panel.gameObject()->transform()->Find(id)->gameObject(), id, {140, 140});
}

// The damage panel's tackle effect, played through its interpolator group.
void BuildDamagePanel(ui::DamagePanel& panel) {
    auto* tackle = Child(*panel.gameObject(), "TackleEffect");
    // The group has to be on the object before the view's `OnValidate`, as no reference to it is
    // assigned here.
    tackle->AddComponent<ui::UIInterpolatorGroup>();
    auto* view = tackle->AddComponent<battle::TackleEffectView>();
    view->OnValidate();
    panel.AddView(view);
}

// The MVP screen's three podium widgets: name, points, place, and the best one's label.
void MvpWidgets(battle::MvpPanel& panel) {
    using namespace battle::modes;
    for (int index = 0; index < 3; ++index) {
        // The widgets are called "Widget 0" to "Widget 2". What ties a widget to its place on the
        // podium is the `IndexView` value, which counts from 0 as well.
        auto* w = Child<ui::UserWidgetView>(*panel.gameObject(), "Widget " + std::to_string(index));
        GameObject& o = *w->gameObject();
        Child<IndexView>(o, "Index")->Index = index;
        // Adds the text to the view's own object and stores it in `_Text`. It is generic because
        // the name, points and place views are different types that share that field.
        const auto text = [&o](auto* view) {
            view->_Text =
                engine::Ref<engine::Text>(view->gameObject()->template AddComponent<engine::Text>());
            return view;
        };
        text(Child<ui::UserNameView>(o, "Name"));
        text(Child<PointsCountView>(o, "Points"));
        text(Child<PlaceNumberView>(o, "Place"));
        // Each of the three widgets gets the label, not just the first; which one shows it is not
        // settled here.
        Child<MvpLabelCanvasView>(o, "MvpLabel");
        // Called once all children are in place. These widgets rely on it, whereas those of the
        // team results have their views added one by one.
        w->Validate();
    }
}

// The ping indicator: the round trip as text and a status image in its level's colour.
void BuildServiceInfo(ui::ServiceInfoPanel& panel) {
    auto* ping = Child(*panel.gameObject(), "Ping");
    // Text and image are created before the script, and the script gets no references, so its
    // `OnValidate` has to come after both exist.
    Child<engine::Text>(*ping, "PingText");
    Child<engine::Image>(*ping, "PingStatus");
    ping->AddComponent<battle::movement::PingInfoScript>()->OnValidate();
}

// Every other panel the battle's UI states show or leave alone, one of each class; their contents
// come with the features that own them.
void OtherPanels(GameObject& root, core::PanelsContainer& container) {
    using namespace ui;
    // The link's statistics: each text names the property it shows.
    auto* stats = AddPanel<DebugStatsPanel>(root, container);
    // The same string becomes the object's name and its first text, so the pattern with "{0}" can
    // be read from either. The word before the colon is the property's name and must stay in step
    // with it.
    for (const char* format :
         {"Ping: {0}", "IsMaster: {0}", "BytesOut: {0}", "Peer: {0}", "ProjectVersion: {0}"})
        TextLabel(*stats->gameObject(), format)->set_text(format);
    // `AddPanel` creates the panel under the root and enters it in the container, then hands it
    // back; the `Build...` functions fill it in the same statement. Panels without such a call are
    // still needed, so that the states that show or hide them find one of their class.
    BuildEquipmentSelectionPanel(*AddPanel<battle::equipment::EquipmentSelectionPanel>(root, container));
    BuildSettingsPanelControls(*AddPanel<SettingsPanel>(root, container));
    AddPanel<SpawningPanel>(root, container);
    AddPanel<BackButtonPanel>(root, container);
    AddPanel<MenuButtonPanel>(root, container);
    BuildAchievementPanel(*AddPanel<AchievementPanel>(root, container));
    AddPanel<KillerEquipmentPanel>(root, container);
    AddPanel<PersonalStatsPanel>(root, container);
    AddPanel<battle::PrepareMatchPanel>(root, container);
    AddPanel<LeftButtonsPanel>(root, container);
    BuildRightButtons(*AddPanel<RightButtonsPanel>(root, container));
    BuildMiniMapPanel(*AddPanel<MiniMapPanel>(root, container));
    BuildServiceInfo(*AddPanel<ServiceInfoPanel>(root, container));
    auto* health = AddPanel<HealthPanel>(root, container);
    AddLowHpWarning(*health);
    auto* bars = Child<ui::HealthView>(*health->gameObject(), "HealthBars");
    bars->gameObject()->AddComponent<engine::RectTransform>()->set_sizeDelta({kHealthBarWidth, 10});
    // Places the bars from the centre of the screen. At 1920 × 1080, x is -960 + 100 + 20 = -840
    // and y is -540 + 30 = -510; half the bar's width is added so that its left edge, not its
    // middle, lies 20 from the screen's edge. The size is read when this builder runs, so a later
    // change of resolution does not move the bars by itself.
    bars->transform()->set_localPosition(
        {-static_cast<float>(engine::Screen::width()) / 2 + kHealthBarWidth / 2 + 20,
         -static_cast<float>(engine::Screen::height()) / 2 + 30, 0});
    // Must be given the same size as the rectangle above, or the bars and their frame would no
    // longer agree.
    BuildHealthBars(*bars, {kHealthBarWidth, 10});
    health->AddView(bars);
    AddPanel<SwitchWeaponPanel>(root, container);
    AddPanel<battle::ImmortalityPanel>(root, container);
    BuildNotificationPanel(*AddPanel<NotificationPanel>(root, container));
    BuildDamagePanel(*AddPanel<DamagePanel>(root, container));
    // One builder serves both overlays; the flag is true for the body's panel and false for the
    // armour's.
    BuildDamageOverlayPanel(*AddPanel<DamageBodyPanel>(root, container), true);
    BuildDamageOverlayPanel(*AddPanel<DamageArmorPanel>(root, container), false);
    AddPanel<TackleEffectPanel>(root, container);
    BuildRootArea(*AddPanel<DamageBodyArrowsPanel>(root, container));
    BuildRootArea(*AddPanel<DamageArmorArrowsPanel>(root, container));
    AddPanel<KillInfoPanel>(root, container);
    AddPanel<LocalPlayerInfoPanel>(root, container);
    BuildRootArea(*AddPanel<FeedbackPanel>(root, container));
    BuildCrossHair(*AddPanel<CrossHairPanel>(root, container));
    BuildHitFeedbackPanel(*AddPanel<HitFeedbackPanel>(root, container));
    BuildMarkerManagerPanel(*AddPanel<MarkerManagerPanel>(root, container));
    AddPanel<ConsumablePanel>(root, container);
    AddPanel<ConsumableTimerPanel>(root, container);
    // The look area: a finger dragged over it turns a user-driven unit.
    Child(*AddPanel<JoystickPanel>(root, container)->gameObject(), "LookArea")
        ->AddComponent<battle::input::TouchInput>();
    BuildSniperZoom(*AddPanel<SniperZoomPanel>(root, container));
    AddPanel<DevelopPanel>(root, container);
    AddPanel<ConnectionErrorPanel>(root, container);
    // The developer's weapon picker: a drop-down its testing service fills with the ranged weapons.
    auto* picker =
        Child<ui::DropdownView>(*AddPanel<DevSelectWeaponPanel>(root, container)->gameObject(), "Dropdown");
    // The drop-down goes on the view's own object before `OnValidate`, because the view is given
    // no reference to it.
    picker->gameObject()->AddComponent<engine::Dropdown>();
    picker->OnValidate();
}

// The battle interface the match modes write: the top-centre widget (a disc per control point, the
// kills to win, both sides' score bars), the end screens' final scores and team widgets, the kill feed
// and the death panel's score.
void BuildGameCanvas(GameObject& root) {
    using namespace battle::modes;
    // Created first, as each `AddPanel` call below, including those in `OtherPanels`, enters its
    // panel here.
    auto* container = root.AddComponent<core::PanelsContainer>();
    auto* shared = AddPanel<ui::SharedPanel>(root, *container);
    // The network simulation window opens on a click on this corner of the always-shown panel.
    auto* drag = Child(*shared->gameObject(), "DragDebugPanel");
    drag->AddComponent<engine::RectTransform>();
    // Gives the corner a graphic, so that there is something for the pointer to hit.
    drag->AddComponent<engine::Image>();
    drag->AddComponent<devtools::DragDebugPanel>();
    auto* widget = Child<ui::GameTopCenterWidget>(*shared->gameObject(), "GameTopCenterWidget");
    shared->AddView(widget);
    // The discs are children of this root view, and the widget knows only the root view. Hence the
    // order: build the three discs, then call `discs->OnValidate`, then add the root to the
    // widget.
    auto* discs = Child<ControlPointUiRootView>(*widget->gameObject(), "ControlPoints");
    for (int i = 0; i < 3; ++i) {
        auto* disc = Child<ControlPointUiView>(*discs->gameObject(), "ControlPoint " + std::to_string(i));
        disc->_Image = engine::Ref<engine::Image>(disc->gameObject()->AddComponent<engine::Image>());
        disc->_Text = engine::Ref<engine::Text>(TextLabel(*disc->gameObject(), "Name"));
        auto* captured = Child(*disc->gameObject(), "Captured");
        // The animator goes on "Captured" before its view is added and validated, since the view
        // is not given it by hand.
        prefabs::EffectAnimator(*captured);
        disc->_CapturedPointAnimView =
            engine::Ref<CapturedPointAnimView>(captured->AddComponent<CapturedPointAnimView>());
        disc->_CapturedPointAnimView->OnValidate();
    }
    discs->OnValidate();
    widget->AddView(discs);
    auto* kills = Child<KillsToWinView>(*widget->gameObject(), "KillsToWin");
    kills->_Text = engine::Ref<engine::Text>(kills->gameObject()->AddComponent<engine::Text>());
    widget->AddView(kills);
    // Yields "Allies" and then "Enemies" under the widget, each added as a view as soon as it is
    // built.
    for (auto color : {TeamColor::Blue, TeamColor::Red})
        widget->AddView(ScoreView(*widget->gameObject(), color));
    // The match clock and the image that pulses behind it.
    auto* timer = Child<battle::TimerView>(*widget->gameObject(), "Timer");
    timer->_Text = engine::Ref<engine::Text>(timer->gameObject()->AddComponent<engine::Text>());
    widget->AddView(timer);
    auto* alarm = Child<battle::TimerAlarmView>(*widget->gameObject(), "TimerAlarm");
    alarm->_Image = engine::Ref<engine::Image>(alarm->gameObject()->AddComponent<engine::Image>());
    widget->AddView(alarm);

    // The in-play HUD the slow motion fades, and the end screens' titles.
    auto* hud = AddPanel<ui::GameHudPanel>(root, *container);
    // The group is on the panel's own object, so one alpha fades the whole HUD, including what
    // `BuildWeaponHud` puts under it. Panels beside this one in the canvas are not affected.
    hud->CanvasGroup =
        engine::Ref<engine::CanvasGroup>(hud->gameObject()->AddComponent<engine::CanvasGroup>());
    BuildWeaponHud(*hud);

    auto* winLose = AddPanel<WinLosePanel>(root, *container);
    FinalScores(*winLose->gameObject());
    auto* mvp = AddPanel<battle::MvpPanel>(root, *container);
    MvpWidgets(*mvp);
    // The list's type is spelled out because the two pointers have different panel types; a bare
    // braced list could not deduce a common one. Through the base class both panels get the same
    // title.
    for (core::Panel* panel : std::initializer_list<core::Panel*>{winLose, mvp}) {
        auto* title = Child<battle::WinLoseRuntimeLocalizationTextView>(*panel->gameObject(), "Title");
        title->RuntimeLocalizedText =
            engine::Ref<engine::Text>(title->gameObject()->AddComponent<engine::Text>());
        panel->AddView(title);
    }
    RewardingParts(*AddPanel<battle::RewardingPanel>(root, *container));
    AddPanel<battle::LeaveMenuPanel>(root, *container);
    AddPanel<battle::EmptyRoomPanel>(root, *container);
    auto* results = AddPanel<TeamResultsPanel>(root, *container);
    FinalScores(*results->gameObject());
    // Two sides with five places each give ten widgets, all called "Widget". A widget is
    // identified by the pair of `TeamIndexView` and `IndexView`: the third red one has index 2 and
    // the number of `TeamColor::Red`. Larger teams would need the bound of 5 raised.
    for (auto side : {TeamColor::Blue, TeamColor::Red})
        for (int index = 0; index < 5; ++index) {
            auto* w = Child<ui::UserWidgetView>(*results->gameObject(), "Widget");
            GameObject& o = *w->gameObject();
            auto* i = Child<IndexView>(o, "Index");
            i->Index = index;
            auto* t = Child<TeamIndexView>(o, "Team");
            // Stores the enum's number, so the order of the values in `TeamColor` matters to
            // whatever compares this index.
            t->Index = static_cast<int>(side);
            auto* name = Child<ui::UserNameView>(o, "Name");
            name->_Text = engine::Ref<engine::Text>(name->gameObject()->AddComponent<engine::Text>());
            auto* killCount = Child<KillCountView>(o, "Kills");
            killCount->_Text =
                engine::Ref<engine::Text>(killCount->gameObject()->AddComponent<engine::Text>());
            // The views are added by hand, so a part added to this widget later needs its own
            // `AddView` call as well as its creation.
            w->AddView(i);
            w->AddView(t);
            w->AddView(name);
            w->AddView(killCount);
            w->AddView(Child<SelectFrameView>(o, "Frame"));
        }

    auto* events = AddPanel<EventPanel>(root, *container);
    // An empty object that serves as a parent; the panel keeps its transform alone, not the
    // object.
    events->_RootArea =
        engine::Ref<engine::Transform>(GameObject::Create("RootArea", events->transform())->transform());
    auto* death = AddPanel<PlayerDeathPanel>(root, *container);
    auto* info = Child<KillerInfoView>(*death->gameObject(), "KillerInfo");
    death->AddView(info);
    // Both scores are children of the killer's info and are added to it, not to the death panel,
    // which reaches them through `info`.
    auto* mine = Child<ui::MyScoreView>(*info->gameObject(), "MyScore");
    mine->_Text = engine::Ref<engine::Text>(mine->gameObject()->AddComponent<engine::Text>());
    auto* theirs = Child<ui::EnemyScoreView>(*info->gameObject(), "EnemyScore");
    theirs->_Text = engine::Ref<engine::Text>(theirs->gameObject()->AddComponent<engine::Text>());
    info->AddView(mine);
    info->AddView(theirs);
    // Needs `info` to exist already, since it fills that view as well as the panel.
    KillerParts(*death, *info);
    BuildDeathPanelRespawnParts(*death);
    OtherPanels(root, *container);
}

// The first-aid kit in the hands: a case and the flask whose liquid the heal animation empties.
void BuildFirstAidKit(engine::GameObject& root) {
    root.AddComponent<battle::consumables::HealView>();
    engine::Mesh box;
    meshes::AddBox(box, {0, 0, 0}, {0.12f, 0.08f, 0.04f}, {1, 1, 1, 1});
    auto* kit = GameObject::Create("Kit", root.transform());
    kit->AddComponent<engine::MeshFilter>()->sharedMesh = box;
    kit->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({meshes::Standard({0.8f, 0.1f, 0.1f, 1})});
    engine::Mesh flask;
    meshes::AddCylinder(flask, {0, 0, 0}, {0, 0.1f, 0}, 0.02f, 12, {1, 1, 1, 1});
    auto* liquid = GameObject::Create("Liquid", root.transform());
    // Lifts the flask relative to the root, so it moves along with the kit when the hands move.
    liquid->transform()->set_localPosition({0, 0.04f, 0});
    liquid->AddComponent<engine::MeshFilter>()->sharedMesh = flask;
    auto material = std::make_shared<engine::Material>("Nimbus/Liquid");
    material->set_name("M_Liquid");
    // The renderer takes its copy of the pointer here and the last line moves the original away,
    // so these two statements cannot be swapped. Both then refer to the same material object,
    // which lets the liquid's component recognise or reuse the material that the mesh is drawn
    // with.
    liquid->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({material});
    liquid->AddComponent<core::VolumeLiquidRenderer>()->SourceMaterial = std::move(material);
}

}  // namespace

// The one entry point of this code: feature groups with their own registration functions come
// first, then the templates built here. Each path is the key by which a template is loaded, so
// changing one means changing the code or data that asks for it.
void RegisterBattlePrefabs(engine::ResourceStore& resources) {
    RegisterUnitPrefabs(resources);
    RegisterWeaponUiPrefabs(resources);
    RegisterCameraPrefabs(resources);
    RegisterHudPrefabs(resources);
    RegisterMarkerPrefabs(resources);

    Single<core::StripeItemView>(resources, "Prefabs/UI/Common/StripeTemplate");
    resources.RegisterPrefab("Prefabs/UI/Log/EventLog", BuildEventLogLine);
    // Behind the reference assets of the same folders.
    resources.RegisterPrefab("Prefabs/UI/Achievements/Models/Achievement", BuildAchievementCard);
    resources.RegisterPrefab("Prefabs/Consumable/Models/CONS_FAK.1_HP", BuildFirstAidKit);
    // The trigger spheres of a damage area, on the layer the units' bodies meet.
    resources.RegisterPrefab(battle::consumables::PeriodicDamageAreaView::PrefabPath,
                             [](engine::GameObject& root) {
                                 // The layer is looked up by name, so "Action" has to exist among
                                 // the project's layers. It is set before the component is added,
                                 // so the root already has it when the component arrives.
                                 root.set_layer(engine::LayerMask::NameToLayer("Action"));
                                 root.AddComponent<battle::consumables::PeriodicDamageAreaView>();
                             });

    RegisterWeaponPrefabs(resources);

    // One template per sight type, with the path ending in the type's name. A type added to
    // `kSightTypes` gets its template without a change here, provided its name is unique.
    for (core::SightType type : core::kSightTypes)
        Single<core::SightView>(resources, std::string("Prefabs/UI/Sights/") + core::SightTypeName(type));
    Single<core::TrajectoryPredictionView>(resources, "Prefabs/ProtoVfx/Trajectory/TrajectoryPredictionView");
    // The landing marker: a ring of particles and the reflection under it.
    resources.RegisterPrefab(
        "Prefabs/ProtoVfx/Trajectory/TrajectoryHitPointVfxView", [](engine::GameObject& root) {
            // The ring is only parented, while the reflection is also assigned to the marker,
            // because its transform is a field of its own. `OnValidate` follows when both children
            // exist.
            engine::GameObject::Create("Ring", root.transform())->AddComponent<engine::ParticleSystem>();
            auto* marker = root.AddComponent<core::TrajectoryHitPointVfxView>();
            marker->ReflectTransform = engine::Ref<engine::Transform>(
                engine::GameObject::Create("Reflect", root.transform())->transform());
            marker->OnValidate();
        });
    resources.RegisterPrefab("Prefabs/UI/Builds/GameCanvas", BuildGameCanvas);
    Single<battle::modes::ControlPointUiView>(resources, "Prefabs/UI/ControlPoints/ControlPointUiTopView");

    // These three use the same builder as the surface impacts and differ in name and cache count
    // alone: 30 for bullet impacts, 20 for muzzle flashes and 5 for grenade explosions.
    Effect(resources, "BulletImpact", 30);
    Effect(resources, "MuzzleFlash", 20);
    Effect(resources, "GrenadeExplosion", 5);
    BattleEffects(resources);
    // Registered apart from the effects above, since its path starts with the folder of
    // `VisualEffect` and it needs an animator and a mesh besides its particles.
    FireEffect(resources);
}

}  // namespace fox::content
