/*
 * Takes pictures of prefabs with one shared camera in a scene of its own. A target is created
 * first, then given its size, prefab and view by the setup method for its kind, which also clones
 * the prefab beneath it. Rendering switches that target on, copies its view to the camera, draws
 * into its texture and switches it off again. The scene is built for the first target and unloaded
 * when the last is released.
 */
#include "ui/manager/rendering/UiRenderTextureManager.h"

#include "core/managers/Initialiser.h"
#include "core/scenes/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/CanvasRaycaster.h"

namespace Halvix {

using Engine::RectTransform;

void UiRenderTexture::Setup(int width, int height, const Ref<SceneObject>& targetPrefab, Vector3 targetOffset,
                            Quaternion targetRotation, float cameraNearClip, float cameraFarClip,
                            float cameraFov) {
    // The kind is fixed when the target is created, because it decides whether the holder hangs
    // under the canvas or the camera. A setup method for the other kind is refused before anything
    // is changed.
    if (ui) throw InvalidOperationError("Cannot call Setup() on a UI render texture");
    Prepare(width, height, targetPrefab, targetOffset, targetRotation, cameraNearClip, cameraFarClip);
    fov = cameraFov;
}

void UiRenderTexture::SetupOrthographic(int width, int height, const Ref<SceneObject>& targetPrefab,
                                        Vector3 targetOffset, Quaternion targetRotation, float cameraNearClip,
                                        float cameraFarClip, float cameraSize) {
    if (ui) throw InvalidOperationError("Cannot call SetupOrthographic() on a UI render texture");
    Prepare(width, height, targetPrefab, targetOffset, targetRotation, cameraNearClip, cameraFarClip);
    orthographic = true;
    orthographicSize = cameraSize;
}

void UiRenderTexture::SetupUi(int width, int height, const Ref<SceneObject>& uiPrefabTarget) {
    if (!ui) throw InvalidOperationError("Cannot call SetupUi() on a non-UI render texture");
    // UI content takes no placement from the caller: it gets a zero offset, a default rotation and
    // a fixed clip range and field of view.
    Prepare(width, height, uiPrefabTarget, {}, {}, 50, 150);
    fov = 45;
}

void UiRenderTexture::Prepare(int width, int height, const Ref<SceneObject>& targetPrefab,
                              Vector3 targetOffset, Quaternion targetRotation, float cameraNearClip,
                              float cameraFarClip) {
    texture = CreateAsset<Engine::RenderTexture>(width, height);
    // SetupRenderTexture reads the prefab, offset and rotation back from this object, so they are
    // stored before it is called.
    prefab = targetPrefab;
    offset = targetOffset;
    rotation = targetRotation;
    nearClip = cameraNearClip;
    farClip = cameraFarClip;
    Engine::DestroyNow(prefabInstance);  // At once, or it would be in a picture taken in this frame.
    prefabInstance = GetManager()->SetupRenderTexture(this);
}

void UiRenderTexture::Render() {
    GetManager()->Render(this);
}

Ref<Engine::RenderTexture> UiRenderTexture::RenderAndRelease() {
    Render();
    GetManager()->Release(this);
    return texture;
}

void UiRenderTexture::OnShutdown() {
    // The cloned prefab is a child of this object and goes with it.
    Destroy(GetSceneObject());
    ManagedBehaviour::OnShutdown();
}

void UiRenderTextureManager::Prepare() {
    renderLayer = Service<Engine::Layers>().IndexOf(RenderLayerName);
    // This check comes before anything is created, so a failure leaves the scene empty and the
    // next request tries again.
    if (renderLayer < 0)
        throw InvalidOperationError(
            "UiRenderTextureManager requires an assigned layer called \"RenderTexture\"");
    const Ref<SceneObject> cameraObject = SceneObject::Create("RenderTexture Camera");
    const Ref<SceneObject> canvasObject = SceneObject::Create<RectTransform>("RenderTexture Canvas");
    scene = GetInitialiser()->GetManager<SceneManager>()->CreateScene("uirendertexturescene", true,
                                                                      {cameraObject, canvasObject});

    cameraObject->SetLayer(renderLayer);
    renderCamera = cameraObject->AddComponent<Engine::Camera>();
    // The camera is disabled so that it draws only when Render asks it to, and not in every frame.
    renderCamera->SetEnabled(false);
    renderCamera->background = Colour::Clear();
    // The camera sees this one layer alone, so whatever belongs in a picture has to be put on it.
    renderCamera->cullingMask = Engine::LayerMask::Only(renderLayer);

    canvasObject->SetLayer(renderLayer);
    renderCanvas = canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->AddComponent<Engine::CanvasRaycaster>();
    // In camera mode the canvas is drawn by renderCamera and so ends up in the target's texture.
    renderCanvas->SetMode(Engine::CanvasMode::Camera);
    renderCanvas->SetWorldCamera(renderCamera);
}

Ref<UiRenderTexture> UiRenderTextureManager::CreateRenderTexture(bool ui, bool persistDeactivate) {
    if (!scene) Prepare();
    const std::string name = "RenderTexture Target";
    const Ref<SceneObject> holder =
        ui ? SceneObject::Create<RectTransform>(name, renderCanvas->GetTransform())
           : SceneObject::Create(name, renderCamera->GetTransform());
    Ref<UiRenderTexture> target = holder->AddComponent<UiRenderTexture>();
    if (ui) {
        target->ConfigureForUi();
        RectTransform& rect = *RectTransform::From(holder->GetTransform());
        // Anchors at opposite corners and no size difference stretch the holder over the whole
        // canvas.
        rect.SetAnchors(Vector2::Zero(), Vector2::One());
        rect.SetSizeDelta(Vector2::Zero());
    }
    holder->SetLayer(renderLayer);
    // Targets share one camera and one layer, so each stays inactive outside its own rendering.
    // Otherwise they would appear in each other's pictures.
    holder->SetActive(false);
    RegisterManagedBehaviour(target);
    if (persistDeactivate) PersistManagedObject(target);
    return target;
}

Ref<SceneObject> UiRenderTextureManager::SetupRenderTexture(const Ref<UiRenderTexture>& renderTexture) {
    const Ref<Transform>& parent = renderTexture->GetTransform();
    Ref<SceneObject> instance = Clone(renderTexture->Prefab(), parent);
    // The offset is added along the world axes from the holder's position, and the rotation set
    // next replaces the prefab's own.
    instance->GetTransform()->SetPosition(parent->Position() + renderTexture->Offset());
    instance->GetTransform()->SetRotation(renderTexture->Rotation());
    // Children do not take over a parent's layer, so each part of the clone is moved, or the
    // camera would leave it out.
    instance->ForEachComponentInChildren<Transform>(
        Engine::Search::All, [&](const Transform& part) { part.GetSceneObject()->SetLayer(renderLayer); });
    return instance;
}

void UiRenderTextureManager::Render(const Ref<UiRenderTexture>& target) {
    target->GetSceneObject()->SetActive(true);
    renderCamera->nearClip = target->Near();
    renderCamera->farClip = target->Far();
    renderCamera->targetTexture = target->Texture();
    renderCamera->orthographic = target->Orthographic();
    // Only the value for the chosen projection is written. The other may still hold an earlier
    // target's setting, which this projection does not use.
    if (target->Orthographic()) {
        renderCamera->orthographicSize = target->OrthographicSize();
    } else {
        renderCamera->fieldOfView = target->Fov();
    }
    // The target was activated just now, so its canvases are brought up to date before the camera
    // draws. Without this the picture could show stale or missing UI.
    if (target->Ui()) Engine::Canvas::UpdateAll();
    renderCamera->Render();
    target->GetSceneObject()->SetActive(false);
}

void UiRenderTextureManager::Release(const Ref<UiRenderTexture>& renderTexture) {
    ReleaseManagedObject(renderTexture);
    // The shared scene lasts while other targets remain. With two targets the first release
    // returns here, and the second goes on to unload.
    if (ManagedCount() > 0) return;
    renderCamera->targetTexture = nullptr;
    // Emptying the scene reference also makes the next CreateRenderTexture build a new camera and
    // canvas.
    std::exchange(scene, nullptr)->Unload(false);
    renderCamera = nullptr;
    renderCanvas = nullptr;
}

}  // namespace Halvix
