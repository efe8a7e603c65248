/*
 * Registers builders for the weapon models and their upgrade parts under fixed resource paths, and
 * makes their meshes out of boxes and cylinders. A gun is built in two steps that depend on each
 * other: BuildGun adds the views, colliders and named child objects, then BuildLooks adds the
 * meshes and looks up the "Magazine" child by name. The knife takes the second step without the
 * first. Sockets on a gun and the parts mounted on them are paired by the shared link objects that
 * WeaponSocketLink hands out, so both sides have to ask for the same socket name.
 */
#include "content/prefabs/WeaponPrefabs.h"

#include <functional>
#include <string>
#include <string_view>

#include "battle/common/aim/AimTargetViews.h"
#include "battle/common/weapons/WeaponItemViews.h"
#include "battle/common/weapons/WeaponViews.h"
#include "battle/hud/vfx/VfxViews.h"
#include "content/prefabs/ModelMeshes.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "services/resources/ItemTexturesLoader.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::content {
namespace {

using battle::weapons::AdjustmentPointType;
using engine::Color;
using engine::Vector3;
using meshes::Pattern;

// How a weapon looks: its body (textured and tinted), its metal parts and its magazine, each a set of
// shapes around the model's origin (barrel along +z, up +y).
struct Look {
    Color tint;
    Pattern pattern;
    // The two colours of the body's pattern texture; tint is given separately, to the material
    // that carries the texture.
    Color light, dark;
    // Colours the metal sub-mesh, and also the magazine unless BodyMagazine picks the body's
    // finish for it.
    Color metal;
    // Fills three meshes that start empty. Leaving the magazine empty is allowed and means that no
    // magazine renderer is made.
    std::function<void(engine::Mesh& body, engine::Mesh& metal, engine::Mesh& magazine)> shapes;
};

// The rifle's magazine is in the body's finish, drawn with the body material's low-detail variant,
// rather than plain metal.
bool BodyMagazine(std::string_view name) {
    return name == "RIFLE_AR";
}

constexpr Color kSteel{0.22f, 0.23f, 0.25f, 1};
// Passed as the colour of each box and tube, so the parts differ by their material's colour. It is
// also the light pattern colour of the looks below.
constexpr Color kWhite{1, 1, 1, 1};

// The size is the full edge length, not half of it; the offsets in the shapes below rely on that
// to make neighbouring boxes meet.
void Box(engine::Mesh& mesh, Vector3 center, Vector3 size) {
    meshes::AddBox(mesh, center, size, kWhite);
}
void Tube(engine::Mesh& mesh, Vector3 from, Vector3 to, float radius) {
    meshes::AddCylinder(mesh, from, to, radius, 12, kWhite);
}

// The materials must be listed in the order in which the mesh's sub-meshes were added.
void AddRenderer(engine::GameObject& object, const engine::Mesh& mesh,
                 std::vector<std::shared_ptr<engine::Material>> materials) {
    object.AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    object.AddComponent<engine::MeshRenderer>()->set_sharedMaterials(std::move(materials));
}

// The visible model: body and metal as two sub-meshes of one mesh on "Model", the magazine's mesh on
// the magazine. The body's material is "M_<name>", the one the item textures map names: the model's
// ItemTexturesLoader gives it the textures that arrive in bundles.
void BuildLooks(engine::GameObject& root, const char* name, const Look& look) {
    engine::Mesh body, metal, magazine;
    // The shapes are gathered per material first, so a look may add body and metal pieces in any
    // order.
    look.shapes(body, metal, magazine);
    engine::Mesh model;
    model.name = name;
    // Body goes in first and metal second, matching the material list passed to AddRenderer below.
    // Swapping one without the other would put the patterned finish on the metal parts.
    meshes::AddSubMesh(model, body);
    meshes::AddSubMesh(model, metal);
    auto* pattern = meshes::PatternTexture(root, look.pattern, look.light, look.dark, name);
    const std::string material = std::string("M_") + name;
    auto bodyMaterial = meshes::Standard(look.tint, pattern);
    bodyMaterial->set_name(material);
    AddRenderer(*engine::GameObject::Create("Model", root.transform()), model,
                {std::move(bodyMaterial), meshes::Standard(look.metal)});
    // The shotgun, the pistols and the knife add no magazine shapes and skip this block.
    if (!magazine.vertices.empty()) {
        // Finds the child that BuildGun made, so BuildGun has to run first. With no such child the
        // mesh goes on the root. The shapes are relative to the holder: it sits at y -0.08, so the
        // rifle's magazine box centred at y -0.04 ends up centred at -0.12 in the gun.
        engine::Transform* holder = root.transform()->Find("Magazine");
        engine::Mesh magazineMesh;
        meshes::AddSubMesh(magazineMesh, magazine);
        const bool finished = BodyMagazine(name);
        auto magazineMaterial =
            meshes::Standard(finished ? look.tint : look.metal, finished ? pattern : nullptr);
        // For the rifle this gives "LOW_M_RIFLE_AR". A plain metal magazine gets no name here.
        if (finished) magazineMaterial->set_name("LOW_" + material);
        AddRenderer(holder ? *holder->gameObject() : root, magazineMesh, {std::move(magazineMaterial)});
    }
    // Comes last, when the renderers and the named materials are already in place under the root.
    root.AddComponent<services::resources::ItemTexturesLoader>()->OnValidate();
}

// A long gun: receiver, stock, grip, barrel and rail; `extra` adds what sets it apart.
Look LongGun(Color tint, Pattern pattern, Color dark, float receiver, float stock, float barrelEnd,
             std::function<void(engine::Mesh&, engine::Mesh&, engine::Mesh&)> extra) {
    // The numbers are captured by value and `extra` is moved in, because the shapes function is
    // called only after LongGun has returned and its parameters are gone.
    return {tint,
            pattern,
            kWhite,
            dark,
            kSteel,
            [=, extra = std::move(extra)](engine::Mesh& body, engine::Mesh& metal, engine::Mesh& magazine) {
                Box(body, {0, 0.02f, 0.02f}, {0.06f, 0.09f, receiver});
                // The front of the stock meets the back of the receiver, which is centred at z
                // 0.02. For the rifle (receiver 0.36, stock 0.24) the centre is -0.18 - 0.12 +
                // 0.02 = -0.28, so the stock runs from -0.40 to -0.16, exactly where the receiver
                // starts.
                Box(body, {0, -0.005f, -receiver / 2 - stock / 2 + 0.02f}, {0.05f, 0.11f, stock});
                Box(body, {0, -0.075f, -0.1f}, {0.04f, 0.1f, 0.05f});
                // barrelEnd is a z position, not a length: the rifle's barrel runs from 0.18 to
                // 0.46. It starts 0.02 inside the receiver, whose front is at 0.20, so no gap
                // shows.
                Tube(metal, {0, 0.03f, receiver / 2}, {0, 0.03f, barrelEnd}, 0.012f);
                Box(metal, {0, 0.075f, 0.02f}, {0.028f, 0.02f, receiver * 0.9f});
                // Adds to the same three meshes, so a gun's own pieces share the materials of the
                // common ones.
                extra(body, metal, magazine);
            }};
}

// Names are matched exactly, and a name that matches none of the guns gets the knife's look at the
// end.
Look LookOf(std::string_view name) {
    if (name == "RIFLE_AR")
        return LongGun({0.45f, 0.5f, 0.32f, 1}, Pattern::Camouflage, {0.62f, 0.6f, 0.45f, 1}, 0.36f, 0.24f,
                       0.46f, [](engine::Mesh& body, engine::Mesh& metal, engine::Mesh& magazine) {
                           Box(body, {0, 0.025f, 0.27f}, {0.065f, 0.065f, 0.17f});
                           Box(metal, {0, 0.07f, 0.33f}, {0.012f, 0.05f, 0.012f});
                           // Placed relative to the "Magazine" child, unlike the body and metal
                           // shapes, which are relative to the gun's root. The same holds for the
                           // other magazine boxes below.
                           Box(magazine, {0, -0.04f, 0.06f}, {0.035f, 0.13f, 0.07f});
                       });
    if (name == "SMG_VIPER")
        return LongGun({0.28f, 0.28f, 0.3f, 1}, Pattern::Grain, {0.7f, 0.7f, 0.7f, 1}, 0.28f, 0.16f, 0.3f,
                       [](engine::Mesh&, engine::Mesh& metal, engine::Mesh& magazine) {
                           Tube(metal, {0, 0.03f, 0.14f}, {0, 0.03f, 0.24f}, 0.022f);
                           Box(magazine, {0, -0.06f, 0.06f}, {0.03f, 0.17f, 0.045f});
                       });
    if (name == "SHOTGUN_BREAKER")
        return LongGun({0.55f, 0.35f, 0.2f, 1}, Pattern::Stripes, {0.7f, 0.55f, 0.4f, 1}, 0.26f, 0.3f, 0.5f,
                       [](engine::Mesh& body, engine::Mesh& metal, engine::Mesh&) {
                           // A second tube below the barrel, at y 0 against the barrel's 0.03,
                           // ending at z 0.42, short of the barrel's end at 0.5. The box after it
                           // wraps its middle part.
                           Tube(metal, {0, 0.0f, 0.12f}, {0, 0.0f, 0.42f}, 0.014f);
                           Box(body, {0, 0.0f, 0.26f}, {0.055f, 0.05f, 0.16f});
                       });
    if (name == "SNIPER_LONGBOW")
        return LongGun({0.3f, 0.36f, 0.3f, 1}, Pattern::Camouflage, {0.55f, 0.6f, 0.5f, 1}, 0.4f, 0.28f, 0.6f,
                       [](engine::Mesh&, engine::Mesh& metal, engine::Mesh& magazine) {
                           Tube(metal, {0, 0.115f, -0.16f}, {0, 0.115f, 0.14f}, 0.024f);
                           // The two mounts bridge the rail and the tube above it. The rail's top
                           // is at 0.085 and the tube's underside at 0.115 - 0.024 = 0.091, while
                           // a mount spans 0.08 to 0.11 and so reaches into both.
                           Box(metal, {0, 0.095f, -0.08f}, {0.02f, 0.03f, 0.02f});
                           Box(metal, {0, 0.095f, 0.07f}, {0.02f, 0.03f, 0.02f});
                           Box(magazine, {0, -0.03f, 0.05f}, {0.035f, 0.07f, 0.08f});
                       });
    if (name == "PISTOL_HORNET" || name == "PISTOL_WARDEN") {
        // Both pistols share one set of shapes and one pattern; only the tint and the metal colour
        // depend on this flag.
        const bool hornet = name == "PISTOL_HORNET";
        return {hornet ? Color{0.75f, 0.62f, 0.4f, 1} : Color{0.32f, 0.32f, 0.34f, 1},
                Pattern::Grain,
                kWhite,
                {0.75f, 0.75f, 0.75f, 1},
                hornet ? kSteel : Color{0.5f, 0.52f, 0.55f, 1},
                [](engine::Mesh& body, engine::Mesh& metal, engine::Mesh&) {
                    Box(metal, {0, 0.03f, 0.02f}, {0.034f, 0.04f, 0.2f});
                    // Starts at the front face of the box above (0.02 + 0.2 / 2 = 0.12) and sticks
                    // out by 0.015.
                    Tube(metal, {0, 0.03f, 0.12f}, {0, 0.03f, 0.135f}, 0.008f);
                    Box(body, {0, 0.0f, 0.015f}, {0.032f, 0.025f, 0.18f});
                    Box(body, {0, -0.06f, -0.055f}, {0.032f, 0.1f, 0.05f});
                }};
    }
    // The knife: blade, guard and handle.
    return {{0.2f, 0.2f, 0.2f, 1},
            Pattern::Grain,
            kWhite,
            {0.6f, 0.6f, 0.6f, 1},
            {0.78f, 0.8f, 0.83f, 1},
            [](engine::Mesh& body, engine::Mesh& metal, engine::Mesh&) {
                Box(metal, {0, 0.0f, 0.1f}, {0.006f, 0.035f, 0.16f});
                // Covers the joint between blade and handle: the blade starts at z 0.02 and the
                // handle ends at 0.015, both within the guard's 0.014 to 0.026.
                Box(metal, {0, 0.0f, 0.02f}, {0.02f, 0.06f, 0.012f});
                Box(body, {0, -0.005f, -0.035f}, {0.025f, 0.03f, 0.1f});
            }};
}

// The position is local to the parent. The child is returned so that callers can add a view to it
// in the same expression.
engine::GameObject* PlacedChild(const char* name, engine::GameObject& parent, engine::Vector3 at) {
    auto* child = engine::GameObject::Create(name, parent.transform());
    child->transform()->set_localPosition(at);
    return child;
}

// A capsule along the barrel, off until the body drops the gun.
template <class TView>
void Collider(const char* name, engine::GameObject& root, engine::Vector3 at, float length) {
    auto* object = PlacedChild(name, root, at);
    auto* capsule = object->AddComponent<engine::CapsuleCollider>();
    capsule->set_height(length);
    capsule->set_radius(0.04f);
    capsule->set_enabled(false);
    // The view is added and validated after the capsule is complete, so the order of these steps
    // should be kept.
    object->AddComponent<TView>()->OnValidate();
}

// The index tells points of the same type apart: BuildGun gives the rear one 0 and the front one
// 1.
void SightPoint(const char* name, engine::GameObject& root, engine::Vector3 at, std::int32_t index,
                AdjustmentPointType type) {
    auto* point = PlacedChild(name, root, at)->AddComponent<battle::weapons::SightAdjustmentView>();
    point->_Index = index;
    point->_AdjustmentPointType = type;
}

// A gun: its id for the animator, the colliders, the sight line (rear and front base points, z
// along the barrel), the pivot it lags about, the magazine and the ammo counter.
void BuildGun(engine::GameObject& root, std::int32_t gunId, float length, bool pistol) {
    // Most offsets below follow from `length`, which is separate from the size of the visible
    // shapes and has to be kept in step with them by hand. For the rifle, 0.9 puts the muzzle
    // point at 0.45 + 0.02 = 0.47, just past the barrel mesh's end at 0.46; for a pistol, 0.25
    // gives 0.145 against 0.135.
    auto* gun = root.AddComponent<battle::weapons::GunView>();
    root.AddComponent<battle::weapons::GunIdAnimationView>()->Id = gunId;
    Collider<ui::GunColliderView>("Collider", root, {0, 0, 0}, length);
    Collider<battle::weapons::FrontColliderView>("FrontCollider", root, {0, 0, length / 2}, length / 3);
    // Rear and front points share the height 0.05, so the line between them is parallel to the
    // barrel. They lie three quarters of the length apart, 0.675 for the rifle.
    SightPoint("SightRear", root, {0, 0.05f, -length / 4}, 0, AdjustmentPointType::Base);
    SightPoint("SightFront", root, {0, 0.05f, length / 2}, 1, AdjustmentPointType::Base);
    PlacedChild("AimInertiaPivot", root, {0, 0, -length / 3})
        ->AddComponent<battle::aim::AimInertiaPivotView>();
    auto* magazinePoint =
        PlacedChild("MagazinePoint", root, {0, -0.08f, 0})->AddComponent<ui::MagazinePointView>();
    // The same link object that the root view of an extended magazine gets through UpgradeRoot.
    magazinePoint->SetLink(WeaponSocketLink("Magazine"));
    // The sockets the upgrade parts of the same link are mounted on.
    PlacedChild("ScopeSocket", root, {0, pistol ? 0.05f : 0.085f, 0.02f})
        ->AddComponent<ui::SightPointView>()
        ->SetLink(WeaponSocketLink("Scope"));
    PlacedChild("BarrelSocket", root, {0, 0.03f, length / 2})
        ->AddComponent<ui::MuzzlePointView>()
        ->SetLink(WeaponSocketLink("Barrel"));
    // Where shots leave the barrel and shells leave the gun, for the effects.
    PlacedChild("MuzzleSpawn", root, {0, 0.03f, length / 2 + 0.02f})
        ->AddComponent<battle::hud::MuzzleSpawnView>();
    PlacedChild("ShellPort", root, {0.02f, 0.03f, 0.02f})->AddComponent<ui::ShellParticelsHostView>();
    PlacedChild("BulletSocket", root, {0, -0.02f, 0.06f})
        ->AddComponent<ui::BulletPointView>()
        ->SetLink(WeaponSocketLink("Bullet"));
    // BuildLooks searches for this child by name to hang the magazine's mesh on it, so the name
    // must match there. It sits at the same place as "MagazinePoint".
    PlacedChild("Magazine", root, {0, -0.08f, 0})->AddComponent<battle::weapons::MagazinePartView>();
    PlacedChild("AmmoText", root, {0, 0.08f, 0})->AddComponent<battle::weapons::AmmoTextView>();
    auto* grip = PlacedChild("Grip", root, {0, -0.05f, 0})->AddComponent<ui::IKWeaponView>();
    grip->SetLink(WeaponGripLink());
    if (pistol) root.AddComponent<battle::weapons::PistolView>()->Validate();
    // Left until the end, when all the child objects and views above exist.
    gun->Validate();
}

// The builder keeps `name` as a bare pointer, so it must outlive the registration. The callers
// pass string literals, which do.
void Register(engine::ResourceStore& resources, const char* name, std::int32_t gunId, float length,
              bool pistol) {
    resources.RegisterPrefab(std::string("Prefabs/Weapons/Models/") + name,
                             [name, gunId, length, pistol](engine::GameObject& root) {
                                 // Must come before BuildLooks, which looks for the "Magazine"
                                 // child made here.
                                 BuildGun(root, gunId, length, pistol);
                                 BuildLooks(root, name, LookOf(name));
                             });
}

// An upgrade part: its root view of the socket's link and its shapes on "Model" below it (so that the
// model's bounds may leave it out).
template <class TPart>
TPart* UpgradeRoot(engine::GameObject& root, const char* socket) {
    auto* part = root.AddComponent<TPart>();
    // The link must be the one the gun's socket holds, so the socket name here has to be one that
    // WeaponSocketLink knows.
    part->SetLink(WeaponSocketLink(socket));
    return part;
}

// Makes one mesh with one plain material, so a part in two colours needs two calls, as the red
// dot's housing and lens do. The model is returned for callers that add a view to it.
engine::GameObject* PartModel(engine::GameObject& parent, const char* name, const engine::Mesh& shapes,
                              Color color) {
    auto* model = engine::GameObject::Create(name, parent.transform());
    engine::Mesh mesh;
    mesh.name = name;
    meshes::AddSubMesh(mesh, shapes);
    AddRenderer(*model, mesh, {meshes::Standard(color)});
    return model;
}

void RegisterUpgrade(engine::ResourceStore& resources, const char* name,
                     std::function<void(engine::GameObject&)> build) {
    resources.RegisterPrefab(std::string("Prefabs/Weapons/Upgrades/Models/") + name,
                             [build = std::move(build)](engine::GameObject& root) {
                                 // The part's views and models are added first, and the container,
                                 // if the root has one, is validated once they are all there.
                                 build(root);
                                 if (auto* container = root.GetComponent<core::ViewsContainer>())
                                     container->Validate();
                             });
}

void RegisterUpgradePrefabs(engine::ResourceStore& resources) {
    RegisterUpgrade(resources, "SCOPE_IRON", [](engine::GameObject& root) {
        UpgradeRoot<ui::ScopePartView>(root, "Scope");
        engine::Mesh posts;
        // The rear post is wide and the front one narrow, but both rise from y 0 to 0.03, which
        // keeps their tops level.
        Box(posts, {0, 0.015f, -0.12f}, {0.02f, 0.03f, 0.01f});
        Box(posts, {0, 0.015f, 0.14f}, {0.008f, 0.03f, 0.008f});
        PartModel(root, "Model", posts, kSteel);
    });
    RegisterUpgrade(resources, "SCOPE_RED_DOT", [](engine::GameObject& root) {
        UpgradeRoot<ui::ScopePartView>(root, "Scope");
        engine::Mesh housing, lens;
        Box(housing, {0, 0.03f, 0}, {0.045f, 0.06f, 0.08f});
        // Centred on the housing's front face at z 0.04, with half of its 0.004 thickness on
        // either side plus 0.001 forward, so it stands out from the housing by 0.003.
        Box(lens, {0, 0.035f, 0.041f}, {0.03f, 0.03f, 0.004f});
        PartModel(root, "Model", housing, {0.1f, 0.1f, 0.11f, 1});
        PartModel(root, "Lens", lens, {0.9f, 0.1f, 0.1f, 1});
    });
    RegisterUpgrade(resources, "SCOPE_X4", [](engine::GameObject& root) {
        UpgradeRoot<ui::ScopePartView>(root, "Scope");
        engine::Mesh tube;
        Tube(tube, {0, 0.04f, -0.1f}, {0, 0.04f, 0.12f}, 0.022f);
        // The foot reaches from y 0 up to 0.03, into the tube, whose underside is at 0.018.
        Box(tube, {0, 0.015f, 0}, {0.02f, 0.03f, 0.05f});
        PartModel(root, "Model", tube, {0.15f, 0.2f, 0.15f, 1});
    });
    RegisterUpgrade(resources, "BARREL_SUPPRESSOR", [](engine::GameObject& root) {
        UpgradeRoot<ui::BarrelPartView>(root, "Barrel");
        engine::Mesh can;
        // Starts at the part's origin and extends forward only, so the origin is the end that
        // faces the barrel.
        Tube(can, {0, 0, 0}, {0, 0, 0.16f}, 0.02f);
        PartModel(root, "Model", can, {0.12f, 0.12f, 0.12f, 1});
    });
    RegisterUpgrade(resources, "MAG_EXTENDED", [](engine::GameObject& root) {
        UpgradeRoot<battle::weapons::MagazinePartView>(root, "Magazine");
        engine::Mesh magazine;
        // The same width, depth and z position as the rifle's own magazine box, but 0.2 tall
        // instead of 0.13.
        Box(magazine, {0, -0.06f, 0.06f}, {0.035f, 0.2f, 0.07f});
        PartModel(root, "Model", magazine, kSteel);
    });
    // A bullet part: the cartridge pack for icons and one bullet model per weapon kind for the arsenal.
    RegisterUpgrade(resources, "BULLET_AP", [](engine::GameObject& root) {
        UpgradeRoot<ui::BulletPartView>(root, "Bullet");
        engine::Mesh pack, rifle, pistol;
        Box(pack, {0, 0, 0}, {0.06f, 0.04f, 0.08f});
        Tube(rifle, {0, 0, 0}, {0, 0, 0.06f}, 0.006f);
        Tube(pistol, {0, 0, 0}, {0, 0, 0.03f}, 0.006f);
        PartModel(root, "Pack", pack, {0.5f, 0.4f, 0.1f, 1})->AddComponent<ui::BulletPackView>();
        // The holder carries the view, and the bullet models are its children, apart from the
        // pack, which hangs on the root.
        auto* types = engine::GameObject::Create("Types", root.transform());
        auto* view = types->AddComponent<ui::BulletTypeView>();
        // One model can serve several weapon kinds: these three share the longer bullet, and the
        // pistol has its own at half that length.
        view->_Bullets.push_back({{"Rifle", "Smg", "Sniper"},
                                  engine::Ref<engine::GameObject>(
                                      PartModel(*types, "RifleBullet", rifle, {0.8f, 0.6f, 0.2f, 1}))});
        view->_Bullets.push_back({{"Pistol"},
                                  engine::Ref<engine::GameObject>(
                                      PartModel(*types, "PistolBullet", pistol, {0.8f, 0.6f, 0.2f, 1}))});
    });
}

}  // namespace

