#include "ui/populators/animation/AnimatePopulators.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace Halvix {

void UiAnimatePopulator::Describe(Engine::Type<UiAnimatePopulator>& type) {
    type.Base<UiNodePopulator>()
        .Field("allowDisableSceneObjectOnState", &UiAnimatePopulator::allowDisableSceneObjectOnState)
        .Field("disableSceneObjectState", &UiAnimatePopulator::disableSceneObjectState);
}

bool UiAnimatePopulator::Setup() {
    if (!node) return false;
    Initialise();
    Animate();
    return true;
}

void UiAnimatePopulator::Initialise() {
    allowDisableSceneObjectState = Wrap(node->allowDisableSceneObjectState, allowDisableSceneObjectOnState);
    node->stateHasChangedEvent.Add(this, &UiAnimatePopulator::StateHasChangedListener);
}

void UiAnimatePopulator::Shutdown() {
    if (node.Readable())
        node->stateHasChangedEvent.Remove(this, &UiAnimatePopulator::StateHasChangedListener);
}

void UiAnimatePopulator::HandleEnabled() {
    UiPopulator::HandleEnabled();
    if (WasSetup()) Animate();
}

UpdateState UiAnimatePopulator::OnUpdate() {
    UiPopulator::OnUpdate();
    Animate();
    return UpdateState::Updating;
}

void UiAnimatePopulator::Refresh() {
    const bool allow = allowDisableSceneObjectState.Value();
    if (std::exchange(allowDisableSceneObjectOnState, allow) != allow) UpdateSceneObjectActiveStateFromData();
}

void UiAnimatePopulator::Animate() {
    if (!node) return;
    if (const float length = TotalAnimationTime(); length > 0) node->SetAnimationTimeValues(length);
    RefreshAnimate();
}

void UiAnimatePopulator::StateHasChangedListener(bool inconsequential) {
    if (!inconsequential) UpdateSceneObjectActiveStateFromData();
}

void UiAnimatePopulator::UpdateSceneObjectActiveStateFromData() {
    if (allowDisableSceneObjectOnState && node)
        GetSceneObject()->SetActive(node->AnimateState() != disableSceneObjectState);
}

void UiAnimatePopulatorSingleClip::Describe(Engine::Type<UiAnimatePopulatorSingleClip>& type) {
    type.Base<UiAnimatePopulator>().Field("cachedAnimation", &UiAnimatePopulatorSingleClip::cachedAnimation);
}

std::string UiAnimatePopulatorSingleClip::ClipName() const {
    return cachedAnimation && cachedAnimation->Clip() ? cachedAnimation->Clip()->Name() : std::string();
}

void UiAnimatePopulatorSingleClip::AddClip(const Ref<Engine::AnimationClip>& clip, std::string_view name) {
    if (FindWidget(cachedAnimation)) cachedAnimation->AddClip(clip, name);
}

void UiAnimatePopulatorSingleClip::SetClip(const Ref<Engine::AnimationClip>& clip) {
    if (!FindWidget(cachedAnimation)) return;
    cachedAnimation->SetClip(clip);
    Animate();
}

bool UiAnimatePopulatorSingleClip::Setup() {
    return FindWidget(cachedAnimation) && UiAnimatePopulator::Setup();
}

void UiAnimatePopulatorSingleClip::HandleEnabled() {
    skipAnimationUpdate = false;
    UiAnimatePopulator::HandleEnabled();
    if (WasSetup()) UpdateSceneObjectActiveStateFromData();
}

float UiAnimatePopulatorSingleClip::TotalAnimationTime() const {
    return cachedAnimation->Clip() ? cachedAnimation->Clip()->Length() : 0;
}

