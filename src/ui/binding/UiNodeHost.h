#pragma once

#include "core/managers/Manager.h"

namespace Halvix {

class AssetManager;
class CacheManager;
class ILocalisationConverter;

enum class ButtonSound { None, Click, Tap, Open, Close };

/// What a touch went down or came up on.
struct TouchedObjectInfo {
    bool HasObject() const { return static_cast<bool>(touchedObject); }
    bool IsPressable() const { return static_cast<bool>(relatedPressableObject); }

    Ref<SceneObject> touchedObject;
    Ref<SceneObject> relatedPressableObject;
};

/// The UI manager as the nodes see it. They also use its bus and its initialiser, and run routines on it.
class UiNodeHost : public Manager {
public:
    Event<> LanguageHasChanged;

    /// The UI clock: it runs while game time is stopped, and a hitch moves it by 1/15 s at most.
    float DeltaTime() const;

    virtual Ref<ILocalisationConverter> LocalisationConverter() const = 0;
    virtual Ref<AssetManager> GetAssetManager() const = 0;
    virtual Ref<CacheManager> GetCacheManager() const = 0;

    /// True only for the first call in a frame.
    virtual bool AcquireSingleTouch() = 0;
    virtual void TriggerSound(ButtonSound sound, const std::string& identifier) = 0;
    /// The input module's event for a touch that came up where it went down. Null while there is no module.
    virtual Event<const TouchedObjectInfo&>* ValidTapEvent() = 0;

private:
    float timeScale = 1;
};

}  // namespace Halvix
