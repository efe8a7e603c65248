/*
 * Gives compile-time names to text keys and paths, so that users share one spelling. The views
 * point at string literals, which live as long as the program, so a view can be copied and kept
 * without owning anything. Identifier and value often differ in case, underscores or even wording,
 * so go by the value when matching data. The compiler cannot notice a value that no longer agrees
 * with the data it is compared with.
 */
#pragma once

#include <string_view>

namespace fox::core {

// Shared vocabulary: item-group and category names of the definitions, animation parameters and
// states, resource paths and settings-asset paths. Compared exactly as written.
struct StringsLibrary {
    static constexpr std::string_view Melee = "Melee";
    static constexpr std::string_view LOCOMOTIONMOD = "LocomotionMod";
    static constexpr std::string_view GunId = "GunId";
    static constexpr std::string_view FORCE_SWITCH_WEAPON = "ForceSwitchWeapon";
    static constexpr std::string_view FORCE_IDLE = "ForceIdle";
    // The value has an underscore before "ID", unlike "GunId" above.
    static constexpr std::string_view MoveSetId = "MoveSet_ID";
    static constexpr std::string_view WEAPON = "Weapon";
    static constexpr std::string_view PRIMARY = "Primary";
    static constexpr std::string_view SECONDARY = "Secondary";
    static constexpr std::string_view ADDITIONAL = "Additional";
    static constexpr std::string_view EQUIPMENT = "Equipment";
    static constexpr std::string_view DEFAULT = "Default";
    static constexpr std::string_view CONSUMABLE = "Consumable";
    static constexpr std::string_view SETS = "Sets";
    static constexpr std::string_view HEAL = "Heal";
    static constexpr std::string_view GRENADE = "Grenade";
    static constexpr std::string_view CURRENCY = "Currency";
    // Differs from EXPERIENCE below only in case, so an exact comparison keeps the two apart.
    static constexpr std::string_view EXPERIENCE_BIG = "EXPERIENCE";
    static constexpr std::string_view EXPERIENCE = "Experience";
    // Singular in the identifier, plural in the value.
    static constexpr std::string_view PACK = "Packs";
    static constexpr std::string_view EquipBox = "EquipBox";
    static constexpr std::string_view Case = "Case";
    // One string with a slash inside, unlike the single-word names around it.
    static constexpr std::string_view ContractSlot = "Contract/Slot";
    static constexpr std::string_view CHAR = "Char";
    static constexpr std::string_view BODY = "Body";
    static constexpr std::string_view HELMET = "Helmet";
    static constexpr std::string_view LEGS = "Legs";
    static constexpr std::string_view SCOPE = "Scope";
    static constexpr std::string_view ARMATURE_PATH = "Prefabs/Unit/Armature";
    // Lower case, so it is a different key from RELOAD, which is "Reload".
    static constexpr std::string_view CHARACTER_RELOAD = "reload";
    static constexpr std::string_view FPS_CAMERA_HOST = "Prefabs/FPS/CameraHost";
    static constexpr std::string_view PREFABS_UI_CONSUMABLES_CONSUMABLEWIDGETVIEW =
        "Prefabs/UI/Consumables/ConsumableWidgetView";
    static constexpr std::string_view APPLY_DAMAGE_FEEDBACK_PREFAB = "Prefabs/UI/FeedBack";
    // Ends in a slash, so a name can be appended directly: "Icons/Items/" followed by "Medkit"
    // gives "Icons/Items/Medkit".
    static constexpr std::string_view ICONS_RESOURCE_PATH = "Icons/Items/";
    // No trailing slash here, so anything appended needs a separator first.
    static constexpr std::string_view PREFABS_UI_ACHIEVEMENTS_ICONS = "Prefabs/UI/Achievements/Icons";
    static constexpr std::string_view WEAPONS_AUDIO_SETTINGS_PATH = "Settings/Audio/Weapons";
    static constexpr std::string_view AVATARS_PATH = "Avatars/AvatarsIds";
    static constexpr std::string_view NA = "N/A";
    static constexpr std::string_view NODE_INFO_PATH = "Nodes";
    static constexpr std::string_view OTHER = "Other";
    static constexpr std::string_view SHOP = "Shop";
    static constexpr std::string_view DROP = "Drop";
    // The same folder name as DEF_OVERRIDERS, written out from "Assets"; DEF_OVERRIDERS is the
    // part after "Assets/Resources/". Renaming the folder means changing both values.
    static constexpr std::string_view DEF_OVERRIDERS_ASSETS_PATH = "Assets/Resources/DefOverriders";
    static constexpr std::string_view DEF_OVERRIDERS = "DefOverriders";
    static constexpr std::string_view DAMAGE = "Damage";
    // Contains a space, as does FIRE_RATE below; a spelling with an underscore or with no gap
    // would not match.
    static constexpr std::string_view MAX_AMMO = "Max Ammo";
    static constexpr std::string_view FIRE_RATE = "Fire Rate";
    static constexpr std::string_view SENSITIVITY = "Sensitivity";
    // The identifier is general, but the value is one specific name.
    static constexpr std::string_view VFX_NAME = "HealingHead";
    static constexpr std::string_view INVENTORY_KEYS_NAME = "InventoryKeys";
    // Ends in a slash like ICONS_RESOURCE_PATH, so the name follows directly.
    static constexpr std::string_view UI_BUILD_PATH = "Prefabs/UI/Builds/";
    static constexpr std::string_view INPUT = "Input";
    static constexpr std::string_view HORIZONTAL = "Horizontal";
    static constexpr std::string_view VERTICAL = "Vertical";
    static constexpr std::string_view ROTATION_XINPUT = "RotationXInput";
    static constexpr std::string_view ROTATION_VERTICAL = "RotationVertical";
    static constexpr std::string_view GUN_SHOOT = "Gun_Shoot";
    static constexpr std::string_view SHOOT = "Shoot";
    static constexpr std::string_view KNIFE_ACTIVATE = "Knife_Activate";
    static constexpr std::string_view HEAL_ACTIVATE = "Heal_Activate";
    static constexpr std::string_view UPPERBODY_SHOOTWEAPON_ID = "UpperBody_ShootWeapon_ID";
    static constexpr std::string_view RELOAD = "Reload";
    static constexpr std::string_view IS_PARTIAL_RELOADING = "IsPartialReloading";
    static constexpr std::string_view CLIP_IS_FULL = "ClipIsFull";
    // No underscore before "ID" here or in EQUIP_ITEM_ID and MenuIdleId, whereas MoveSetId and
    // UPPERBODY_SHOOTWEAPON_ID have one.
    static constexpr std::string_view RELOADID = "ReloadID";
    static constexpr std::string_view PISTOL_SELECT = "Pistol_Select";
    static constexpr std::string_view GRENADE_SELECT = "Grenade_Select";
    static constexpr std::string_view GRENADE_TIMEOUT = "Grenade_Timeout";
    static constexpr std::string_view ISGROUNDED = "IsGrounded";
    static constexpr std::string_view HEIGHT = "Height";
    static constexpr std::string_view VERTICALVELOCITY = "VerticalVelocity";
    static constexpr std::string_view COLLIDERHEIGHT = "ColliderHeight";
    static constexpr std::string_view AIM = "Aim";
    static constexpr std::string_view IS_AIMING = "IsAiming";
    static constexpr std::string_view IS_CROUCHING = "IsCrouching";
    static constexpr std::string_view TACKLE = "Tackle";
    static constexpr std::string_view AimingTrigger = "AimingTrigger";
    // The value is "EquipItem", whatever the identifier suggests. It is also the beginning of
    // EQUIP_ITEM_ID, so a prefix test would match both.
    static constexpr std::string_view REMOVE_GUN = "EquipItem";
    static constexpr std::string_view EQUIP_ITEM_ID = "EquipItemID";
    // All lower case, like CHARACTER_RELOAD; "Run" would not match.
    static constexpr std::string_view RUN = "run";
    static constexpr std::string_view Hard = "Hard";
    static constexpr std::string_view Soft = "Soft";
    static constexpr std::string_view Real = "Real";
    // Here the value is the capitalised form and the identifier the mixed-case one, the reverse of
    // most entries above.
    static constexpr std::string_view CurrencyKeys = "CURRENCY_KEYS";
    static constexpr std::string_view MenuIdleActive = "MenuIdleActive";
    static constexpr std::string_view MenuIdleTrigger = "MenuIdleTrigger";
    static constexpr std::string_view MenuIdleId = "MenuIdleID";
    static constexpr std::string_view HitTrigger = "HitTrigger";
    static constexpr std::string_view HitX = "HitX";
    static constexpr std::string_view HitZ = "HitZ";
    static constexpr std::string_view HitSector = "HitSector";
    static constexpr std::string_view WeaponInertiaX = "WeaponInertiaX";
    static constexpr std::string_view WeaponInertiaY = "WeaponInertiaY";
    static constexpr std::string_view InBattle = "InBattle";
    static constexpr std::string_view IsDead = "IsDead";
    static constexpr std::string_view IsRunning = "IsRunning";
    // Needs a comparison of the whole string, since "In" also begins "InBattle" and "Input".
    static constexpr std::string_view In = "In";
    static constexpr std::string_view Out = "Out";
    static constexpr std::string_view Done = "Done";
    static constexpr std::string_view Error = "Error";
    static constexpr std::string_view Show = "Show";
    static constexpr std::string_view Hide = "Hide";
    // Ends in an underscore, so a suffix follows directly: "UNIT_" and "7" give "UNIT_7".
    static constexpr std::string_view UNIT_PREFIX = "UNIT_";
    static constexpr std::string_view EmptyString = "";
    static constexpr std::string_view Ally = "Ally";
    static constexpr std::string_view Hostile = "Hostile";
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view ControlPoints = "ControlPoints";
    // This path and the two below share the folder "Settings/BattleNotification/"; moving that
    // folder means changing all three.
    static constexpr std::string_view LowHpNotificationSettings =
        "Settings/BattleNotification/LowHpNotificationSettings";
    static constexpr std::string_view ReloadingNotificationSettings =
        "Settings/BattleNotification/ReloadingNotificationSettings";
    static constexpr std::string_view LowAmmoNotificationSettings =
        "Settings/BattleNotification/LowAmmoNotificationSettings";
};

}  // namespace fox::core
