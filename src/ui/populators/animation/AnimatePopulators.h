#pragma once

#include "engine/maths/Curve.h"
#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"
#include "ui/manager/adjust/IUiAnimatePopulator.h"
#include "ui/populators/UiPopulator.h"

namespace Engine {
class AnimationClip;
class CanvasGroup;
class ClipPlayer;
class Graphic;
class MeshRenderer;
}  // namespace Engine

namespace Halvix {

/// Tells an animate node how long its animation is, and poses the animation at the node's time. It can keep
/// its own object inactive while the node is in one of its states.
class UiAnimatePopulator : public UiNodePopulator<UiDataStorageNodeAnimate>, public IUiAnimatePopulator {
public:
    static void Describe(Engine::Type<UiAnimatePopulator>& type);

    Ref<UiDataStorageNodeAnimate> AnimateNode() const override { return node; }
    float NormalizedPlaybackTime() const { return node ? node->NormalizedPlaybackTime() : 0; }

    void HandleEnabled() override;
    UpdateState OnUpdate() override;

protected:
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;

    virtual void RefreshAnimate() = 0;
    /// In seconds; 0 while there is nothing to play.
    virtual float TotalAnimationTime() const = 0;
    virtual void Initialise();
    virtual void StateHasChangedListener(bool inconsequential);

    /// Reports the length, and applies the pose.
    void Animate();
    void UpdateSceneObjectActiveStateFromData();

private:
    bool allowDisableSceneObjectOnState = false;
    UiDataStorageNodeAnimate::State disableSceneObjectState = UiDataStorageNodeAnimate::State::Start;
    BooleanValue allowDisableSceneObjectState;
};

/// Poses a clip player's current clip. At either end it is sampled once, and then left alone.
class UiAnimatePopulatorSingleClip : public UiAnimatePopulator {
public:
    static void Describe(Engine::Type<UiAnimatePopulatorSingleClip>& type);

    std::string ClipName() const;
    void AddClip(const Ref<Engine::AnimationClip>& clip, std::string_view name);
    void SetClip(const Ref<Engine::AnimationClip>& clip);

    void HandleEnabled() override;

protected:
    bool Setup() override;
    void RefreshAnimate() override;
    float TotalAnimationTime() const override;
    void StateHasChangedListener(bool inconsequential) override;

private:
    Ref<Engine::ClipPlayer> cachedAnimation;
    bool skipAnimationUpdate = false;
};

/// An animation of one number, as long as its curve.
class UiAnimatePopulatorCurve : public UiAnimatePopulator {
public:
    static void Describe(Engine::Type<UiAnimatePopulatorCurve>& type);

protected:
    bool Setup() override { return !curve.keys.empty() && UiAnimatePopulator::Setup(); }
    float TotalAnimationTime() const override { return curve.EndTime(); }
    float CurrentCurveValue() const {
        return curve.Evaluate(NormalizedPlaybackTime() * TotalAnimationTime());
    }

private:
    Engine::Curve curve;
};

/// Fades a graphic, a canvas group or both. Given neither, it takes its object's group, or else its graphic.
class UiAnimatePopulatorAlpha : public UiAnimatePopulatorCurve {
public:
    static void Describe(Engine::Type<UiAnimatePopulatorAlpha>& type);

protected:
    void Initialise() override;
    void RefreshAnimate() override;

private:
    Ref<Engine::Graphic> canvasRenderer;
    Ref<Engine::CanvasGroup> canvasGroup;
};

/// Scales its object between nothing and its authored size.
class UiAnimatePopulatorScale : public UiAnimatePopulatorCurve {
protected:
    void Initialise() override;
    void RefreshAnimate() override;

private:
    Vector3 initialScale;
};

/// Drives a number of a graphic's material, of which it makes a private copy.
class UiAnimatePopulatorShaderFloatProperty : public UiAnimatePopulatorCurve {
public:
    static void Describe(Engine::Type<UiAnimatePopulatorShaderFloatProperty>& type);

    void HandleCreated() override;
    void HandleDestroyed() override;

protected:
    bool Setup() override { return material && UiAnimatePopulatorCurve::Setup(); }
    void RefreshAnimate() override;

private:
    Ref<Engine::Graphic> maskableGraphic;
    std::string shaderPropertyName;
    Ref<Engine::Material> material;
};

/// Drives a number of a mesh renderer's own material.
class Ui3dAnimatePopulatorShaderFloatProperty : public UiAnimatePopulatorCurve {
public:
    static void Describe(Engine::Type<Ui3dAnimatePopulatorShaderFloatProperty>& type);

protected:
    bool Setup() override;
    void RefreshAnimate() override;

private:
    Ref<Engine::MeshRenderer> meshRenderer;
    std::string shaderPropertyName;
};

}  // namespace Halvix
