#pragma once

#include "runtime/Object.h"
#include "ui/screen/IBlockKey.h"

// The keys that block the screen while something loads or plays; a key's type is its identity.
namespace fox::ui {

class BlockKey : public rt::Object, public IBlockKey {
    FOX_CLASS(BlockKey, "Assets.Scripts.Menu.BlockKey", rt::Object, IBlockKey)
public:
    explicit BlockKey(bool isActive = false) : _IsActive(isActive) {}
    bool GetIsActive() const override { return _IsActive; }
    void SetIsActive(bool isActive) override { _IsActive = isActive; }

private:
    bool _IsActive;
};

// A weapon model of the menu's previews is loading.
class WeaponLoadingKey final : public BlockKey {
    FOX_CLASS(WeaponLoadingKey, "Assets.Scripts.Menu.WeaponLoadingKey", BlockKey)
public:
    using BlockKey::BlockKey;
};

// The menu's unit preview is building its model.
class UnitLoadingKey final : public BlockKey {
    FOX_CLASS(UnitLoadingKey, "Assets.Scripts.Menu.UnitLoadingKey", BlockKey)
public:
    using BlockKey::BlockKey;
};

// An upgrade's animation is playing.
class WaitForAnimationBlockKey final : public BlockKey {
    FOX_CLASS(WaitForAnimationBlockKey, "Assets.Scripts.Menu.WaitForAnimationBlockKey", BlockKey)
public:
    using BlockKey::BlockKey;
};

// Items are being cached.
class ItemCachingKey final : public BlockKey {
    FOX_CLASS(ItemCachingKey, "Assets.Scripts.Menu.ItemCachingKey", BlockKey)
public:
    using BlockKey::BlockKey;
};

}  // namespace fox::ui