void UiAnimatePopulatorSingleClip::RefreshAnimate() {
    if (cachedAnimation->IsPlaying()) cachedAnimation->Stop();
    Engine::ClipPlayback* playback = skipAnimationUpdate ? nullptr : cachedAnimation->Playback();
    if (!playback) return;

    playback->enabled = true;
    playback->weight = 1;
    playback->SetNormalisedTime(NormalizedPlaybackTime());
    cachedAnimation->Sample();
    playback->enabled = false;  // Or it would be blended with the next clip.

    using State = UiDataStorageNodeAnimate::State;
    skipAnimationUpdate = node->AnimateState() == State::Start || node->AnimateState() == State::End;
}

void UiAnimatePopulatorSingleClip::StateHasChangedListener(bool inconsequential) {
    UiAnimatePopulator::StateHasChangedListener(inconsequential);
    skipAnimationUpdate = false;
}

void UiAnimatePopulatorCurve::Describe(Engine::Type<UiAnimatePopulatorCurve>& type) {
    type.Base<UiAnimatePopulator>().Field("curve", &UiAnimatePopulatorCurve::curve);
}

void UiAnimatePopulatorAlpha::Describe(Engine::Type<UiAnimatePopulatorAlpha>& type) {
    type.Base<UiAnimatePopulatorCurve>()
        .Field("canvasRenderer", &UiAnimatePopulatorAlpha::canvasRenderer)
        .Field("canvasGroup", &UiAnimatePopulatorAlpha::canvasGroup);
}

void UiAnimatePopulatorAlpha::Initialise() {
    UiAnimatePopulator::Initialise();
    if (canvasRenderer.Empty() && !FindWidget(canvasGroup)) FindWidget(canvasRenderer);
}

void UiAnimatePopulatorAlpha::RefreshAnimate() {
    const float alpha = CurrentCurveValue();
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
    if (canvasRenderer) {
        Colour tint = canvasRenderer->Tint();
        tint.a = alpha;
        canvasRenderer->SetTint(tint);
    }
}

void UiAnimatePopulatorScale::Initialise() {
    UiAnimatePopulator::Initialise();
    initialScale = GetTransform()->LocalScale();
}

void UiAnimatePopulatorScale::RefreshAnimate() {
    GetTransform()->SetLocalScale(initialScale * Maths::Clamp01(CurrentCurveValue()));
}

void UiAnimatePopulatorShaderFloatProperty::Describe(
    Engine::Type<UiAnimatePopulatorShaderFloatProperty>& type) {
    type.Base<UiAnimatePopulatorCurve>()
        .Field("maskableGraphic", &UiAnimatePopulatorShaderFloatProperty::maskableGraphic)
        .Field("shaderPropertyName", &UiAnimatePopulatorShaderFloatProperty::shaderPropertyName);
}

void UiAnimatePopulatorShaderFloatProperty::HandleCreated() {
    if (!FindWidget(maskableGraphic)) return;
    material = Clone(maskableGraphic->GetMaterial());
    maskableGraphic->SetMaterial(material);
}

void UiAnimatePopulatorShaderFloatProperty::HandleDestroyed() {
    Destroy(material);
    UiAnimatePopulatorCurve::HandleDestroyed();
}

void UiAnimatePopulatorShaderFloatProperty::RefreshAnimate() {
    material->SetFloat(shaderPropertyName, CurrentCurveValue());
}

void Ui3dAnimatePopulatorShaderFloatProperty::Describe(
    Engine::Type<Ui3dAnimatePopulatorShaderFloatProperty>& type) {
    type.Base<UiAnimatePopulatorCurve>()
        .Field("meshRenderer", &Ui3dAnimatePopulatorShaderFloatProperty::meshRenderer)
        .Field("shaderPropertyName", &Ui3dAnimatePopulatorShaderFloatProperty::shaderPropertyName);
}

bool Ui3dAnimatePopulatorShaderFloatProperty::Setup() {
    return FindWidget(meshRenderer) && UiAnimatePopulatorCurve::Setup();
}

void Ui3dAnimatePopulatorShaderFloatProperty::RefreshAnimate() {
    if (meshRenderer) meshRenderer->OwnMaterial()->SetFloat(shaderPropertyName, CurrentCurveValue());
}

}  // namespace Halvix
