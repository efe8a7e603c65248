/*
 * Assembles a unit from an armature, skinned meshes and materials that may arrive in any order.
 * Process counts what is needed and asks for it; each arrival lands in a queue and calls
 * TryFinish, which runs Finish once the root exists and both counts are met. Finish binds new
 * meshes to the armature's bones, hands out materials and shows the chosen parts. The records live
 * in the UnitModelConstructor, so a later construction reuses them, while the queues and flags
 * belong to one construction. The first failure ends that construction, and answers that come
 * later are ignored.
 */
#include "battle/common/construction/UnitModelConstructor.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/common/units/UnitViews.h"
#include "core/logging/ConsoleLog.h"
#include "core/pools/SceneObjectReference.h"
#include "core/settings/ReferenceContainer.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "match-network/prewarm/BattlePreWarmService.h"
#include "match-network/prewarm/processors/UnitModelPreWarmProcessor.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/views/BodyPartView.h"

namespace fox::battle {

namespace {

// No view, no link or a link of another type gives an empty name, which matches only a material
// whose own link path is empty.
std::string LinkNameOf(const ui::BodyPartView* view) {
    const auto* link = view ? dynamic_cast<const ui::Link*>(view->GetLink().get()) : nullptr;
    return link ? link->name : std::string();
}

// Part instances made from a template are created at this point.
const engine::Vector3 kParked{0, static_cast<float>(NumbersLibrary::HEIGHT_LOADED_OBJECTS), 0};

// One unit construction: asks for the armature and every part (mesh and material) at once and
// finishes when all have arrived, or ends at the first that cannot be built.
class UnitConstructionProcess final : public std::enable_shared_from_this<UnitConstructionProcess> {
public:
    UnitConstructionProcess(UnitModelConstructor& constructor, UnitModelConstructorData data,
                            UnitModelConstructor::Completed completed, UnitModelConstructor::Failed failed)
        : Constructor(constructor),
          Data(std::move(data)),
          OnConstructed(std::move(completed)),
          OnConstructError(std::move(failed)) {}

    // Needs a shared_ptr owner already in place because of shared_from_this, so it cannot run from
    // the constructor. The callbacks each hold a self copy, which keeps the process alive until
    // the last answer.
    void Process() {
        auto self = shared_from_this();
        // Everything is counted before anything is asked for: the pool may answer at once.
        const auto parts = Data.TemplatePaths.value_or(std::vector<BodyPartConstructionData>{});
        // For three parts of which two have a MatPath, the counts become 3 and 2, so Finish waits
        // for three renderers and two materials. A path listed twice counts twice and is queued
        // twice, so the totals still agree.
        _LoadedDataCount = static_cast<int>(parts.size());
        for (const BodyPartConstructionData& part : parts) {
            // Holds the paths of the parts to show; Finish switches off the held parts that are
            // not in it.
            _Disablables.push_back(part.PartPath);
            if (!part.MatPath.empty()) ++_MaterialCount;
        }
        RequestArmature();
        for (const BodyPartConstructionData& part : parts) {
            // An earlier request may have failed inside its own call, for example on a rejected
            // path; nothing more is asked for then.
            if (_Ended) return;
            ConstructBodyPart(part.PartPath);
            if (!_Ended && !part.MatPath.empty()) ConstructMaterial(part.MatPath);
        }
        // Until this is set, arrivals within the loop only queue up and TryFinish returns, so
        // Finish never runs in the middle of the requests.
        _Started = true;
        // With no parts, or with everything already cached, no later callback is needed to finish,
        // so this call does it.
        TryFinish();
    }

private:
    // Prefers the armature held by the pre-warm service and asks the pool only when there is no
    // such reference.
    void RequestArmature() {
        auto self = shared_from_this();
        auto* preWarm = Constructor.BattlePreWarmService().get();
        auto* processor = preWarm ? preWarm->GetData<matchnet::UnitModelPreWarmProcessor>() : nullptr;
        if (processor && processor->ArmatureReference()) {
            if (!Constructor.RootObject) {
                engine::GameObject* ready = nullptr;
                // An instance made ahead is taken first; otherwise the template is copied.
                if (processor->TryGetArmatureInst(ready) && ready)
                    Constructor.OnArmature(ready);
                else if (auto* original = core::TemplateOfReference(processor->ArmatureReference()))
                    Constructor.OnArmature(engine::Object::Instantiate(original, engine::Vector3{},
                                                                       engine::Quaternion::identity));
            }
            // No TryFinish is needed on this path, since Process calls it after the part requests.
            return;
        }
        Constructor.LoadFromPool<engine::Object>(
            UnitModelConstructor::ArmaturePath, false,
            [this, self](engine::Object* reference) {
                // Another construction on the same constructor may have set the root while this
                // request waited. Checking before Instantiate keeps a second armature from being
                // created.
                if (_Ended || Constructor.RootObject) return TryFinish();
                engine::GameObject* original = core::TemplateOfReference(reference);
                if (!original)
                    return Fail(std::string("No armature template at <b>") +
                                UnitModelConstructor::ArmaturePath + "</b>");
                Constructor.OnArmature(
                    engine::Object::Instantiate(original, engine::Vector3{}, engine::Quaternion::identity));
                // The armature can be the last thing to arrive, after all meshes and materials.
                TryFinish();
            },
            [this, self](const std::string& message) { Fail(message); });
    }

