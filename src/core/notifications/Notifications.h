#pragma once

#include "core/Vocabulary.h"
#include "core/audio/AudioClipProperties.h"
#include "core/notifications/INotification.h"

namespace Halvix {

/// Asks the audio manager, if there is one, to play a clip.
struct NotificationPlayAudioClip : BaseNotification {
    explicit NotificationPlayAudioClip(AudioClipProperties properties, Ref<SceneObject> parent = {},
                                       float delay = 0)
        : properties(std::move(properties)), parent(std::move(parent)), delay(delay) {}

    AudioClipProperties properties;
    Ref<SceneObject> parent;
    float delay;  ///< Seconds.
};

struct NotificationDownloadOfAssetBundlesFailed : BaseNotification {};

struct NotificationLocalNotificationOpened : BaseNotification {
    explicit NotificationLocalNotificationOpened(std::string title) : title(std::move(title)) {}

    std::string title;
};

struct NotificationLocalNotificationScheduled : BaseNotification {
    explicit NotificationLocalNotificationScheduled(std::string title) : title(std::move(title)) {}

    std::string title;
};

}  // namespace Halvix
