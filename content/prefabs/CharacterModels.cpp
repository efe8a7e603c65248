/*
 * Builds blocky skinned characters and equipment in code from one shared bone table. Shapes are
 * written in the model's standing space, each run of vertices is weighted wholly to one bone, and
 * bind poses are then taken from the bones as they stand. The bone table's order links all of
 * this: vertex weights, bind poses and the renderer's bone list use the same indices. Equipment
 * and default parts carry slot links from one cache, so parts for the same slot share the same
 * link object.
 */
#include "content/prefabs/CharacterModels.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "content/prefabs/ModelMeshes.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace fox::content {

namespace {

using engine::Color;
using engine::Vector3;
using meshes::AddBox;
using meshes::AddCylinder;
using meshes::AddDome;
using meshes::Pattern;

// One joint of the armature; its position in the table is the bone index used for skinning.
struct Bone {
    std::string_view name;
    int parent;  // index, -1 for the root
    // Offset from the parent bone, not from the ground. The left hand ends up at height 0.95 +
    // 0.12 + 0.2 + 0.15 - 0.28 - 0.26 = 0.88.
    Vector3 local;
};

// Heights: hips 0.95, chest 1.27, neck 1.47, head 1.57; legs hang from the hips to the feet at 0.08.
const std::vector<Bone>& Bones() {
    // A parent must come before its children, because BuildArmatureBones looks it up among the
    // bones already created. Inserting a bone shifts the indices after it, so the parent numbers
    // that point there must be changed too.
    static const std::vector<Bone> bones = {
        {"Hips", -1, {0, 0.95f, 0}},
        {"Spine", 0, {0, 0.12f, 0}},
        {"Chest", 1, {0, 0.2f, 0}},
        {"Neck", 2, {0, 0.2f, 0}},
        {"Head", 3, {0, 0.1f, 0}},
        {"LeftUpperArm", 2, {-0.2f, 0.15f, 0}},
        {"LeftLowerArm", 5, {0, -0.28f, 0}},
        {"LeftHand", 6, {0, -0.26f, 0}},
        {"RightUpperArm", 2, {0.2f, 0.15f, 0}},
        {"RightLowerArm", 8, {0, -0.28f, 0}},
        {"RightHand", 9, {0, -0.26f, 0}},
        {"LeftUpperLeg", 0, {-0.1f, -0.05f, 0}},
        {"LeftLowerLeg", 11, {0, -0.42f, 0}},
        {"LeftFoot", 12, {0, -0.4f, 0}},
        {"RightUpperLeg", 0, {0.1f, -0.05f, 0}},
        {"RightLowerLeg", 14, {0, -0.42f, 0}},
        {"RightFoot", 15, {0, -0.4f, 0}},
    };
    return bones;
}

// Linear search by exact name. An unknown name gives 0, the hips, so a misspelt bone shows up as a
// shape that moves with the hips.
int BoneIndex(std::string_view name) {
    const auto& bones = Bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return 0;
}

// Shapes added on one bone.
class PartMesh {
public:
    // Expects an empty mesh, since the first run of vertices is counted from index 0.
    explicit PartMesh(engine::Mesh& mesh) : mesh_(mesh) {}
    PartMesh& On(std::string_view bone) {
        // Shapes added so far belong to the previous bone, so they are weighted before the switch.
        // Changing bone_ first would hand them to the new bone.
        Flush();
        bone_ = BoneIndex(bone);
        return *this;
    }
    // The centre is in the model's space, not the bone's: a head shape is placed near height 1.66,
    // not near 0.
    PartMesh& Box(Vector3 center, Vector3 size, Color color) {
        AddBox(mesh_, center, size, color);
        return *this;
    }
    PartMesh& Cylinder(Vector3 from, Vector3 to, float radius, Color color) {
        AddCylinder(mesh_, from, to, radius, 12, color);
        return *this;
    }
    PartMesh& Dome(Vector3 center, Vector3 radii, Color color) {
        AddDome(mesh_, center, radii, 16, color);
        return *this;
    }
    // The same shape on the left (-x) and the right limb's bone.
    PartMesh& Pair(std::string_view side, Vector3 center, Vector3 size, Color color) {
        // `side` is the bone name without its prefix, so "Foot" reaches "LeftFoot" and
        // "RightFoot". The centre is given for the right limb and its x is negated for the left.
        // Afterwards the right bone stays selected, and further shapes go to it.
        On(std::string("Left") + std::string(side)).Box({-center.x, center.y, center.z}, size, color);
        return On(std::string("Right") + std::string(side)).Box(center, size, color);
    }
    // Weights the last bone's shapes, which no later On call would do.
    ~PartMesh() { Flush(); }

private:
    void Flush() {
        // Covers the vertices added since the last flush; moving first_ to the end afterwards
        // keeps the next flush off them.
        meshes::WeightTo(mesh_, first_, bone_);
        first_ = mesh_.vertices.size();
    }
    engine::Mesh& mesh_;
    std::size_t first_ = 0;
    int bone_ = 0;
};

using ShapeBuilder = std::function<void(PartMesh&)>;

// The part's mesh object under `part`, skinned to `bones` in their current pose.
engine::SkinnedMeshRenderer* AddSkinnedMesh(engine::GameObject& part,
                                            const std::vector<engine::Transform*>& bones,
                                            const ShapeBuilder& shapes,
                                            std::shared_ptr<engine::Material> material) {
    auto* object = engine::GameObject::Create("Mesh", part.transform());
    auto* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
    engine::Mesh& mesh = renderer->sharedMesh;
    mesh.name = part.name();
    {
        // The inner scope ends the builder here, so its destructor has weighted the last shapes
        // before the mesh is used further.
        PartMesh builder(mesh);
        shapes(builder);
    }
    const engine::Matrix4x4 meshToWorld = object->transform()->localToWorldMatrix();
    // Takes a vertex from mesh space into the bone's space as the bones stand now, so they must
    // still be in their standing pose. A point at height 1.66 on the head bone, which is at 1.57,
    // becomes 0.09 above that bone. There is one matrix per bone, in the order of the weights'
    // indices.
    for (engine::Transform* bone : bones) mesh.bindposes.push_back(bone->worldToLocalMatrix() * meshToWorld);
    mesh.RecalculateBounds();
    renderer->set_bones(bones);
    // The list must not be empty; its first entry is the hips, the top of the bone table.
    renderer->set_rootBone(bones.front());
    renderer->set_sharedMaterials({std::move(material)});
    return renderer;
}

ui::BodyPartView* AddPart(engine::GameObject& object, std::string_view slot) {
    auto* part = object.AddComponent<ui::BodyPartView>();
    // Equal slot names give the same link object, so the default hair and the scout helmet, both
    // "Helmet", can be matched by pointer.
    part->SetLink(BodyPartSlot(slot));
    return part;
}

const Color kSkin{0.87f, 0.68f, 0.55f, 1};

// A pair of legs with trousers of `cloth` from the hips to the ankles.
void Legs(PartMesh& m, Color cloth) {
    // The boxes overlap so that the standing figure has no gaps: the hips start at 0.85 and the
    // thighs reach up to 0.89, while the shins reach 0.5 and the thighs go down to 0.47, around
    // the knee at 0.48.
    m.On("Hips").Box({0, 0.93f, 0}, {0.34f, 0.16f, 0.21f}, cloth);
    m.Pair("UpperLeg", {0.1f, 0.68f, 0}, {0.15f, 0.42f, 0.16f}, cloth);
    m.Pair("LowerLeg", {0.1f, 0.3f, 0}, {0.13f, 0.4f, 0.14f}, cloth);
}

// One equipment model. The shapes carry vertex colours, while the tint goes to the material and
// the light and dark colours to its pattern texture.
struct Equipment {
    const char* name;
    const char* slot;
    ShapeBuilder shapes;
    Color tint;
    Pattern pattern;
    Color light, dark;
};

const std::vector<Equipment>& EquipmentModels() {
    static const std::vector<Equipment> models = {
        {"HELMET_SCOUT",
         "Helmet",
         [](PartMesh& m) {
             // Plain white in spite of its name; the olive tone is in the tint below. The dome is
             // larger than the default hair's, 0.135 against 0.106 across, so it encloses it.
             const Color olive{1, 1, 1, 1};
             m.On("Head").Dome({0, 1.675f, 0.005f}, {0.135f, 0.135f, 0.145f}, olive);
             m.Cylinder({0, 1.66f, 0.005f}, {0, 1.68f, 0.005f}, 0.155f, olive);
             m.Box({0, 1.66f, -0.13f}, {0.2f, 0.06f, 0.04f}, {0.8f, 0.8f, 0.8f, 1});
         },
         {0.42f, 0.47f, 0.3f, 1},
         Pattern::Camouflage,
         {1, 1, 1, 1},
         {0.62f, 0.58f, 0.42f, 1}},
        {"VEST_GUARD",
         "Body",
         [](PartMesh& m) {
             // White again, leaving the colour to the tint, with the pouches slightly darker. The
             // chest box is wider and deeper than the default shirt's, 0.42 by 0.27 against 0.38
             // by 0.22.
             const Color cloth{1, 1, 1, 1}, pouch{0.85f, 0.85f, 0.8f, 1};
             m.On("Chest").Box({0, 1.31f, 0}, {0.42f, 0.3f, 0.27f}, cloth);
             m.Box({-0.13f, 1.47f, 0}, {0.09f, 0.05f, 0.22f}, cloth)
                 .Box({0.13f, 1.47f, 0}, {0.09f, 0.05f, 0.22f}, cloth);
             m.On("Spine").Box({0, 1.08f, 0}, {0.39f, 0.2f, 0.25f}, cloth);
             // The spine box ends at z 0.125 and the pouches run from 0.115 to 0.165, so they sink
             // in slightly and stand out by 0.04. They hang on the spine bone and bend with it.
             for (float x : {-0.12f, 0.0f, 0.12f}) m.Box({x, 1.1f, 0.14f}, {0.09f, 0.12f, 0.05f}, pouch);
         },
         {0.72f, 0.62f, 0.42f, 1},
         Pattern::Camouflage,
         {1, 1, 1, 1},
         {0.7f, 0.62f, 0.5f, 1}},
        {"VEST_PLATE",
         "Body",
         [](PartMesh& m) {
             const Color cloth{1, 1, 1, 1}, plate{0.7f, 0.72f, 0.75f, 1};
             m.On("Chest").Box({0, 1.29f, 0}, {0.44f, 0.36f, 0.3f}, cloth);
             // Front and back plates start just inside the vest, at 0.145 against its face at
             // 0.15, which avoids two surfaces in the same plane.
             m.Box({0, 1.3f, 0.16f}, {0.3f, 0.3f, 0.03f}, plate)
                 .Box({0, 1.3f, -0.16f}, {0.3f, 0.3f, 0.03f}, plate);
             m.On("Spine").Box({0, 1.05f, 0}, {0.41f, 0.18f, 0.27f}, cloth);
         },
         {0.3f, 0.35f, 0.4f, 1},
         Pattern::Grain,
         {1, 1, 1, 1},
         {0.8f, 0.8f, 0.8f, 1}},
        {"BOOTS_RUNNER",
         "Legs",
         [](PartMesh& m) {
             // Default trousers use the "Legs" slot too, so this model brings its own trouser legs
             // as well as the boots.
             Legs(m, {1, 1, 1, 1});
             const Color leather{0.55f, 0.4f, 0.28f, 1};
             // The boot shaft is slightly thicker than the shin, 0.145 against 0.13, so the
             // leather covers the cloth from 0.09 up to 0.25.
             m.Pair("LowerLeg", {0.1f, 0.17f, 0}, {0.145f, 0.16f, 0.155f}, leather);
             m.Pair("Foot", {0.1f, 0.05f, 0.04f}, {0.13f, 0.1f, 0.27f}, leather);
         },
         {0.48f, 0.48f, 0.42f, 1},
         Pattern::Grain,
         {1, 1, 1, 1},
         {0.75f, 0.75f, 0.75f, 1}},
    };
    return models;
}

}  // namespace