    // Looks for a record by path, then, once the pool answers, by reference, and only then makes a
    // new instance. A record found by path skips both the path check and the pool.
    void ConstructBodyPart(const std::string& path) {
        auto self = shared_from_this();
        for (const auto& record : Constructor.ConstructedRenderers)
            if (record->ReferencePath == path) return OnRenderer(record);
        std::string error;
        if (!ModelConstructorBase::IsSafeModelPath("body part", path, error)) return Fail(error);
        Constructor.LoadFromPool<engine::Object>(
            path, false,
            [this, self, path](engine::Object* reference) {
                if (_Ended) return;
                // Two requests for one part can both be waiting before either has a record. If the
                // pool hands both the same reference, the second answer finds the first one's
                // record here and makes no duplicate mesh.
                for (const auto& record : Constructor.ConstructedRenderers)
                    if (record->Reference.get() == reference) return OnRenderer(record);
                auto record = MakeRendererRecord(path, reference);
                // A null record means Fail has already been called.
                if (!record) return;
                // Stored before it is queued, because OnRenderer may run Finish at once and Finish
                // walks this list to set visibility.
                Constructor.ConstructedRenderers.push_back(record);
                OnRenderer(record);
            },
            [this, self](const std::string& message) { Fail(message); });
    }

    // Uses a pre-warmed instance if there is one, else a copy of the template. Returns null after
    // calling Fail when neither yields a skinned mesh. The new record's IsConstructed is false,
    // which makes the next Finish bind it.
    std::shared_ptr<UnitPartRendererData> MakeRendererRecord(const std::string& path,
                                                             engine::Object* reference) {
        engine::GameObject* instance = nullptr;
        if (auto* preWarm = Constructor.BattlePreWarmService().get())
            instance = dynamic_cast<engine::GameObject*>(
                preWarm->GetItemResource(core::FromGoReferencePoolRequest(path, false)));
        engine::GameObject* original = core::TemplateOfReference(reference);
        if (!instance && original)
            instance = engine::Object::Instantiate(original, kParked, engine::Quaternion::identity);
        auto* renderer =
            instance ? instance->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
        if (!renderer) {
            // An instance without a skinned mesh gets no record to own it, so it is destroyed here
            // rather than left in the scene.
            if (instance) engine::Object::Destroy(instance);
            Fail("There is no skin mesh render on " + (original ? original->name() : path));
            return nullptr;
        }
        auto record = std::make_shared<UnitPartRendererData>();
        record->ReferencePath = path;
        record->Reference = reference;
        record->Data = renderer;
        return record;
    }

    // Loads in two steps: the pool gives a MaterialReference, and the path inside it leads the
    // resource loader to the material itself. Without a loader the material stays null and the
    // construction fails.
    void ConstructMaterial(const std::string& path) {
        auto self = shared_from_this();
        for (const auto& record : Constructor.ConstructedMaterials)
            if (record->ReferencePath == path) return OnMaterial(record);
        std::string error;
        if (!ModelConstructorBase::IsSafeModelPath("material", path, error)) return Fail(error);
        Constructor.LoadFromPool<core::MaterialReference>(
            path, false,
            [this, self, path](core::MaterialReference* reference) {
                if (_Ended) return;
                auto* loader = Constructor.ResourceLoaderService().get();
                auto* material =
                    loader ? loader->LoadResource<engine::Material>(reference->Reference().Path) : nullptr;
                if (!material)
                    return Fail("No material at <b>" + reference->Reference().Path + "</b> for " + path);
                auto record = std::make_shared<UnitPartMaterialData>();
                record->ReferencePath = path;
                record->Reference = reference;
                record->Data = material;
                // ApplyMaterial compares this with the link name of a part's BodyPartView to
                // decide which mesh gets the material.
                record->LinkName = reference->Link.Path;
                Constructor.ConstructedMaterials.push_back(record);
                OnMaterial(record);
            },
            [this, self](const std::string& message) { Fail(message); });
    }

