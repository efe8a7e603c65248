/*
 * Holds the latest input as plain values in three independent assets, written through setters and
 * read through getters. Held states, such as running, sit beside edges, such as the run click, and
 * neither is worked out from the other. Nothing here expires by itself: a value stays until the
 * writer sets it again or calls ResetInput, so an edge has to be cleared by the writer once its
 * frame is over.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::rendering::camerarig {

// The channels between the rig's input reader and what reads the frame's input: one asset instance
// is handed to both sides.

// The look and zoom input: the mouse's motion and the secondary button.
class CameraInputData final : public engine::ScriptableObject {
    FOX_CLASS(CameraInputData, "CameraInputData", engine::ScriptableObject)
public:
    // Returned by value, so a reader can't change the asset through it; the axes are written one
    // at a time.
    engine::Vector2 InputVector() const { return m_inputVector; }
    void set_InputVectorX(float x) { m_inputVector.x = x; }
    void set_InputVectorY(float y) { m_inputVector.y = y; }
    bool IsZooming() const { return m_isZooming; }
    void set_IsZooming(bool value) { m_isZooming = value; }
    bool ZoomClicked() const { return m_zoomClicked; }
    void set_ZoomClicked(bool value) { m_zoomClicked = value; }
    bool ZoomReleased() const { return m_zoomReleased; }
    void set_ZoomReleased(bool value) { m_zoomReleased = value; }
    // Clears the held state and both edges together, so a zoom under way ends without ZoomReleased
    // being raised.
    void ResetInput() {
        m_inputVector = {0, 0};
        m_isZooming = m_zoomClicked = m_zoomReleased = false;
    }

private:
    engine::Vector2 m_inputVector{0, 0};
    bool m_isZooming = false;
    bool m_zoomClicked = false;
    bool m_zoomReleased = false;
};

// The walking input: the movement keys' axes, run, jump and crouch.
class MovementInputData final : public engine::ScriptableObject {
    FOX_CLASS(MovementInputData, "MovementInputData", engine::ScriptableObject)
public:
    engine::Vector2 InputVector() const { return m_inputVector; }
    // Compared with exactly zero, so (0, 0.01) counts as input and only (0, 0) as rest, where
    // RigWalker starts its bob over.
    bool HasInput() const { return m_inputVector.x != 0 || m_inputVector.y != 0; }
    void set_InputVectorX(float x) { m_inputVector.x = x; }
    void set_InputVectorY(float y) { m_inputVector.y = y; }
    // Scales RigWalker's speed, and goes before crouching when its bob picks the factors.
    bool IsRunning() const { return m_isRunning; }
    void set_IsRunning(bool value) { m_isRunning = value; }
    bool IsCrouching() const { return m_isCrouching; }
    void set_IsCrouching(bool value) { m_isCrouching = value; }
    bool CrouchClicked() const { return m_crouchClicked; }
    void set_CrouchClicked(bool value) { m_crouchClicked = value; }
    bool JumpClicked() const { return m_jumpClicked; }
    void set_JumpClicked(bool value) { m_jumpClicked = value; }
    // An edge, not a state: RigWalker calls ChangeRunFOV in every frame that finds it set.
    bool RunClicked() const { return m_runClicked; }
    void set_RunClicked(bool value) { m_runClicked = value; }
    bool RunReleased() const { return m_runReleased; }
    void set_RunReleased(bool value) { m_runReleased = value; }
    // Back to the initial values, edges included.
    void ResetInput() {
        m_inputVector = {0, 0};
        m_isRunning = m_isCrouching = m_crouchClicked = m_jumpClicked = m_runClicked = m_runReleased = false;
    }

private:
    engine::Vector2 m_inputVector{0, 0};
    bool m_isRunning = false;
    bool m_isCrouching = false;
    bool m_crouchClicked = false;
    bool m_jumpClicked = false;
    bool m_runClicked = false;
    bool m_runReleased = false;
};

// The interaction key's press and release of this frame.
class InteractionInputData final : public engine::ScriptableObject {
    FOX_CLASS(InteractionInputData, "InteractionInputData", engine::ScriptableObject)
public:
    // Read by InteractionController in Update and by InteractionPresenter in LateUpdate, so it has
    // to stay set until both have run.
    bool InteractedClicked() const { return m_interactedClicked; }
    void set_InteractedClicked(bool value) { m_interactedClicked = value; }
    // Drops a hold in InteractionController and lets go of the carried object in
    // InteractionPresenter.
    bool InteractedReleased() const { return m_interactedRelease; }
    void set_InteractedReleased(bool value) { m_interactedRelease = value; }
    void ResetInput() { m_interactedClicked = m_interactedRelease = false; }

private:
    // Only the edges are stored; a reader that needs to know whether the key is still down keeps
    // that itself, as InteractionController does.
    bool m_interactedClicked = false;
    bool m_interactedRelease = false;
};

}  // namespace fox::rendering::camerarig