const std::vector<std::string_view>& ArmatureBoneNames() {
    // Built once, in bone index order. The views point at string literals in the bone table, so
    // they stay valid for the whole run.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const Bone& bone : Bones()) out.push_back(bone.name);
        return out;
    }();
    return names;
}

std::vector<engine::Transform*> BuildArmatureBones(engine::Transform& parent) {
    std::vector<engine::Transform*> out;
    for (const Bone& bone : Bones()) {
        // A root bone hangs from the given parent; any other finds its parent in `out`, which
        // holds the earlier bones at their table indices.
        engine::Transform* above = bone.parent < 0 ? &parent : out[static_cast<std::size_t>(bone.parent)];
        auto* object = engine::GameObject::Create(std::string(bone.name), above);
        object->transform()->set_localPosition(bone.local);
        out.push_back(object->transform());
    }
    return out;
}

const std::shared_ptr<ui::Link>& BodyPartSlot(std::string_view name) {
    // The transparent comparator lets find take a string_view without building a string. Map
    // entries do not move when others are added, so the returned reference stays valid.
    static std::map<std::string, std::shared_ptr<ui::Link>, std::less<>> slots;
    auto it = slots.find(name);
    if (it == slots.end())
        it = slots.emplace(std::string(name), std::make_shared<ui::Link>(std::string(name))).first;
    return it->second;
}

