/*
 * Turns drags into a spin speed, integrates it into one angle shared by the models in the row, and
 * moves models between places with tweens. OnDrag only sets the speed; Update advances the angle
 * and wears the speed down, and UpdateRotation writes the angle to the transforms. Navigation goes
 * through Navigate, which stores the old index before SlideToCurrent reads both. A drag's Rotating
 * state and a zoom start only from Idle, and the zoom tweens' callbacks restore Idle.
 */
#include "ui/preview/ObjectPreview.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"

namespace fox::ui {

namespace {
// Zero counts as positive, so the result is never 0.
float PreviewSign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}
}  // namespace

void ObjectPreview::Start() {
    _sensX = _sensivityX;
    if (_FitCameraToWidth && _camera) {
        const float ratio =
            static_cast<float>(_camera->pixelWidth()) / static_cast<float>(_camera->pixelHeight());
        // Widens the view on screens narrower than 16:9 and tightens it on wider ones: at 4:3 the
        // factor is 1.778 / 1.333 = 1.33, so 60 degrees becomes 80.
        if (ratio > 0.0f) _camera->set_fieldOfView(_camera->fieldOfView() * ((16.0f / 9.0f) / ratio));
    }
    if (_currIndex >= 0 && _currIndex < static_cast<int>(models.size())) _currModel = ModelAt(_currIndex);
}

void ObjectPreview::AddModel(engine::Transform* model) {
    if (!model) return;
    // Dropping an earlier entry first keeps the model in the list once, so IndexOf has one answer.
    std::erase_if(models, [model](const engine::Ref<engine::Transform>& m) { return m.raw() == model; });
    models.emplace_back(model);
    ChooseCurrentModel();
    // The new model is the last entry: as the third, with a cell of 2, it stands at x = 4.
    if (!_freezePosition)
        model->set_localPosition(engine::Vector3(_cellSizeX * static_cast<float>(models.size() - 1), 0, 0));
}

void ObjectPreview::ChooseCurrentModel() {
    // Latches on the first success, so models added later don't change the selection.
    if (models.empty() || _inited || _currIndex < 0 || _currIndex >= static_cast<int>(models.size())) return;
    _inited = true;
    _currModel = ModelAt(_currIndex);
}

void ObjectPreview::UpdateRotation() {
    if (!_currModel) return;
    const engine::Quaternion spin = engine::Quaternion::AngleAxis(_angleY, engine::Vector3::up);
    for (const auto& ref : models) {
        engine::Transform* model = ref.get();
        if (!model) continue;
        // Clearing the rotation first makes _angleY absolute; otherwise each call would add the
        // whole angle to the last one.
        model->set_localRotation(engine::Quaternion::identity);
        // About the world's up axis through the model's own position: the position stays.
        model->set_rotation(spin * model->rotation());
    }
}

void ObjectPreview::OnDrag(engine::PointerEventData& eventData) {
    const float dx = eventData.delta.x;
    const float dt = engine::Time::unscaledDeltaTime();
    // A frame of no time measures no speed.
    if (dx != 0.0f && dt > 0.0f) {
        // The spin runs against the drag: 10 units at 0.2 within 0.02 s give -100 degrees per
        // second.
        const float speed = -(dx * _sensX) / dt;
        _speedX = PreviewSign(speed) * std::min(std::abs(speed), _maxSpeed);
    }
    UpdateRotation();
}

void ObjectPreview::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    if (_state != State::Idle) return;
    _state = State::Rotating;
    OnStartRotation.Invoke();
}

void ObjectPreview::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    _state = State::Idle;
    OnEndRotation.Invoke();
}

void ObjectPreview::OnPointerClick(engine::PointerEventData& eventData) {
    const bool moving = eventData.delta.x != 0.0f || eventData.delta.y != 0.0f;
    if (!moving && !eventData.dragging) OnObjectZoomed.Invoke();
}

void ObjectPreview::Update() {
    if (std::isnan(_speedX) || _speedX == 0.0f || !_currModel) return;
    const float dt = engine::Time::unscaledDeltaTime();
    _angleY += _speedX * dt;
    UpdateRotation();
    // The slowing grows with the square of the speed: released at 100, it is 90 + (100 * 0.06)^2 =
    // 126, which over 0.02 s leaves 97.48. With the default settings, holding brakes harder than
    // letting go.
    const float base = _state == State::Rotating ? _holdDecceleration : _freeDecceleration;
    const float extra = std::abs(_speedX) * _decelerationSpeedMultipler;
    const float a = std::min(base + extra * extra, _maxAcceleration);
    const float s = PreviewSign(_speedX);
    _accelerateX = -(s * a);
    _speedX -= s * a * dt;
    _speedX = PreviewSign(_speedX) * std::min(std::abs(_speedX), _maxSpeed);
    // The deceleration stops the spin; it never turns it round.
    if (PreviewSign(_speedX) == PreviewSign(_accelerateX)) _speedX = 0.0f;
}

