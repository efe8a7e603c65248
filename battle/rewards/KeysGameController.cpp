/*
 * Fills the keys block found under the rewarding panel and skips whatever part of it is absent, so
 * callers need no checks of their own.
 */
#include "battle/rewards/KeysGameController.h"

#include "engine/scene/GameObject.h"
#include "runtime/Format.h"

namespace fox::battle::rewards {

KeysGameController::KeysGameController(core::Panel* rewardingPanel) {
    if (!rewardingPanel) return;
    _KeysView = engine::Ref<GameKeysView>(rewardingPanel->GetComponentInChildren<GameKeysView>(true));
    if (_KeysView) _KeysItemTemplate = _KeysView->KeysItemTemplate;
}

// Appends one line per entry and removes none, so a second call adds to the lines already there.
void KeysGameController::CreateKeys(const std::vector<KeyViewData>& keys) {
    if (!_KeysView || !_KeysItemTemplate || !_KeysView->KeysScrollView) return;
    for (const KeyViewData& data : keys) {
        auto* item =
            engine::Object::Instantiate(_KeysItemTemplate.get(), _KeysView->KeysScrollView.get(), false);
        if (!item) continue;
        // Covers a template kept inactive in the scene: its copy has to be switched on to show.
        item->gameObject()->SetActive(true);
        if (item->Icon) item->Icon->set_sprite(data.Sprite.get());
        if (item->Name) item->Name->set_text(data.Name);
        // Keys come before the count: 5 keys and a count of 2 give "5x2".
        if (item->KeysCount) item->KeysCount->set_text(rt::Format("{0}x{1}", data.Keys, data.Count));
    }
}

void KeysGameController::SetKeysStorageAmount(std::int32_t available, std::int32_t limit) {
    if (_KeysView && _KeysView->KeysStorageAmount)
        _KeysView->KeysStorageAmount->set_text(rt::Format("{0}/{1}", available, limit));
}

void KeysGameController::SetKeysEarned(std::int32_t keys) {
    if (_KeysView && _KeysView->KeysEarned) _KeysView->KeysEarned->set_text(std::to_string(keys));
}

void KeysGameController::SetBonusKeysEarned(std::int32_t keys) {
    if (_KeysView && _KeysView->BonusKeys) _KeysView->BonusKeys->set_text(rt::Format("+{0}", keys));
}

}  // namespace fox::battle::rewards
