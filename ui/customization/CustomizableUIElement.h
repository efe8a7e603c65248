#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "match-network/protocol/ui/UICustomizationRecords.h"

namespace fox::ui {

// A layout entry's own copy: an element's data and the stored layouts never share one record.
inline std::shared_ptr<matchnet::protocol::CustomizableUIElementData> CopyOfElementData(
    const matchnet::protocol::CustomizableUIElementData& d) {
    auto copy = std::make_shared<matchnet::protocol::CustomizableUIElementData>();
    copy->Position = d.Position;
    copy->ScaleMultiplier = d.ScaleMultiplier;
    copy->TransparencyMultiplier = d.TransparencyMultiplier;
    return copy;
}

// An element of the battle interface the player may move, resize and fade. Its placement is in screen
// pixels; its defaults are what it showed when first initialised.
class CustomizableUIElement final : public core::View,
                                    public engine::IBeginDragHandler,
                                    public engine::IDragHandler,
                                    public engine::IEndDragHandler,
                                    public engine::IPointerClickHandler {
    FOX_CLASS(CustomizableUIElement, "UI.Customization.CustomizableUIElement", core::View)
public:
    using ElementData = matchnet::protocol::CustomizableUIElementData;

    std::string Id;
    bool IsInteractable = true;
    std::vector<std::int32_t> DisabledInMods;  // layout indices in which the element is hidden
    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    core::ReactiveProperty<std::shared_ptr<ElementData>> Data;
    std::function<void(const std::shared_ptr<ElementData>&)> OnEndCustomize;
    std::function<void(CustomizableUIElement*)> OnClick;

    CustomizableUIElement() = default;
    // A copy (a prefab's instance) takes the authored settings; defaults and edits start afresh.
    CustomizableUIElement(const CustomizableUIElement& other)
        : core::View(other),
          Id(other.Id),
          IsInteractable(other.IsInteractable),
          DisabledInMods(other.DisabledInMods),
          _CanvasGroup(other._CanvasGroup) {}
    CustomizableUIElement& operator=(const CustomizableUIElement&) = delete;

    void Initialize();
    void Reset();
    void SetDefault();
    void Setup(const std::shared_ptr<ElementData>& elementData);
    void Discard();
    void OnModeChange() { _SetupedData.reset(); }
    void CustomizeScale(float multiplier);
    void CustomizeTransparency(float multiplier);
    void SetCallback(std::function<void(const std::shared_ptr<ElementData>&)> action) {
        OnEndCustomize = std::move(action);
    }
    void SetOnClickAction(std::function<void(CustomizableUIElement*)> action) { OnClick = std::move(action); }

    bool IsDirty() const { return _IsDirty; }
    bool IsDisabledIn(std::int32_t index) const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The group on the element's own object.
    void OnValidate() override {
        _CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_CanvasGroup); }

private:
    void ResetData();
    void MoveClamped(engine::Vector2 target);
    void SetAlpha(float alpha);
    void EndCustomize();

    engine::Vector2 _StartPosition;
    engine::Vector2 _Offset;
    engine::Vector3 _DefaultPosition;
    engine::Vector3 _DefaultScale{1, 1, 1};
    bool _IsInitialized = false;
    float _DefaultTransparency = 1;
    bool _IsDirty = false;
    std::shared_ptr<ElementData> _SetupedData;
};

}  // namespace fox::ui