void ObjectPreview::ShowNext() {
    if (models.empty()) return;
    // Clamped at the last model, where Navigate sees an unchanged index and does nothing.
    Navigate(std::min(_currIndex + 1, static_cast<int>(models.size()) - 1));
}

void ObjectPreview::ShowPrev() {
    if (models.empty()) return;
    Navigate(std::max(_currIndex - 1, 0));
}

void ObjectPreview::ShowIndex(int index) {
    if (index < 0 || index >= static_cast<int>(models.size())) return;
    Navigate(index);
}

void ObjectPreview::Navigate(int index) {
    if (index == _currIndex) return;
    _prevIndex = _currIndex;
    _currIndex = index;
    SlideToCurrent();
}

void ObjectPreview::SlideToCurrent() {
    if (_currModel && _closeViewModelRoot && _currModel->parent() == _closeViewModelRoot.get()) {
        // A zoomed model goes back before _currModel is replaced, since MoveCurrentModelTo acts on
        // _currModel.
        MoveCurrentModelTo(_modelsRoot.get(), RowPlace(_currModel.get()));
        isZoomed_ = false;
    }
    _currModel = ModelAt(_currIndex);
    _speedX = 0.0f;
    const bool forward = _prevIndex < _currIndex;
    // With a cell of 2, going forward brings the new model from x = 2 to 0 and sends the old one
    // from 0 to -2; going back mirrors both.
    const float side = forward ? _cellSizeX : -_cellSizeX;
    if (engine::Transform* current = _currModel.get()) {
        current->set_localPosition(engine::Vector3(side, 0, 0));
        engine::TransformTweens::LocalMove(*current, engine::Vector3(0, 0, 0), _moveTime)
            ->SetEase(engine::Ease::InOutCubic)
            .SetUnscaled();
    }
    if (engine::Transform* previous = ModelAt(_prevIndex)) {
        previous->set_localPosition(engine::Vector3(0, 0, 0));
        engine::TransformTweens::LocalMove(*previous, engine::Vector3(-side, 0, 0), _moveTime)
            ->SetEase(engine::Ease::InOutCubic)
            .SetUnscaled();
    }
}

void ObjectPreview::ToggleZoom() {
    if (_state != State::Idle || !_currModel || !_closeViewModelRoot) return;
    if (_currModel->parent() == _modelsRoot.get()) {
        MoveCurrentModelTo(_closeViewModelRoot.get(), engine::Vector3(0, 0, 0));
        isZoomed_ = true;
    } else {
        MoveCurrentModelTo(_modelsRoot.get(), RowPlace(_currModel.get()));
        isZoomed_ = false;
    }
    // A leftover speed would make Update turn the model against the rotation tween. The zero angle
    // below matches that tween's target, so the next spin starts from the pose it leaves.
    _speedX = 0.0f;
    _state = State::Zooming;
    _angleY = 0.0f;
}

void ObjectPreview::MoveCurrentModelTo(engine::Transform* root, engine::Vector3 destination) {
    engine::Transform* model = _currModel.get();
    if (!model) return;
    // Reparenting comes first because the tweens' targets, destination and zero rotation, are
    // local to the new root.
    model->SetParent(root, true);
    // The tweens outlive neither the model (linked) nor, in what they call back, this viewer.
    engine::Ref<ObjectPreview> self(this);
    auto idle = [self] {
        if (ObjectPreview* preview = self.get()) preview->_state = State::Idle;
    };
    engine::TransformTweens::LocalMove(*model, destination, _moveTime)
        ->SetEase(engine::Ease::InOutQuart)
        .SetUnscaled()
        .OnComplete(idle);
    _tweener = engine::TransformTweens::LocalRotate(*model, engine::Vector3(0, 0, 0), _moveTime);
    _tweener->SetEase(engine::Ease::InOutQuart).SetUnscaled().OnComplete(idle);
}

void ObjectPreview::OnDestroy() {
    // Null until a model has first been moved to or from the close view.
    if (_tweener) {
        _tweener->Kill(false);
        _tweener.reset();
    }
}

engine::Vector3 ObjectPreview::RowPlace(engine::Transform* model) const {
    return engine::Vector3(_cellSizeX * static_cast<float>(IndexOf(model)), 0, 0);
}

int ObjectPreview::IndexOf(const engine::Transform* model) const {
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (models[i].get() == model) return static_cast<int>(i);
    }
    return -1;
}

engine::Transform* ObjectPreview::ModelAt(int index) const {
    if (index < 0 || index >= static_cast<int>(models.size())) return nullptr;
    return models[static_cast<std::size_t>(index)].get();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ObjectPreview)