    // Cached and newly made records both come through here, so each requested part adds exactly
    // one entry towards _LoadedDataCount.
    void OnRenderer(const std::shared_ptr<UnitPartRendererData>& record) {
        ConstructionRendererQueue.push_back(record);
        TryFinish();
    }
    void OnMaterial(const std::shared_ptr<UnitPartMaterialData>& record) {
        ConstructionMaterialList.push_back(record);
        TryFinish();
    }

    // Only the first failure is logged and reported. The flag is set before the callback, so
    // nothing the callback triggers can report or finish this construction again. Records already
    // stored stay available to later constructions.
    void Fail(const std::string& message) {
        if (_Ended) return;
        _Ended = true;
        core::ConsoleLog::LogError(message);
        if (OnConstructError) OnConstructError(message);
    }

    // Called after every arrival. With counts of 3 and 2, three renderers and one material still
    // wait; the second material lets it through.
    void TryFinish() {
        if (_Ended || !_Started || !Constructor.RootObject) return;
        if (static_cast<int>(ConstructionRendererQueue.size()) < _LoadedDataCount ||
            static_cast<int>(ConstructionMaterialList.size()) < _MaterialCount)
            return;
        // Set before Finish so that a late answer, or a call made from within the completion
        // callback, cannot finish twice.
        _Ended = true;
        Finish();
    }

    void Finish() {
        for (const auto& record : ConstructionRendererQueue) {
            engine::SkinnedMeshRenderer* renderer = record->Data.get();
            if (!renderer) continue;
            // Binding replaces the bones and destroys the part's old parent object, so it is done
            // once per record; a reused mesh goes straight to activation and material.
            if (!record->IsConstructed) {
                if (auto* reference = record->Reference.get())
                    renderer->gameObject()->set_name(reference->name() + " (from Resources)");
                Constructor.BindToArmature(*renderer);
            }
            record->IsConstructed = true;
            renderer->gameObject()->SetActive(true);
            // Must follow the binding, which copies the part's link onto the renderer's own
            // BodyPartView, where the material lookup reads it.
            ApplyMaterial(*renderer);
        }
        core::View* root = Constructor.RootObject.get();
        if (!root->transform()->parent()) root->transform()->set_position(kParked);
        root->transform()->set_localPosition(engine::Vector3{0, 0, 0});
        root->gameObject()->SetActive(true);
        // Of every part this constructor holds, this construction's show.
        for (const auto& record : Constructor.ConstructedRenderers)
            if (auto* renderer = record->Data.get())
                renderer->gameObject()->SetActive(std::find(_Disablables.begin(), _Disablables.end(),
                                                            record->ReferencePath) != _Disablables.end());
        // Runs last, when the root is active and the visibility of the parts is settled.
        if (OnConstructed) OnConstructed(dynamic_cast<core::ViewsContainer*>(root));
    }

    // A part without a material path keeps its own material.
    void ApplyMaterial(engine::SkinnedMeshRenderer& renderer) {
        // Once every material has been handed out, the remaining parts return here silently and
        // keep their own.
        if (_MaterialCount == 0 || ConstructionMaterialList.empty()) return;
        auto* view = renderer.gameObject()->GetComponent<ui::BodyPartView>();
        const std::string link = LinkNameOf(view);
        auto it = std::find_if(ConstructionMaterialList.begin(), ConstructionMaterialList.end(),
                               [&link](const auto& record) { return record->LinkName == link; });
        // A part whose link matches none of the materials still left is logged and keeps its
        // material; the construction goes on and still completes.
        if (it == ConstructionMaterialList.end()) {
            core::ConsoleLog::LogError("Cant get material for link <b>" + link +
                                       "</b> for view: " + renderer.gameObject()->name());
            return;
        }
        // The renderer gets its own copy, so changing its material leaves the cached one, which
        // later constructions copy again, untouched.
        if (engine::Material* material = (*it)->Data.get())
            renderer.set_sharedMaterials({std::make_shared<engine::Material>(*material)});
        // Each entry serves one part. Two parts with the same link name take the first and second
        // matching entries, in the order the materials arrived.
        ConstructionMaterialList.erase(it);
    }

