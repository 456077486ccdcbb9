#pragma once

#include "engine/maths/Curve.h"
#include "ui/binding/layout/TransformNodes.h"
#include "ui/populators/UiPopulator.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Halvix {

/// Blends its object from its own place on screen towards the node's, and tells the node where it is.
class UiBaseTransformPopulator : public UiNodePopulator<UiDataStorageNodeTransform> {
public:
    static void Describe(Engine::Type<UiBaseTransformPopulator>& type);

    void HandleDisabled() override;
    UpdateState OnLateFrame() override;

protected:
    bool Setup() override;
    void Refresh() override { RefreshTransform(); }
    void OnAnimate() override;
    /// Unlike OnAnimate, it does so even while the node has a position.
    void RetakeDefaultPosition();
    void Shutdown() override;
    void RegisterForUpdate() override;
    void UnregisterForUpdate() override;

    virtual Vector3 DefaultScreenPosition() const { return CurrentScreenPosition(); }
    virtual Vector3 CurrentScreenPosition() const = 0;
    virtual void SetCurrentScreenPosition(Vector3 value) = 0;
    virtual Rect CurrentScreenRectangle() const = 0;
    virtual void RefreshTransform() = 0;

    /// Publishes the placement, having first applied the node's if changes are allowed.
    void RefreshTransform(bool allowChanges);
    bool UsesPosition() const { return !id.empty(); }

    bool ignoreMovement = false;

private:
    float CurrentRotation() const;
    void SetCurrentRotation(float degrees);
    void ScaleForDistance(const Engine::Camera& camera);
    void Publish(bool shown);

    bool ignoreRotation = false;
    std::string id;
    Engine::Curve scaleCurve;
    bool lateRefresh = true;  ///< Places the object again after whatever it follows has moved.
    Vector3Value screenPosition;
    FloatValue rotation;
};

/// The transform view of a rectangle on a canvas.
class UiTransformPopulator : public UiBaseTransformPopulator {
public:
    static void Describe(Engine::Type<UiTransformPopulator>& type);

protected:
    bool Setup() override;
    void OnAnimate() override;
    Vector3 DefaultScreenPosition() const override;
    Vector3 CurrentScreenPosition() const override;
    void SetCurrentScreenPosition(Vector3 value) override;
    Rect CurrentScreenRectangle() const override;
    void RefreshTransform() override;

private:
    /// The authored place is at other pixels on a screen of another size.
    void FollowScreenSize();

    bool moveRectangle =
        false;  ///< Covers the node's rectangle, instead of taking its position and rotation.
    Ref<Engine::Canvas> canvas;
    bool forceUpdateCanvases = false;
    Ref<Engine::RectTransform> rectTransform;
    RectangleValue screenRectangle;
    std::pair<Vector2, Vector2> authoredAnchors;
    Vector2 authoredPosition;
    Vector2 screenSize;
};

/// The transform view of an object in the world, as a camera sees it.
class Ui3dTransformPopulator : public UiBaseTransformPopulator {
public:
    static void Describe(Engine::Type<Ui3dTransformPopulator>& type);

protected:
    bool Setup() override { return ui3dCamera && UiBaseTransformPopulator::Setup(); }
    Vector3 CurrentScreenPosition() const override;
    void SetCurrentScreenPosition(Vector3 value) override;
    Rect CurrentScreenRectangle() const override { return {}; }
    void RefreshTransform() override { UiBaseTransformPopulator::RefreshTransform(true); }

private:
    Ref<Engine::Camera> ui3dCamera;
};

}  // namespace Halvix
