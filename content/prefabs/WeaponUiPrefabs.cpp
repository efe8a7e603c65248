/*
 * Builds the battle canvas's weapon views as trees of game objects and wires each view's
 * references to the components it has just added. The three Build functions fill a panel handed to
 * them at once, while RegisterWeaponUiPrefabs only gives the store builders that fill a root
 * object. Slot makes the common card of a weapon or consumable, and ConsumableButton completes the
 * button hung on that card. Wherever OnValidate is called, the components of that object are added
 * before it, an order new views should keep.
 */
#include "content/prefabs/WeaponUiPrefabs.h"

#include <string>

#include "battle/aim/ProvideCanvasViewCustomization.h"
#include "battle/aim/crosshair/CrossHairViews.h"
#include "battle/aim/selection/SelectionViews.h"
#include "battle/common/weapons/ShootViews.h"
#include "battle/movement/views/HealBattleUIView.h"
#include "battle/weapons/sniper/SniperZoom.h"
#include "content/prefabs/CustomizableParts.h"
#include "content/prefabs/HudPrefabs.h"
#include "content/prefabs/PrefabParts.h"
#include "core/ui/Panel.h"
#include "engine/animation/Animator.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/input/TouchFeedbackController.h"
#include "ui/interpolators/UIDampingInterpolatorDriver.h"
#include "ui/palette/PalleteColor.h"
#include "ui/views/ItemRenderTypeView.h"
#include "ui/views/WidgetViews.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::content {

using engine::GameObject;
using prefabs::Child;

namespace {

engine::Text* Label(GameObject& parent, const std::string& name) {
    return Child<engine::Text>(parent, name);
}

// One slot: its group, the card with its picture, frame, background and one ammunition view.
GameObject& Slot(GameObject& parent, const std::string& name, const std::string& itemType, bool amount) {
    // The item type sits on this outer node and the card hangs one level below it. The card is
    // what gets returned, so a caller that needs the whole slot must go up to the card's parent,
    // as BuildWeaponHud does.
    auto* setup = Child<ui::NodeSetupView>(parent, name);
    setup->ItemType = itemType;
    GameObject& node = *setup->gameObject();
    auto* card = Child<ui::ItemWidgetView>(node, "ItemWidget");
    GameObject& c = *card->gameObject();
    // Added before OnValidate so that the group is already on the object when it runs. The
    // picture, frame and background below follow the same order.
    c.AddComponent<engine::CanvasGroup>();
    card->OnValidate();
    Child<ui::ItemRenderTypeView>(c, "RenderType");
    auto* image = Child<ui::ItemImageView>(c, "Image");
    image->gameObject()->AddComponent<engine::RawImage>();
    image->OnValidate();
    auto* frame = Child<ui::ItemWidgetFrameView>(c, "Frame");
    frame->gameObject()->AddComponent<engine::Image>();
    frame->OnValidate();
    auto* background = Child<battle::aim::BackgroundView>(c, "Background");
    background->gameObject()->AddComponent<engine::Image>();
    background->OnValidate();
    auto* ammo = Child<battle::aim::AmmoView>(c, "Ammo");
    ammo->CurrentCount = engine::Ref<engine::Text>(Label(*ammo->gameObject(), "Count"));
    // Weapons pass true and get a second label. The grenade and heal slots pass false, so for them
    // no "Amount" object is built and this reference is left unassigned.
    if (amount) ammo->Amount = engine::Ref<engine::Text>(Label(*ammo->gameObject(), "Amount"));
    return c;
}

// A consumable's button on its card: the icon in its fading group, the cool-down bar on its own
// rectangle (mirrored while the item takes effect) and the press feedback it switches.
void ConsumableButton(battle::movement::BattleUIButtonView& button,
                      battle::movement::BattleUIButtonView::ButtonType type) {
    // Takes the base view by reference, so the heal button, a derived view, gets the same wiring.
    // The button must already be on a game object, since all its parts are attached there.
    GameObject& b = *button.gameObject();
    button._ButtonType = type;
    GameObject& icon = *prefabs::Child(b, "Ico");
    // The group shares the icon's object, so its alpha fades the icon alone. The cool-down bar is
    // a sibling of the icon and keeps its own opacity.
    button._IcoCanvasGroup = engine::Ref<engine::CanvasGroup>(icon.AddComponent<engine::CanvasGroup>());
    button._Ico = engine::Ref<engine::Image>(icon.AddComponent<engine::Image>());
    GameObject& bar = *prefabs::Child(b, "CoolDawn");
    button._CoolDawnRect = engine::Ref<engine::RectTransform>(bar.AddComponent<engine::RectTransform>());
    auto* fill = bar.AddComponent<engine::Image>();
    // A filled image can be drawn in part, which lets the bar show how far the cool-down has come.
    // The rectangle and the image are on one object, so mirroring the rectangle mirrors the fill
    // too.
    fill->set_type(engine::Image::Type::Filled);
    button._CoolDawnImage = engine::Ref<engine::Image>(fill);
    // The bar starts hidden. The references taken above stay valid while the object is inactive,
    // so whoever starts a cool-down has to activate the object as well as set the fill.
    bar.SetActive(false);
    auto* feedback = b.AddComponent<ui::TouchFeedbackController>();
    // The single feedback item lives on the button's own object, next to the controller that holds
    // it in its list.
    feedback->_FeedbackItems = {engine::Ref<ui::FeedbackBase>(b.AddComponent<ui::FeedbackBase>())};
    button._TouchFeedbackController = engine::Ref<ui::TouchFeedbackController>(feedback);
    // Each call makes a new colour object, so the five fields share none with each other or with
    // another button.
    const auto colour = [](const char* key) { return std::make_shared<ui::PalleteColor>(key); };
    button._CoolDawnColor = colour("Battle/Button/CoolDawn");
    button._EndCoolDawnColor = colour("Battle/Button/EndCoolDawn");
    button._ActivatingColor = colour("Battle/Button/Activating");
    button._IcoDefaultColor = colour("Battle/Button/IcoDefault");
    button._IcoActivatingColor = colour("Battle/Button/IcoActivating");
    // Runs from 0 at time 0 to 1 at time 1, slow at both ends and passing 0.5 halfway.
    button._EndCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
}

}  // namespace