// Expects the bones in table order and still in their standing pose, as BuildArmatureBones returns
// them. The parts come back in the order of the table below.
std::vector<ui::BodyPartView*> BuildDefaultBodyParts(engine::Transform& parent,
                                                     const std::vector<engine::Transform*>& bones) {
    struct Default {
        const char* name;
        const char* slot;
        ShapeBuilder shapes;
        Color tint;
    };
    // These parts keep their colours in the shapes, so each tint is white and no texture is made.
    const Default defaults[] = {
        {"DefaultSkin",
         "Skin",
         [](PartMesh& m) {
             m.On("Head")
                 .Box({0, 1.62f, 0.01f}, {0.18f, 0.14f, 0.2f}, kSkin)
                 .Dome({0, 1.66f, 0.01f}, {0.1f, 0.11f, 0.11f}, kSkin);
             m.On("Neck").Cylinder({0, 1.45f, 0}, {0, 1.56f, 0}, 0.05f, kSkin);
             m.Pair("UpperArm", {0.21f, 1.29f, 0}, {0.09f, 0.3f, 0.09f}, kSkin);
             m.Pair("LowerArm", {0.21f, 1.01f, 0}, {0.08f, 0.27f, 0.08f}, kSkin);
             m.Pair("Hand", {0.21f, 0.82f, 0.01f}, {0.06f, 0.1f, 0.08f}, kSkin);
         },
         {1, 1, 1, 1}},
        {"DefaultHair",
         "Helmet",
         [](PartMesh& m) {
             // Slightly larger than the skin's dome, 0.106 against 0.1 across, so the hair lies
             // over the scalp.
             m.On("Head").Dome({0, 1.672f, 0.0f}, {0.106f, 0.116f, 0.116f}, {0.32f, 0.21f, 0.12f, 1});
         },
         {1, 1, 1, 1}},
        {"DefaultShirt",
         "Body",
         [](PartMesh& m) {
             const Color shirt{0.62f, 0.66f, 0.7f, 1};
             m.On("Chest").Box({0, 1.32f, 0}, {0.38f, 0.27f, 0.22f}, shirt);
             m.On("Spine").Box({0, 1.08f, 0}, {0.34f, 0.23f, 0.2f}, shirt);
         },
         {1, 1, 1, 1}},
        {"DefaultTrousers",
         "Legs",
         [](PartMesh& m) {
             Legs(m, {0.25f, 0.32f, 0.5f, 1});
             m.Pair("Foot", {0.1f, 0.04f, 0.04f}, {0.11f, 0.08f, 0.24f}, {0.15f, 0.15f, 0.15f, 1});
         },
         {1, 1, 1, 1}},
    };
    std::vector<ui::BodyPartView*> parts;
    for (const Default& d : defaults) {
        // Each part gets its own object, while all of them are skinned to the same bones, so one
        // pose moves the whole body.
        auto* object = engine::GameObject::Create(d.name, &parent);
        ui::BodyPartView* part = AddPart(*object, d.slot);
        AddSkinnedMesh(*object, bones, d.shapes, meshes::Standard(d.tint));
        parts.push_back(part);
    }
    return parts;
}

