/*
 * Fills a pool with switched-off copies of the hit-feedback views found in one resource folder,
 * either in a single LoadAll call or spread over repeated LoadNextPart calls. Both paths make the
 * host first, then load the views, then make the pool, because Create passes the host as parent
 * and does nothing without a pool. LoadNextPart keeps its place in CurrentState and
 * _LoadedResourceCount.
 */
#include "match-network/prewarm/processors/ApplyDamageFeedbackPreWarmProcessor.h"

namespace fox::matchnet {

void ApplyDamageFeedbackPreWarmProcessor::MakeHost() {
    _Host = engine::Ref<engine::GameObject>(BattlePreWarmProcessBase::MakeHost("FeedbackHost"));
}

void ApplyDamageFeedbackPreWarmProcessor::LoadResources() {
    // A filled list is kept, so a load after Unload works from the same views; without a loader
    // the list stays empty and nothing is pooled.
    if (!_Resources.empty() || !ResourceLoaderService) return;
    for (View* view : ResourceLoaderService->LoadAllResources<View>(kFolder)) {
        _Resources.emplace_back(view);
        // If two views share a type, the map keeps the later one while _Resources holds both.
        resultFeedBackViewsResources_[view->HitFeedbackType] = engine::Ref<View>(view);
    }
}

// The pool never hands out one it holds, so every call makes a new copy and keeps it.
void ApplyDamageFeedbackPreWarmProcessor::Create(View* prefab) {
    if (!prefab || !feedbackPool_) return;
    View* instance = feedbackPool_->GetOrCreateObjectFromPool(prefab, _Host ? _Host->transform() : nullptr,
                                                              [](View*) { return false; });
    instance->gameObject()->SetActive(false);
}

void ApplyDamageFeedbackPreWarmProcessor::LoadAll() {
    MakeHost();
    LoadResources();
    feedbackPool_ = std::make_unique<core::Pool<View>>();
    for (int round = 0; round < COPIES; ++round) {
        for (const auto& view : _Resources) Create(view.get());
    }
    LoadedFlag = true;
}

void ApplyDamageFeedbackPreWarmProcessor::LoadNextPart() {
    switch (CurrentState) {
        case 0:
            MakeHost();
            ++CurrentState;
            break;
        case 1:
            if (_Resources.empty()) {
                LoadResources();
                _InstanceList.clear();
                for (const auto& view : _Resources) {
                    for (int i = 0; i < COPIES; ++i) _InstanceList.push_back(view);
                }
            }
            feedbackPool_ = std::make_unique<core::Pool<View>>();
            ++CurrentState;
            break;
        case 2: {
            const int length = static_cast<int>(_InstanceList.size());
            // With two views the list has 22 entries, so the steps make 5, 5, 5, 5 and 2 copies;
            // the second bound ends the last step at 22.
            for (int i = _LoadedResourceCount; i < _LoadedResourceCount + FRAME_LOAD_COUNT && i < length; ++i)
                Create(_InstanceList[i].get());
            _LoadedResourceCount += FRAME_LOAD_COUNT;
            // The count can pass the length (25 against 22), so the test is not for equality; an
            // empty list moves on after one step.
            if (_LoadedResourceCount >= length) ++CurrentState;
            break;
        }
        case 3:
            LoadedFlag = true;
            ++CurrentState;
            break;
        default: break;
    }
}

void ApplyDamageFeedbackPreWarmProcessor::Unload() {
    BattlePreWarmProcessBase::Unload();
    // Without this, a later stepped load would begin past the end of _InstanceList and make no
    // copies.
    _LoadedResourceCount = 0;
    if (_Host) engine::Object::Destroy(_Host.get());
    _Host = {};
    feedbackPool_.reset();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ApplyDamageFeedbackPreWarmProcessor)