void BuildWeaponHud(core::Panel& hud) {
    GameObject& root = *hud.gameObject();
    auto* switcher = Child<ui::WeaponSwitcherView>(root, "WeaponSwitcher");
    switcher->gameObject()->AddComponent<ui::UIDampingInterpolatorDriver>();
    // The returned card is ignored because weapon slots carry no button of their own.
    Slot(root, "Primary", "Weapon/Ranged/Primary", true);
    Slot(root, "Secondary", "Weapon/Ranged/Secondary", true);
    // The consumables' buttons: the kit's with its activating phase.
    using ButtonType = battle::movement::BattleUIButtonView::ButtonType;
    // The player may place them, each slot under its own id.
    for (auto [name, type] :
         {std::pair{"Grenade", ButtonType::Grenade}, std::pair{"Heal", ButtonType::Heal}}) {
        // The explicit std::string is needed because two character pointers can't be added. For
        // "Heal" the item type becomes "Consumable/Heal".
        GameObject& card = Slot(root, name, std::string("Consumable/") + name, false);
        // The card's parent is the slot's outer node, so the player moves the card and its button
        // together. The name serves both as the object's name and as the id of the placement.
        prefabs::Customizable(*card.transform()->parent()->gameObject(), name, {160, 160});
        // Healing needs its own view type, and the low health warning is added once the common
        // button wiring is done.
        if (type == ButtonType::Heal) {
            auto& heal = *Child<battle::movement::HealBattleUIView>(card, "Button");
            ConsumableButton(heal, type);
            AddLowHpWarning(heal);
        } else
            ConsumableButton(*Child<battle::movement::BattleUIButtonView>(card, "Button"), type);
    }
    // The fire button, shown while the player fires by button: placed by the second layout only, its
    // fade-in ending at the layout's transparency.
    GameObject* shoot = Child(root, "Shoot");
    shoot->AddComponent<engine::RectTransform>();
    shoot->AddComponent<engine::CanvasGroup>();
    auto* canvas = shoot->AddComponent<battle::weapons::ShootCanvasView>();
    // Runs while the object has no children yet, so the button can't be found here and is assigned
    // by hand below.
    canvas->OnValidate();
    auto* press = Child<battle::weapons::ShootButtonView>(*shoot, "Button");
    press->gameObject()->AddComponent<engine::Image>();
    canvas->Button = engine::Ref<battle::weapons::ShootButtonView>(press);
    prefabs::Customizable(*shoot, "Shoot", {180, 180}, {0});
    // Added last, so that its OnValidate runs with the rectangle, the group, the canvas view and
    // the results of Customizable in place.
    shoot->AddComponent<battle::aim::ProvideCanvasViewCustomization>()->OnValidate();
}