void RegisterEquipmentModels(engine::ResourceStore& resources) {
    for (const Equipment& model : EquipmentModels()) {
        // The builder keeps a reference to the table entry, which works because the table is
        // static and never changes; a local copy would be gone when the builder ran later.
        resources.RegisterPrefab(
            std::string("Prefabs/Equipment/Models/") + model.name, [&model](engine::GameObject& root) {
                AddPart(root, model.slot);
                auto* armature = engine::GameObject::Create("Armature", root.transform());
                // Every equipment prefab has an armature of its own, giving the mesh bones to bind
                // to before it is put on a character.
                const auto bones = BuildArmatureBones(*armature->transform());
                engine::Texture2D* texture =
                    meshes::PatternTexture(root, model.pattern, model.light, model.dark, model.name);
                AddSkinnedMesh(root, bones, model.shapes, meshes::Standard(model.tint, texture));
            });
    }
    // The characters' own body part: a bare character, of which the unit construction binds the skin.
    resources.RegisterPrefab("Prefabs/Unit/Models/Soldier", [](engine::GameObject& root) {
        // The root has a "Skin" link of its own in addition to the four default parts created
        // below it.
        AddPart(root, "Skin");
        auto* armature = engine::GameObject::Create("Armature", root.transform());
        BuildDefaultBodyParts(*root.transform(), BuildArmatureBones(*armature->transform()));
    });
}

}  // namespace fox::content
