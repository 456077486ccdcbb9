#pragma once

#include "core/objects/EngineBehaviour.h"
#include "engine/window/Screen.h"

namespace Halvix {

enum class UiAdjustDisplayType { None, iPhoneX };

/// Corrects one thing about its object for a kind of display in one orientation.
class UiAdjustComponent : public EngineBehaviour {
public:
    virtual void AdjustUi(UiAdjustDisplayType adjustType, Engine::ScreenOrientation screenOrientation) = 0;
};

/// An adjuster of one value. It restores the authored value and then applies the first matching correction,
/// so corrections never add up.
template <class T>
class UiAdjustGeneric : public UiAdjustComponent {
public:
    struct AdjustInfo {
        static void Describe(Engine::Type<AdjustInfo>& type) {
            type.Field("adjustType", &AdjustInfo::adjustType)
                .Field("screenOrientation", &AdjustInfo::screenOrientation)
                .Field("adjustDelta", &AdjustInfo::adjustDelta);
        }

        UiAdjustDisplayType adjustType = UiAdjustDisplayType::iPhoneX;
        Engine::ScreenOrientation screenOrientation = Engine::ScreenOrientation::Portrait;
        T adjustDelta{};
    };

    static void Describe(Engine::Type<UiAdjustGeneric>& type) {
        type.template Base<UiAdjustComponent>().Field("adjustInfos", &UiAdjustGeneric::adjustInfos);
    }

    void HandleCreated() override {
        UiAdjustComponent::HandleCreated();
        CacheUiComponent();
        unadjustedValue = CurrentUiValue();
    }

    void AdjustUi(UiAdjustDisplayType adjustType, Engine::ScreenOrientation screenOrientation) final {
        SetUiValue(unadjustedValue);
        for (const AdjustInfo& info : adjustInfos) {
            if (info.adjustType == adjustType && info.screenOrientation == screenOrientation)
                return ApplyAdjustDelta(info.adjustDelta);
        }
    }

protected:
    virtual void CacheUiComponent() = 0;
    virtual T CurrentUiValue() const = 0;
    virtual void SetUiValue(const T& value) = 0;
    /// Unless it is overridden, the correction replaces the value.
    virtual void ApplyAdjustDelta(const T& delta) { SetUiValue(delta); }

private:
    std::vector<AdjustInfo> adjustInfos;
    T unadjustedValue{};
};

/// Drives the adjusters that are active in its scene when it is created: at its first frame, and whenever the
/// screen turns.
class UiAdjustSceneController : public EngineBehaviour {
public:
    static void Describe(Engine::Type<UiAdjustSceneController>& type);

    static bool DeviceIsIPhoneX();

    void HandleCreated() override;
    void HandleFirstFrame() override { Refresh(); }
    void HandleFrame() override;

private:
    void Refresh();

    UiAdjustDisplayType forceAdjustType = UiAdjustDisplayType::None;
    Engine::ScreenOrientation lastRecordedScreenOrientation = Engine::ScreenOrientation::Portrait;
    std::vector<Ref<UiAdjustComponent>> cachedUiAdjustComponents;
};

}  // namespace Halvix
