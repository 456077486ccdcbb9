#pragma once

#include "core/managers/ManagedObject.h"
#include "core/managers/Manager.h"

namespace Engine {
class Camera;
class Canvas;
class RenderTexture;
}  // namespace Engine

namespace Halvix {

class UiRenderTextureManager;

/// A picture of an object template or of a piece of UI, which is drawn only when it is asked for.
class UiRenderTexture : public ManagedBehaviour<UiRenderTextureManager> {
public:
    void ConfigureForUi() { ui = true; }
    /// Each makes a new texture and a new instance. The first two are not for a UI target, and the last only
    /// is.
    void Setup(int width, int height, const Ref<SceneObject>& targetPrefab, Vector3 targetOffset,
               Quaternion targetRotation, float cameraNearClip, float cameraFarClip, float cameraFov);
    void SetupOrthographic(int width, int height, const Ref<SceneObject>& targetPrefab, Vector3 targetOffset,
                           Quaternion targetRotation, float cameraNearClip, float cameraFarClip,
                           float cameraSize);
    void SetupUi(int width, int height, const Ref<SceneObject>& uiPrefabTarget);

    void Render();
    Ref<Engine::RenderTexture> RenderAndRelease();

    bool Ui() const { return ui; }
    const Ref<SceneObject>& Prefab() const { return prefab; }
    const Ref<SceneObject>& PrefabInstance() const { return prefabInstance; }
    const Ref<Engine::RenderTexture>& Texture() const { return texture; }
    Vector3 Offset() const { return offset; }
    Quaternion Rotation() const { return rotation; }
    bool Orthographic() const { return orthographic; }
    float OrthographicSize() const { return orthographicSize; }
    float Near() const { return nearClip; }
    float Far() const { return farClip; }
    float Fov() const { return fov; }

protected:
    void OnShutdown() override;

private:
    void Prepare(int width, int height, const Ref<SceneObject>& targetPrefab, Vector3 targetOffset,
                 Quaternion targetRotation, float cameraNearClip, float cameraFarClip);

    Ref<SceneObject> prefab;
    Ref<SceneObject> prefabInstance;
    Ref<Engine::RenderTexture> texture;
    Vector3 offset;
    Quaternion rotation;
    float orthographicSize = 0;
    float nearClip = 0;
    float farClip = 0;
    float fov = 0;
    bool orthographic = false;
    bool ui = false;
};

/// Keeps a hidden scene with a camera and a canvas for as long as there are render textures.
class UiRenderTextureManager : public Manager {
public:
    static constexpr std::string_view RenderLayerName = "RenderTexture";

    /// With `persistDeactivate` it survives a change of scene.
    Ref<UiRenderTexture> CreateRenderTexture(bool ui, bool persistDeactivate = false);
    /// Makes the instance of the target's template.
    Ref<SceneObject> SetupRenderTexture(const Ref<UiRenderTexture>& renderTexture);
    void Render(const Ref<UiRenderTexture>& target);
    void Release(const Ref<UiRenderTexture>& renderTexture);

private:
    void Prepare();

    Ref<IScene> scene;
    Ref<Engine::Camera> renderCamera;
    Ref<Engine::Canvas> renderCanvas;
    int renderLayer = 0;
};

}  // namespace Halvix
