#pragma once

#include <memory>

#include "core/ui/battle/MarkerData.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/Event.h"

namespace fox::core {

class MarkerService;

// The component on a world object that decides whether a marker is wanted and supplies its data.
class MarkerProvider : public engine::MonoBehaviour {
    FOX_CLASS(MarkerProvider, "Nimbus.MarkerSystem.MarkerProvider", engine::MonoBehaviour)
public:
    rt::Event<MarkerProvider*> OnVisibilityChanged;

    bool Visible() const { return _Visible; }
    void set_Visible(bool value) {
        if (value == _Visible) return;
        _Visible = value;
        OnVisibilityChanged.Invoke(this);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void UpdateProvider() { set_Visible(GetVisibility()); }
    virtual const rt::Type& RequiredMarkerType() const = 0;
    virtual const MarkerData& GetMarkerData() = 0;
    virtual bool GetVisibility() = 0;

protected:
    MarkerProvider() = default;

    std::weak_ptr<MarkerService> _MarkerService;
    bool _Visible = false;
};

// A provider of widgets of class W showing records of class D (one record, refreshed in place).
template <class W, class D>
class TypedMarkerProvider : public MarkerProvider {
    FOX_INLINE_CLASS(TypedMarkerProvider, "Nimbus.MarkerSystem.MarkerProvider`2", MarkerProvider)
public:
    D Data;

    const rt::Type& RequiredMarkerType() const override { return rt::TypeOf<W>(); }
    const MarkerData& GetMarkerData() override {
        RefreshData(Data);
        return Data;
    }
    virtual void RefreshData(D& data) { data.WorldPosition = transform()->position(); }

protected:
    TypedMarkerProvider() = default;
};

}  // namespace fox::core
