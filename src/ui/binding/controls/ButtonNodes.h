#pragma once

#include "ui/binding/UiNodeHost.h"
#include "ui/binding/values/ValueNodes.h"

namespace Engine {
struct PointerEvent;
}

// The nodes of things that are pressed. Their pointer data is null for a press that no touch made.
namespace Halvix {

class UiDataStorageNodeAudioClip;
class UiDataStorageNodeRawText;

/// Whether a control can be pressed, and how it looks either way.
class UiDataStorageNodeInteractable : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeInteractable>& type);

    BooleanValue pressEnabled;
    ColourValue colour;
    MaterialValue material;
    MaterialValue textMaterial;
    ColourValue disabledColour;
    MaterialValue disabledMaterial;
    MaterialValue disabledTextMaterial;
};

/// A button. A press that has no handler goes on the bus as a UiButtonNotification.
class UiDataStorageNodeButton : public UiDataStorageNodeInteractable {
public:
    enum class Animation { None, LightClick };
    /// Whether the device's back key presses it too, or instead of touches.
    enum class BackButtonMode { None, Back, BackOnly };
    enum class HapticMode {
        None,
        Selection,
        LightImpact,
        MediumImpact,
        HeavyImpact,
        SuccessNotification,
        WarningNotification,
        ErrorNotification
    };
    using AnimationValue = EnumerationValue<Animation>;

    static void Describe(Engine::Type<UiDataStorageNodeButton>& type);

    AnimationValue animation;
    bool singleTouch = true;  ///< Of such buttons, only the first pressed in a frame counts.
    Ref<UiDataStorageNodeAudioClip> yesAudio;
    Ref<UiDataStorageNodeAudioClip> noAudio;
    HapticMode hapticMode = HapticMode::None;
    ButtonSound pressedSound = ButtonSound::Click;
    BackButtonMode backButtonMode = BackButtonMode::None;
    FloatValue holdDuration;  ///< Seconds until a press becomes a hold; 0 for never.

    Event<> pressedAction;
    Event<const Ref<UiDataStorageNodeButton>&> pressedActionShared;
    Event<> pressedDownAction;
    Event<> pressedUpAction;
    Event<> heldAction;
    Event<const Engine::PointerEvent*> pressedActionWithData;
    /// These two are raised only for touches.
    Event<const Engine::PointerEvent*> pressedUpActionWithData;
    Event<const Engine::PointerEvent*> pressedDownActionWithData;

    bool UseClickAnimation() const;
    bool AcquireSingleTouch() { return GetManager()->AcquireSingleTouch(); }

    virtual void OnPressedDown(const Engine::PointerEvent* data = nullptr);
    virtual void OnPressedUp(const Engine::PointerEvent* data = nullptr);
    virtual void OnHeld() { heldAction(); }
    /// An exception from a handler ends the press, and is not reported.
    virtual void OnPressed(const Engine::PointerEvent* data = nullptr);

    void ClearPressedActionList();
    void ClearHeldActionList() { heldAction.Clear(); }
    void ClearPressedDownActionList() { pressedDownAction.Clear(); }
    void ClearPressedUpActionList() { pressedUpAction.Clear(); }
    /// All but pressedUpActionWithData and pressedDownActionWithData.
    void ClearAllActions();

private:
    void PlayFeedback();
    void ReportPress(const Engine::PointerEvent* data);
};

class UiDataStorageNodeButtonAnimationValue
    : public UiDataStorageNodeEnumerationValue<UiDataStorageNodeButton::Animation> {};

class UiDataStorageNodeDraggableButton : public UiDataStorageNodeButton {
public:
    Event<const Engine::PointerEvent*> dragAction;

    virtual void OnDrag(const Engine::PointerEvent* data) { dragAction(data); }
};

/// Reports the touches that land outside its view.
class UiDataStorageNodeAntiButton : public UiDataStorageNode {
public:
    Event<> pressedDownAction;
    Event<> pressedUpAction;

    virtual void OnPressedDown() { pressedDownAction(); }
    virtual void OnPressedUp() { pressedUpAction(); }

    void ClearPressedDownActionList() { pressedDownAction.Clear(); }
    void ClearPressedUpActionList() { pressedUpAction.Clear(); }
    void ClearAllActions();
};

/// A link. Its display text can hold "{url}" and "{title}".
class UiDataStorageNodeUrlButton : public UiDataStorageNodeInteractable {
public:
    static void Describe(Engine::Type<UiDataStorageNodeUrlButton>& type);

    Event<> pressedAction;
    Event<const Ref<UiDataStorageNodeUrlButton>&> pressedActionShared;
    Event<const std::string&> pressedActionWithData;  ///< With the URL.

    const std::string& Url() const { return url; }
    /// Both fall back on the URL.
    const std::string& Title() const;
    const std::string& FormattedText() const;

    virtual void OnPressed(const Engine::PointerEvent* data = nullptr);
    void RemapReferences(const ReferenceMap& referenceMap) override;

private:
    Ref<UiDataStorageNodeLocalisationValue> displayText;
    Ref<UiDataStorageNodeLocalisationValue> titleText;
    bool openUrl = false;
    std::string url;
    mutable std::string formattedText;
};

/// A button whose view opens the keyboard. It shows what was entered, or a hint while that is empty.
class UiDataStorageNodeTextEntryButton : public UiDataStorageNodeInteractable {
public:
    static void Describe(Engine::Type<UiDataStorageNodeTextEntryButton>& type);

    Event<> changedAction;
    Event<const Ref<UiDataStorageNodeTextEntryButton>&> changedActionShared;
    Event<const std::string&> changedActionWithValue;

    Ref<UiDataStorageNodeLocalisationValue> unsetText;
    Ref<UiDataStorageNodeRawText> displayText;

    virtual void OnPressed(const Engine::PointerEvent* /*data*/ = nullptr) {}
    virtual void OnChanged(std::string text);

    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void RemapReferences(const ReferenceMap& referenceMap) override;
};

/// An on/off control that each press flips.
class UiDataStorageNodeSwitch : public UiDataStorageNodeInteractable {
public:
    static void Describe(Engine::Type<UiDataStorageNodeSwitch>& type);

    BooleanValue state;

    Event<> toggledAction;
    Event<const Ref<UiDataStorageNodeSwitch>&> toggledActionShared;
    Event<const Engine::PointerEvent*> toggledActionWithData;

    bool DefaultState() const { return defaultState; }
    virtual void OnPressed(const Engine::PointerEvent* data = nullptr);

    void ClearPressedActionList();
    void ClearAllActions() { ClearPressedActionList(); }

    void OnInitialise(const Ref<UiDataStorageNode>& original) override;

private:
    bool defaultState = false;
};

}  // namespace Halvix
