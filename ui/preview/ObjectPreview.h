#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "runtime/Event.h"

namespace fox::ui {

// A touch viewer for a row of models seen by a preview camera: a horizontal drag spins every model
// about the vertical axis with inertia, the navigation slides one model out and another in, and the
// zoom flies the current model to a close-view spot and back. A tap is only reported. Everything
// runs on unscaled time, so the viewer works while the game is paused.
class ObjectPreview : public engine::MonoBehaviour,
                      public engine::IDragHandler,
                      public engine::IBeginDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerClickHandler {
    FOX_CLASS(ObjectPreview, "ObjectPreview", engine::MonoBehaviour)
public:
    enum class State : std::int32_t { Idle = 0, Rotating = 1, Zooming = 2 };

    rt::Event<> OnStartRotation;
    rt::Event<> OnEndRotation;
    // A tap: a click without movement or drag.
    rt::Event<> OnObjectZoomed;

    // Scene set-up (degrees and seconds).
    engine::Ref<engine::Camera> _camera;
    float _sensivityX = 0.2f;
    float _freeDecceleration = 90.0f;
    float _holdDecceleration = 500.0f;
    float _decelerationSpeedMultipler = 0.06f;
    float _maxAcceleration = 360000.0f;
    float _maxSpeed = 1080.0f;
    float _moveTime = 0.8f;
    float _cellSizeX = 2.0f;
    bool _FitCameraToWidth = false;
    engine::Ref<engine::Transform> _modelsRoot;
    // Optional: without it there is no zoom.
    engine::Ref<engine::Transform> _closeViewModelRoot;
    std::vector<engine::Ref<engine::Transform>> models;
    bool _freezePosition = false;

    engine::Camera* Camera() const { return _camera.get(); }
    void set_Camera(engine::Camera* camera) { _camera = camera; }
    bool IsZoomed() const { return isZoomed_; }

    // A model already in the row moves to its end.
    void AddModel(engine::Transform* model);
    // An index outside the row, or a row without models, changes nothing.
    void ShowNext();
    void ShowPrev();
    void ShowIndex(int index);
    // Only while idle, with a current model and a close-view root.
    void ToggleZoom();
    void UpdateRotation();

    State state() const { return _state; }
    float speedX() const { return _speedX; }
    float angleY() const { return _angleY; }
    int currIndex() const { return _currIndex; }
    engine::Transform* currModel() const { return _currModel.get(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void ChooseCurrentModel();
    void Navigate(int index);
    void SlideToCurrent();
    void MoveCurrentModelTo(engine::Transform* root, engine::Vector3 destination);
    engine::Vector3 RowPlace(engine::Transform* model) const;
    int IndexOf(const engine::Transform* model) const;
    engine::Transform* ModelAt(int index) const;

    bool _inited = false;
    engine::Ref<engine::Transform> _currModel;
    int _currIndex = 0;
    int _prevIndex = 0;
    std::shared_ptr<engine::Tween> _tweener;
    float _speedX = 0.0f;
    float _accelerateX = 0.0f;
    float _angleY = 0.0f;
    float _sensX = 0.0f;
    State _state = State::Idle;
    bool isZoomed_ = false;
};

}  // namespace fox::ui