// The crosshair, the reload view and the grenade view are siblings under the panel's root, so
// hiding the object of one leaves the others showing.
void BuildCrossHair(core::Panel& crossHair) {
    GameObject& root = *crossHair.gameObject();
    auto* view = Child<battle::aim::CrossHairView>(root, "CrossHair");
    GameObject& v = *view->gameObject();
    view->TooFarMark = engine::Ref<engine::Canvas>(Child<engine::Canvas>(v, "TooFar"));
    view->DistanceText = engine::Ref<engine::Text>(Label(v, "Distance"));
    auto* glow = Child<battle::aim::GlowView>(v, "Glow");
    glow->CanvasGroup =
        engine::Ref<engine::CanvasGroup>(glow->gameObject()->AddComponent<engine::CanvasGroup>());
    glow->RectTransform =
        engine::Ref<engine::RectTransform>(glow->gameObject()->AddComponent<engine::RectTransform>());
    // The order matters to code that reads GlowArrow by index: the arrows are appended as up,
    // down, left, right.
    for (const char* side : {"Up", "Down", "Left", "Right"})
        view->GlowArrow.emplace_back(Child<engine::Image>(*glow->gameObject(), side));
    view->Glow = engine::Ref<battle::aim::GlowView>(glow);

    // The line's image and rectangle share one object, so resizing the rectangle resizes the drawn
    // line. The handler and the circle are wired by their rectangles alone.
    auto* reload = Child<battle::aim::CrossHairReloadView>(root, "Reload");
    GameObject& r = *reload->gameObject();
    auto* line = Child<engine::Image>(r, "Line");
    reload->ReloadLine =
        engine::Ref<engine::RectTransform>(line->gameObject()->AddComponent<engine::RectTransform>());
    reload->ReloadLineImage = engine::Ref<engine::Image>(line);
    reload->Background = engine::Ref<engine::Image>(Child<engine::Image>(r, "Background"));
    reload->ReloadHandler = engine::Ref<engine::RectTransform>(Child<engine::RectTransform>(r, "Handler"));
    reload->ReloadCircle = engine::Ref<engine::RectTransform>(Child<engine::RectTransform>(r, "Circle"));

    auto* grenade = Child<battle::aim::CrossHairGrenadeView>(root, "Grenade");
    grenade->_CanvasGroup =
        engine::Ref<engine::CanvasGroup>(grenade->gameObject()->AddComponent<engine::CanvasGroup>());
    // The timer and the background are views in their own right and are not assigned to fields of
    // the grenade view here, unlike the parts of the reload view above.
    auto* timer = Child<battle::aim::CrossHairGrenadeTimerText>(*grenade->gameObject(), "Timer");
    timer->gameObject()->AddComponent<engine::Text>();
    timer->OnValidate();
    auto* background =
        Child<battle::aim::CrossHairGrenadeBackgroundView>(*grenade->gameObject(), "Background");
    background->gameObject()->AddComponent<engine::Image>();
    background->OnValidate();
}

void BuildSniperZoom(core::Panel& sniperZoom) {
    // Only the host is built. The overlays are separate prefabs, registered below.
    Child<battle::weapons::ZoomHostView>(*sniperZoom.gameObject(), "ZoomHost");
}

// The builders capture nothing, so they stay valid after this function returns and can be run for
// more than one instance.
void RegisterWeaponUiPrefabs(engine::ResourceStore& resources) {
    resources.RegisterPrefab("Prefabs/UI/Consumables/ConsumableWidgetView", [](GameObject& root) {
        root.AddComponent<engine::Canvas>();
        root.AddComponent<ui::ConsumableWidgetView>();
        Child<ui::CounterView>(root, "Counter")->gameObject()->AddComponent<engine::Text>();
    });
    // The sights' aiming overlays ("AimingUI" of the sight definitions) are scope overlays too.
    for (const char* path :
         {"Prefabs/UI/Scopes/SniperScope", "Prefabs/UI/Aiming/Cross", "Prefabs/UI/Aiming/Iron",
          "Prefabs/UI/Aiming/RedDot", "Prefabs/UI/Aiming/Scope4x"})
        resources.RegisterPrefab(path, [](GameObject& root) {
            // All five paths share this builder, so the overlays differ only in the path they are
            // registered under.
            auto* view = root.AddComponent<battle::weapons::SniperZoomView>();
            view->Canvas = engine::Ref<engine::Canvas>(root.AddComponent<engine::Canvas>());
            // The canvas starts disabled while its object stays active: the view and the animator
            // exist, but nothing is drawn until the canvas is enabled.
            view->Canvas->set_enabled(false);
            view->Animator = engine::Ref<engine::Animator>(root.AddComponent<engine::Animator>());
        });
}

}  // namespace fox::content
