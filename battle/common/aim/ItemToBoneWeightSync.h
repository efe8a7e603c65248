#pragma once

#include <cstdint>
#include <string>

#include "battle/common/aim/TransformsUpdateMonoProcessor.h"
#include "core/ui/View.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "runtime/Event.h"

namespace fox::battle::aim {

// Moves a held item between its own attach point and a bone of the animated body by the weight an
// animator curve carries ("IKWeight" by default): at 0 the item sits at its parent, at 1 at the bone.
// The ends of the curve (0 and 1) are reported through OnWeightChanged, each once until the other end
// has been reported. Its processor places the item; without one it is moved linearly. TBoneView and
// TItemView are the views of the bone and the item.
template <class TBoneView, class TItemView>
class ItemToBoneWeightSync : public core::View {
    FOX_INLINE_CLASS(ItemToBoneWeightSync, TypeName(), core::View)
public:
    rt::Event<float> OnWeightChanged;

    engine::Ref<engine::Animator> _Animator;
    engine::Ref<TItemView> _Item;
    engine::Ref<engine::Transform> _ItemParent;
    engine::Ref<TBoneView> _BoneView;
    engine::Ref<TransformsUpdateMonoProcessor> _Processor;
    std::string _CurveName = "IKWeight";
    bool _DisabledInRoot = false;

    void Start() override { _CurveHash = engine::Animator::StringToHash(_CurveName); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Animator);
        remap(_Item);
        remap(_ItemParent);
        remap(_BoneView);
        remap(_Processor);
    }

    float Weight() const {
        return _Animator
                   ? _Animator->GetFloat(_CurveHash ? _CurveHash : engine::Animator::StringToHash(_CurveName))
                   : 0.0f;
    }
    bool Disposed() const { return _Disposed; }
    float Bec() const { return bec_; }
    const ItemToBoneUpdateData& PreviousUpdateData() const { return _PreviousUpdateData; }

    void Push(TItemView* item, engine::Transform* initialParent) {
        if (!item || !initialParent) return;
        _Item = item;
        _ItemParent = initialParent;
        _Disposed = false;
        PostPush();
        UpdateIKSync();
    }

    virtual void UpdateIKSync() {
        if (!_Item || !_BoneView) return;
        const float w = Weight();
        if (w != _PreviousWeight && (w == 0.0f || w == 1.0f)) {
            OnWeightChanged.Invoke(w);
            _PreviousWeight = w;
        }
        bec_ = w;
        _PreviousUpdateData = Send(w);
        PostUpdate();
    }

    void Dispose() {
        if (_Disposed) return;
        Send(0.0f);
        _Item = nullptr;
        _Disposed = true;
        PostDispose();
    }

protected:
    virtual void PostPush() {}
    virtual void PostUpdate() {}
    virtual void PostDispose() {}

private:
    ItemToBoneUpdateData Send(float weight) {
        ItemToBoneUpdateData data{weight, _Item ? _Item->transform() : nullptr, _ItemParent.get(),
                                  _BoneView ? _BoneView->transform() : nullptr, _DisabledInRoot};
        if (_Processor)
            _Processor->UpdateTransforms(data);
        else
            LerpTransformsUpdateMonoProcessor::Place(data);
        return data;
    }

    static const char* TypeName() {
        static const std::string name = "ItemToBoneWeightSync`2[" + rt::TypeOf<TBoneView>().FullName() + "," +
                                        rt::TypeOf<TItemView>().FullName() + "]";
        return name.c_str();
    }

    std::int32_t _CurveHash = 0;
    bool _Disposed = true;
    float _PreviousWeight = 0;
    float bec_ = 0;
    ItemToBoneUpdateData _PreviousUpdateData;
};

}  // namespace fox::battle::aim