// Each link is created once, on first use, and returned by reference, so every caller asking for a
// socket gets the same object. Making a new link per call would give the gun and the part separate
// objects.
const std::shared_ptr<ui::Link>& WeaponSocketLink(std::string_view socket) {
    static const std::shared_ptr<ui::Link> scope = std::make_shared<ui::Link>("Scope");
    static const std::shared_ptr<ui::Link> barrel = std::make_shared<ui::Link>("Barrel");
    static const std::shared_ptr<ui::Link> magazine = std::make_shared<ui::Link>("Magazine");
    static const std::shared_ptr<ui::Link> bullet = std::make_shared<ui::Link>("Bullet");
    if (socket == "Scope") return scope;
    if (socket == "Barrel") return barrel;
    if (socket == "Magazine") return magazine;
    // Any name other than the three above gets the bullet link, so a new socket needs its own
    // static and its own comparison.
    return bullet;
}

// Kept apart from the socket links, since no upgrade part is mounted on the grip.
const std::shared_ptr<ui::Link>& WeaponGripLink() {
    static const std::shared_ptr<ui::Link> link = std::make_shared<ui::Link>("Grip");
    return link;
}

// The ids go to the animator view and are distinct for each gun. A new gun also needs a branch in
// LookOf, or it will be drawn as a knife.
void RegisterWeaponPrefabs(engine::ResourceStore& resources) {
    RegisterUpgradePrefabs(resources);
    Register(resources, "RIFLE_AR", 1, 0.9f, false);
    Register(resources, "SMG_VIPER", 2, 0.6f, false);
    Register(resources, "SHOTGUN_BREAKER", 3, 1.0f, false);
    Register(resources, "SNIPER_LONGBOW", 4, 1.2f, false);
    Register(resources, "PISTOL_HORNET", 5, 0.25f, true);
    Register(resources, "PISTOL_WARDEN", 6, 0.25f, true);
    resources.RegisterPrefab("Prefabs/Weapons/Models/KNIFE_FANG", [](engine::GameObject& root) {
        // The point lies at the centre of the blade's box in LookOf, which is also at z 0.1, and
        // is added before the knife view is validated.
        PlacedChild("Blade", root, {0, 0, 0.1f});
        root.AddComponent<ui::KnifeView>()->Validate();
        BuildLooks(root, "KNIFE_FANG", LookOf("KNIFE_FANG"));
    });
}

}  // namespace fox::content
