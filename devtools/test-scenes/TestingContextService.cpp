/*
 * Applies developer switches to the running game. LoadService subscribes one handler per signal
 * type; most read an on/off word through the shared switcher, while others take a number, a key or
 * nothing. The handlers then search the scene for components, write game settings, call services
 * or fire further signals on the same bus. Switches that turn whole objects off go through
 * HiddenObjects, which remembers what it hid so the opposite word can bring it back. The services
 * are checked for presence when a signal arrives, and a missing one makes that switch do nothing.
 */
#include "devtools/test-scenes/TestingContextService.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "backend/commands/DeveloperMode.h"
#include "battle/cameras/CameraRigs.h"
#include "battle/common/animation/WeaponRig.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/hud/vfx/VfxContextService.h"
#include "core/battle-helpers/SkyRenderer.h"
#include "devtools/console/DevConsoleSignals.h"
#include "devtools/test-scenes/DevelopSignals.h"
#include "devtools/test-scenes/TEST_UITestingElement.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "rendering/graphics/HaloRenderer.h"
#include "runtime/Format.h"
#include "shared-logic/definitions/records/ItemReferenceDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "ui/panels/PanelClasses.h"
#include "ui/post-process/FGGamePostProcessController.h"

namespace fox::devtools {

namespace {

// Names a switch's signal type for the subscription helpers.
template <class T>
constexpr std::type_identity<T> kTestingSwitch{};

// Every found component enabled or disabled.
template <class T>
void EnableAllOf(bool on) {
    // Acts once on what the search finds at that moment; an object spawned later keeps its own
    // setting until the switch is used again.
    for (T* component : engine::Object::FindObjectsOfType<T>()) component->set_enabled(on);
}

// The first found component enabled or disabled; none found changes nothing.
template <class T>
void EnableFirstOf(bool on) {
    if (T* component = engine::Object::FindObjectOfType<T>()) component->set_enabled(on);
}

// Keeps order and duplicates: an object with two such components appears twice. Switch copes with
// that, as its second visit finds the object already inactive.
template <class T>
std::vector<engine::GameObject*> ObjectsOf(const std::vector<T*>& components) {
    std::vector<engine::GameObject*> objects;
    objects.reserve(components.size());
    for (T* component : components) objects.push_back(component->gameObject());
    return objects;
}

// The components of type T on every character controller's object and below.
template <class T>
std::vector<T*> UnderCharacters() {
    // Searches from each character controller down, so components elsewhere in the scene are left
    // alone.
    std::vector<T*> found;
    for (auto* character : engine::Object::FindObjectsOfType<engine::CharacterController>())
        for (T* component : character->template GetComponentsInChildren<T>()) found.push_back(component);
    return found;
}

// The cameras of the first scene camera rig, itself included.
std::vector<engine::Camera*> SceneRigCameras() {
    auto* rig = engine::Object::FindObjectOfType<battle::cameras::SceneCameraMonoData>();
    // Without a rig the list is empty and the camera switches do nothing.
    return rig ? rig->GetComponentsInChildren<engine::Camera>() : std::vector<engine::Camera*>{};
}

}  // namespace

// Hides the found objects or shows them again. The hidden ones are remembered here because a later
// search need not return an inactive object.
void TestingContextService::HiddenObjects::Switch(const std::vector<engine::GameObject*>& found, bool show) {
    if (show) {
        // An object destroyed while hidden leaves an empty reference, which is passed over.
        for (const auto& object : hidden_)
            if (object) object->SetActive(true);
        // Forgotten once shown, so a second "on" does not wake objects that something else has
        // since turned off.
        hidden_.clear();
        for (auto* object : found) object->SetActive(true);
        return;
    }
    for (auto* object : found) {
        // Only objects this call really turns off are recorded. If A is active and B is not,
        // hiding records A alone, and showing does not wake B on the strength of this list. Hiding
        // twice also adds no duplicates.
        if (!object->activeSelf()) continue;
        object->SetActive(false);
        hidden_.emplace_back(object);
    }
}

bool TestingContextService::Word(const std::string& command) const {
    // Starts as false, so a command for which the switcher sets no result counts as off.
    bool result = false;
    _BoolSwitcher->ProcessCommand(command, result);
    return result;
}

void TestingContextService::Print(std::string text) const {
    _SignalBus->FireSignal(std::make_shared<battle::PrintDevConsoleSignal>(std::move(text)));
}

void TestingContextService::SetGameSetting(const char* name, const std::string& command) {
    // The word goes through the switcher before the service is checked, so it is processed even
    // when there is no settings service to write to.
    const bool on = Word(command);
    if (_SettingsService) _SettingsService->SetValue<bool>(name, on);
}

// Fires one grant for each matching inventory item. With sets true it picks items by their group
// parts and ignores the key; otherwise it matches the key against the item's group text. Without a
// loaded inventory it returns quietly.
void TestingContextService::GiveItems(bool sets, const std::string& groupKey) {
    if (!_ClientContextDataGroup || !_ClientContextDataGroup->InventorySharedData ||
        !_ClientContextDataGroup->InventorySharedData->Inventory)
        return;
    // A copy: each grant goes through the rules at once and may change the list being walked.
    const shared::protocol::Inventory::ItemList items =
        _ClientContextDataGroup->InventorySharedData->Inventory->Items();
    for (const auto& item : items) {
        // Only items that carry definitions data can be matched; the rest have no group to
        // compare.
        if (!item || !item->GetData<shared::protocol::WrappedDefinitionsData>()) continue;
        auto group = shared::inventory::GroupDefOf(*item);
        if (!group) continue;
        bool give = false;
        if (sets) {
            const auto& parts = group->GroupArray();
            auto reference = shared::inventory::DefinitionOf<shared::ItemReferenceDef>(*item);
            // A set qualifies only if it has no reference definition or its reference is empty, so
            // an entry that points to another item is not granted.
            give = std::find(parts.begin(), parts.end(), "Sets") != parts.end() &&
                   (!reference || reference->Reference.ValueOr(std::string()).empty());
        } else {
            give = shared::inventory::Contains(shared::inventory::GroupText(group.get()), groupKey);
        }
        if (!give) continue;
        auto grant = std::make_shared<shared::ChangeItemCountSharedLogicSignal>();
        // The grant names the item's definition, not the inventory entry itself.
        grant->Id = shared::inventory::DefIdOf(*item);
        grant->Amount = 99;
        _SignalBus->FireSignal(grant);
    }
}

void TestingContextService::LoadService() {
    // Made before any subscription, since the on/off handlers use it through Word.
    _BoolSwitcher = std::make_shared<BoolSwitcher>(_SignalBus);
    using namespace Develop;
    // A handler of the signal's record; every switch here is a class signal.
    auto listen = [this]<class T>(std::type_identity<T>, auto handler) {
        // Each scoped subscription is gathered in links_, which decides how long the handlers, all
        // bound to this object, stay connected. The type_identity argument only carries the signal
        // type, so the lambda can deduce T.
        links_ += _SignalBus->SubscribeScoped<T>(
            [handler](const std::shared_ptr<T>& s) {
                if (s) handler(*s);
            },
            this);
    };
    // A handler of the switch's on/off word.
    auto onOff = [this, listen]<class T>(std::type_identity<T> type, auto handler) {
        // The word is interpreted when the signal arrives, and the handler sees only the resulting
        // bool.
        listen(type, [this, handler](const T& s) { handler(Word(s.Command)); });
    };
    // The name is held as a bare pointer, so it must outlive the subscription; the string literals
    // passed below do.
    auto setting = [this, listen]<class T>(std::type_identity<T> type, const char* name) {
        listen(type, [this, name](const T& s) { SetGameSetting(name, s.Command); });
    };
    // The provider is held by reference and not searched for, so it can be turned on again without
    // a list of hidden objects.
    onOff(kTestingSwitch<DevUnityEventProviderSignal>, [this](bool v) {
        if (_UpdateProvider) _UpdateProvider->gameObject()->SetActive(v);
    });
    // A static flag, so it applies to the service's class as a whole and not to one instance.
    onOff(kTestingSwitch<DevVfxSignal>, [](bool v) { battle::hud::VfxContextService::TEST_IsEnabled = v; });
    onOff(kTestingSwitch<DevMeshSignal>, &EnableAllOf<engine::MeshRenderer>);
    onOff(kTestingSwitch<DevSkinRenderSignal>, &EnableAllOf<engine::SkinnedMeshRenderer>);
    onOff(kTestingSwitch<DevSkinNonHeadRenderSignal>, [](bool v) {
        // Renderers with HEAD in their object's name keep their state. The match is case-sensitive
        // and may fall anywhere in the name.
        for (auto* renderer : engine::Object::FindObjectsOfType<engine::SkinnedMeshRenderer>())
            if (renderer->gameObject()->name().find("HEAD") == std::string::npos) renderer->set_enabled(v);
    });
    onOff(kTestingSwitch<DevSkinAddMotionSignal>, [](bool v) {
        for (auto* renderer : engine::Object::FindObjectsOfType<engine::SkinnedMeshRenderer>())
            renderer->set_motionVectorGenerationMode(v ? engine::MotionVectorGenerationMode::Camera
                                                       : engine::MotionVectorGenerationMode::ForceNoMotion);
    });
    onOff(kTestingSwitch<DevAnimatorFixedSignal>, [](bool v) {
        for (auto* animator : engine::Object::FindObjectsOfType<engine::Animator>())
            animator->updateMode =
                v ? engine::AnimatorUpdateMode::AnimatePhysics : engine::AnimatorUpdateMode::Normal;
    });
    onOff(kTestingSwitch<DevSkinAddOcSignal>, [](bool v) {
        for (auto* renderer : engine::Object::FindObjectsOfType<engine::SkinnedMeshRenderer>())
            renderer->set_allowOcclusionWhenDynamic(v);
    });
    onOff(kTestingSwitch<DevCanvasSignal>, &EnableAllOf<engine::Canvas>);
    // The word is inverted: "on" hides the marked elements.
    onOff(kTestingSwitch<DevUIDisableWithControlPreserveSignal>, [this](bool v) {
        // With "on", v is true and show becomes false, so the elements are hidden; "off" restores
        // them from the remembered list.
        uiTest_.Switch(ObjectsOf(engine::Object::FindObjectsOfType<TEST_UITestingElement>()), !v);
    });
    listen(kTestingSwitch<ResolutionSignal>, [this](const ResolutionSignal& s) {
        if (_GraphicsService) _GraphicsService->SetResolution(s.ResHeight);
    });
    onOff(kTestingSwitch<PostProcessSignal>, [](bool v) {
        EnableAllOf<rendering::HaloRenderer>(v);
        EnableAllOf<core::SkyRenderer>(v);
        EnableAllOf<ui::FGGamePostProcessController>(v);
    });
    // No environment post-process controller is built: the word is read and nothing is found.
    onOff(kTestingSwitch<PostProcessGameEnvSignal>, [](bool) {});
    // This switch and the next two reach only the first component found of their kind, while the
    // combined switch above takes every one.
    onOff(kTestingSwitch<PostProcessHaloRendSignal>, &EnableFirstOf<rendering::HaloRenderer>);
    onOff(kTestingSwitch<PostProcessSkyRendSignal>, &EnableFirstOf<core::SkyRenderer>);
    onOff(kTestingSwitch<PostProcessGameSignal>, &EnableFirstOf<ui::FGGamePostProcessController>);
    onOff(kTestingSwitch<DevOptFramePacingSignal>, [](bool) {});
    // Only mesh colliders are touched; other collider shapes keep working.
    onOff(kTestingSwitch<DevMeshCollidersSignal>, &EnableAllOf<engine::MeshCollider>);
    onOff(kTestingSwitch<DevIKSignal>, [](bool v) {
        for (auto* ik : engine::Object::FindObjectsOfType<battle::AnimatorIKController>()) ik->SetIKActive(v);
    });
    // Turns off the characters' whole objects, children included, whereas the next switch disables
    // just the controller component and leaves the rest running.
    onOff(kTestingSwitch<DevCharacterSignal>, [this](bool v) {
        characters_.Switch(ObjectsOf(engine::Object::FindObjectsOfType<engine::CharacterController>()), v);
    });
    onOff(kTestingSwitch<DevCharacterCCSignal>, &EnableAllOf<engine::CharacterController>);
    listen(kTestingSwitch<FixedTimeStampSignal>, [this](const FixedTimeStampSignal& s) {
        // A step of 0 would stop physics, a negative one break it.
        if (s.Command < 1) {
            Print(kFixedTimeRefused);
            return;
        }
        // The command is in hundredths of a second: 2 gives a step of 0.02 s, or 50 physics steps
        // a second, and 1, the smallest accepted, gives 100.
        engine::Time::set_fixedDeltaTime(static_cast<float>(s.Command) / 100.0f);
        // Prints the value read back from the engine, so the console shows the step really in
        // force.
        Print(rt::Format(kFixedTimeText, engine::Time::fixedDeltaTime()));
    });
    onOff(kTestingSwitch<DevCameraSignal>, [](bool v) {
        for (auto* camera : SceneRigCameras()) camera->set_enabled(v);
    });
    onOff(kTestingSwitch<DevOcclusionCullingSignal>, [](bool v) {
        for (auto* camera : SceneRigCameras()) camera->set_useOcclusionCulling(v);
    });
    onOff(kTestingSwitch<DevAnimatorSignal>, &EnableAllOf<engine::Animator>);
    // Narrower than the switch above: only animators on or below a character controller are
    // affected.
    onOff(kTestingSwitch<AnimatorCharacterSignal>, [](bool v) {
        for (auto* animator : UnderCharacters<engine::Animator>()) animator->set_enabled(v);
    });
    // Works on the objects that hold the joints, so everything else on and below those objects
    // goes off with them.
    onOff(kTestingSwitch<CharacterJointSignal>,
          [this](bool v) { joints_.Switch(ObjectsOf(UnderCharacters<engine::CharacterJoint>()), v); });
    onOff(kTestingSwitch<WeaponRigSyncSignal>, &EnableAllOf<battle::WeaponRigSync>);
    // Turns off the rigs' whole objects; the switch above disables only their sync component.
    onOff(kTestingSwitch<WeaponRigSyncAllSignal>, [this](bool v) {
        rigs_.Switch(ObjectsOf(engine::Object::FindObjectsOfType<battle::WeaponRigSync>()), v);
    });
    setting(kTestingSwitch<DevUISignal>, "DevGameStatEnabled");
    setting(kTestingSwitch<DevSelectWeaponUISignal>, "DevSelectWeaponEnabled");
    setting(kTestingSwitch<DevAutoMeleeSignal>, "AutoMeleeAttackEnabled");
    setting(kTestingSwitch<DevShootByButtonSignal>, "ShootByButtonEnabled");
    setting(kTestingSwitch<DevActivitySignal>, "DevEnabled");
    // Takes a number, not an on/off word, and passes it to the engine as it is.
    listen(kTestingSwitch<TextureQualitySignal>,
           [](const TextureQualitySignal& s) { engine::QualitySettings::set_masterTextureLimit(s.Command); });
    listen(kTestingSwitch<MarkersSignal>, [this](const MarkersSignal& s) {
        auto* panel = engine::Object::FindObjectOfType<ui::MarkerManagerPanel>();
        const bool v = Word(s.Command);
        // The list holds the panel or nothing. Once hidden, the panel may no longer be found, and
        // showing it then relies on markers_ alone.
        std::vector<engine::GameObject*> found;
        if (panel) found.push_back(panel->gameObject());
        markers_.Switch(found, v);
    });
    listen(kTestingSwitch<Sequence1DevSignal>, [this](const Sequence1DevSignal&) {
        // Sent as separate console commands in this order; nothing in the incoming signal is read.
        for (const char* line : {"bots_agressive 0", "bots_active 0", "4ever"})
            _SignalBus->FireSignal(battle::DevConsoleSendSignal{line});
    });
    onOff(kTestingSwitch<MMRandomMapDevSignal>, [this](bool v) {
        if (_ConnectionSettings && _ConnectionSettings->GameLevelsSettings)
            _ConnectionSettings->GameLevelsSettings->RandomMap = v;
    });
    listen(kTestingSwitch<ClearTransDevSignal>, [this](const ClearTransDevSignal&) {
        // Outside developer mode, or without a store, the log is left alone and no confirmation is
        // printed.
        if (!backend::DeveloperMode::Enabled() || !_Store) return;
        _Store->ClearTransactionLog();
        Print(kTransactionLogCleared);
    });
    listen(kTestingSwitch<DevGiveGroupSignal>,
           [this](const DevGiveGroupSignal& s) { GiveItems(false, s.GroupKey); });
    // The key argument is only a placeholder, as the sets mode never reads it.
    listen(kTestingSwitch<DevGiveSetsSignal>, [this](const DevGiveSetsSignal&) { GiveItems(true, {}); });
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::TestingContextService)
