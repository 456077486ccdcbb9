#pragma once

#include "template/server/HalvixIoManager.h"

namespace Halvix::Template {

class IdleTemplateGameManager;

/// The idle game's server client. It shows each cross-promotion for a fixed time, and counts a return from
/// time away as a new session.
class IdleTemplateHalvixIoManager : public HalvixIoManager {
public:
    /// In seconds.
    double DisplayDuration() const;
    /// The game manager calls it on every frame.
    void CheckCrossPromotion();

protected:
    double AdvertShownTime() const override;
    bool CrossPromotionEnabled() const override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;

private:
    Ref<IdleTemplateGameManager> GameManager() const;
};

}  // namespace Halvix::Template
