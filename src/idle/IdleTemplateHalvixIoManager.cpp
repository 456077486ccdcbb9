/*
 * Shows cross-promotion videos one at a time, and starts a session when the game manager reports
 * the end of offline time. CheckCrossPromotion hides the current video once its time is up, and a
 * later call fetches the next. Settings are asked of the game manager, which is looked up through
 * the initialiser.
 */
#include "idle/IdleTemplateHalvixIoManager.h"
#include <cmath>

#include "idle/IdleTemplateGameManager.h"
#include "idle/startup/IdleTemplateExperimentManager.h"
#include "idle/startup/IdleTemplateInitialiser.h"
#include "platform/device/DeviceInfo.h"

namespace Halvix::Template {

Ref<IdleTemplateGameManager> IdleTemplateHalvixIoManager::GameManager() const {
    return GetInitialiser().Cast<IdleTemplateInitialiser>()->GameManager();
}

double IdleTemplateHalvixIoManager::AdvertShownTime() const {
    return GameManager()->AdvertShownTime();
}

bool IdleTemplateHalvixIoManager::CrossPromotionEnabled() const {
    return GameManager()->SupportsCrossPromotion();
}

double IdleTemplateHalvixIoManager::DisplayDuration() const {
    return GameManager()->IdleExperimentManager()->CrossPromotionDuration()->Value();
}

void IdleTemplateHalvixIoManager::OnActivate(bool firstActivation) {
    HalvixIoManager::OnActivate(firstActivation);
    // Registered under this object, which is how OnDeactivate finds it to remove it.
    GameManager()->OfflineHasEnded.Add(this, [this] { OnSessionStart(); });
}

void IdleTemplateHalvixIoManager::OnDeactivate() {
    HalvixIoManager::OnDeactivate();
    GameManager()->OfflineHasEnded.RemoveAll(this);
}

void IdleTemplateHalvixIoManager::CheckCrossPromotion() {
    if (CurrentVideo()) {
        // Rounding the start down can end the display up to a second early: shown at 100.7 for 30
        // seconds, it is due to go at 130.
        if (EpochSeconds() - std::floor(DisplayTime()) >= DisplayDuration()) HideCrossPromotion();
    } else if (CrossPromotionEnabled() && Service<Platform::DeviceInfo>().InternetReachable()) {
        if (const Ref<Video> video = GetNextCrossPromotion()) ShowCrossPromotion(video);
    }
}

}  // namespace Halvix::Template