    // Held by reference, so the constructor has to outlive every pending pool answer.
    UnitModelConstructor& Constructor;
    UnitModelConstructorData Data;
    UnitModelConstructor::Completed OnConstructed;
    UnitModelConstructor::Failed OnConstructError;
    int _LoadedDataCount = 0;
    int _MaterialCount = 0;
    std::vector<std::string> _Disablables;
    std::deque<std::shared_ptr<UnitPartRendererData>> ConstructionRendererQueue;
    std::vector<std::shared_ptr<UnitPartMaterialData>> ConstructionMaterialList;
    bool _Started = false;
    // Set on success and on failure alike; after it, neither callback is called again.
    bool _Ended = false;
};

}  // namespace

UnitModelConstructor::UnitModelConstructor(std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                                           std::shared_ptr<matchnet::BattlePreWarmService> preWarm,
                                           std::shared_ptr<core::ICoroutineExecutor> coroutineExecutor)
    : ModelConstructorBase(std::move(resourceLoader), std::move(preWarm), std::move(coroutineExecutor)) {}

// The process is not stored: this local pointer and the copies in pending callbacks own it. When
// everything is at hand, a callback may run before this method returns.
void UnitModelConstructor::Construct(const UnitModelConstructorData& data, LoadingContext,
                                     Completed completed, Failed failed) {
    auto process =
        std::make_shared<UnitConstructionProcess>(*this, data, std::move(completed), std::move(failed));
    process->Process();
}

// Sets the root and fills the name-to-bone map that BindToArmature searches, so it must come
// before any binding; TryFinish ensures this by requiring a root.
void UnitModelConstructor::OnArmature(engine::GameObject* instance) {
    if (RootObject || !instance) return;
    auto* root = instance->GetComponent<core::ViewsContainer>();
    if (!root) root = instance->AddComponent<core::ViewsContainer>();
    RootObject = root;
    ArmatureDictionary.clear();
    // An ArmatureView lists its bones under explicit names. For any other root, the objects in its
    // hierarchy are entered under their own names.
    if (auto* armature = dynamic_cast<ArmatureView*>(root)) {
        ProbeAnchor = armature->ProbeAnchorOverrideView.get();
        ArmatureDictionary = BoneMap(false);
        for (const ArmatureContainer& bone : armature->Armatures)
            ArmatureDictionary.Add(bone.Name, bone.Transform.get());
        return;
    }
    ProbeAnchor = instance->GetComponentInChildren<ProbeAnchorOverrideView>(true);
    ArmatureDictionary = BoneMap(true);
    instance->ForEachInHierarchy(true, [this](engine::GameObject* node) {
        ArmatureDictionary.Add(node->name(), node->transform());
        return true;
    });
}

// Also returns false without a root. Both early exits come before the first change to the
// renderer, so a failed binding leaves the part as it was.
bool UnitModelConstructor::BindToArmature(engine::SkinnedMeshRenderer& renderer) {
    core::View* root = RootObject.get();
    if (!root) return false;
    // Remembered now because the renderer is moved away from this parent below.
    engine::Transform* partInstance = renderer.transform()->parent();
    std::vector<engine::Transform*> bones = renderer.bones();
    // Works on a copy and replaces each entry in place, keeping the order, since the mesh's vertex
    // weights refer to bones by index. A null bone is looked up under an empty name.
    for (engine::Transform*& bone : bones) {
        const std::string name = bone ? bone->gameObject()->name() : std::string();
        engine::Transform* mapped = ArmatureDictionary.Find(name);
        if (!mapped) {
            core::ConsoleLog::LogError("Bone " + name + " not found in armature");
            return false;
        }
        bone = mapped;
    }
    if (auto* person = renderer.gameObject()->GetComponent<PersonRendererView>())
        person->PersonType = shared::protocol::PersonType::Third;
    auto* own = renderer.gameObject()->GetComponent<ui::BodyPartView>();
    auto* part = partInstance ? partInstance->gameObject()->GetComponent<ui::BodyPartView>() : nullptr;
    if (!own) own = renderer.gameObject()->AddComponent<ui::BodyPartView>();
    // The link sits on the part's old parent, which is destroyed below, so it is carried over to
    // the renderer's own view first.
    if (part && part != own) own->SetLink(part->GetLink());
    engine::Transform* oldRoot = renderer.rootBone();
    renderer.set_bones(bones);
    renderer.transform()->SetParent(root->transform(), true);
    // The root bone also belonged to the part's own skeleton and is swapped for the armature's
    // bone of the same name.
    if (oldRoot) renderer.set_rootBone(ArmatureDictionary.Find(oldRoot->gameObject()->name()));
    // Only after the renderer has moved under the root; destroyed earlier, the parent would take
    // the renderer with it.
    if (partInstance) engine::Object::Destroy(partInstance->gameObject());
    return true;
}

}  // namespace fox::battle
