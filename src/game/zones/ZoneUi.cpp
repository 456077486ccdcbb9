/*
 * Runs the banner of the current lane and the offer of the next one, all driven by events.
 * AlleyUnlockManager redraws its offer from the game's present state whenever money, level or
 * unlocked zones change, and a click on its button only raises WorldUnlockButtonWasPressed.
 * PrefabFiller hears that, picks the panel of the lane on offer and opens it, so no money is taken
 * here. Zones count from 0, so the number of unlocked zones serves as the index of the next one.
 */
#include "game/zones/ZoneUi.h"

#include "engine/format/Format.h"
#include "engine/text/widgets/RichText.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/bowlers/CharacterSet.h"
#include "ui/binding/UiFormatting.h"

namespace Halvix::Bowling {

void AlleyUiController::Describe(Engine::Type<AlleyUiController>& type) {
    type.Base<IdleGameBehaviour>()
        .Field("accent", &AlleyUiController::accent)
        .Field("laneText", &AlleyUiController::laneText)
        .Field("cg", &AlleyUiController::cg);
}

void AlleyUiController::Init(const Ref<IdleGameManager>& manager) {
    IdleGameBehaviour::Init(manager);
    // Outside world-alley mode the banner turns transparent and subscribes to nothing, so it is
    // not written again.
    if (!manager->IsWorldAlleyMode()) return cg->SetAlpha(0);
    manager->OnCharacterSetsReady.Add(this, &AlleyUiController::AssignTeams);
    manager->ZoneHasChanged.Add(this, &AlleyUiController::DoMenuFade);
}

void AlleyUiController::SetBanner(int current) {
    const Ref<CharacterSetManager>& sets = idleGameManager->GetCharacterSetManager();
    // Without character sets the banner keeps what it shows; AssignTeams fills it in when they are
    // ready.
    if (!sets) return;
    const CharacterSet& set = sets->SetOfLane(current);
    accent->SetColour(set.laneColour);
    laneText->SetText(Engine::Format("Lane {0} - '{1}'", current + 1, set.title));
}

void AlleyUnlockManager::Describe(Engine::Type<AlleyUnlockManager>& type) {
    type.Base<IdleGameBehaviour>()
        .Field("unlockButton", &AlleyUnlockManager::unlockButton)
        .Field("buttonParent", &AlleyUnlockManager::buttonParent)
        .Field("buttonText", &AlleyUnlockManager::buttonText)
        .Field("buttonGlint", &AlleyUnlockManager::buttonGlint)
        .Field("levelParent", &AlleyUnlockManager::levelParent)
        .Field("levelText", &AlleyUnlockManager::levelText);
}

void AlleyUnlockManager::Init(const Ref<IdleGameManager>& manager) {
    IdleGameBehaviour::Init(manager);
    manager->CurrencyHasChanged.Add(this, &AlleyUnlockManager::SetButton);
    manager->PlayerHasLevelledUp.Add(this, &AlleyUnlockManager::SetButton);
    // The price is paid before the zone counts as unlocked, and a free zone changes no balance.
    manager->ZoneHasUnlocked.Add(this, &AlleyUnlockManager::SetButton);
    unlockButton->Clicked.Clear();
    unlockButton->Clicked.Add(this, &AlleyUnlockManager::PressButton);
    // The authored formats must be kept before the first SetButton, which overwrites both texts.
    // Formatting an already filled text would find no placeholders, and the price or level would
    // stop changing.
    levelCopy = levelText->Text();
    buyCopy = buttonText->Text();
    SetButton();
}

void AlleyUnlockManager::SetButton() {
    const IdleGameManager& game = *idleGameManager;
    const int zone = game.UnlockedZones();
    const bool exists = !game.AllZonesUnlocked() && zone < game.ZoneCount();
    // The cost is ignored here so that a lane shows its price before the player can pay it. With a
    // cost of 500 and a balance of 400 the button is visible, but has no glint and cannot be
    // pressed; at exactly 500 both come on.
    const bool forSale = exists && game.CanUnlockZone(zone, true);
    if (forSale) {
        const double cost = game.GetZoneUnlockCost(zone);
        buttonText->SetText(
            Engine::Format(buyCopy, game.GetWorldCurrencyPrefix(0), UiFormatting::ShortValue(cost)));
        buttonGlint->SetActive(cost <= game.Currency());
        unlockButton->SetInteractable(cost <= game.Currency());
    } else if (exists) {
        levelText->SetText(Engine::Format(levelCopy, game.GetZoneUnlockLevel(zone)));
    }
    levelParent->SetActive(exists && !forSale);
    buttonParent->SetActive(forSale);
}

void AlleyUnlockManager::PressButton() {
    idleGameManager->WorldUnlockButtonWasPressed();
    SetButton();
}

void PrefabFiller::Describe(Engine::Type<PrefabFiller>& type) {
    type.Base<IdleGameBehaviour>()
        .Field("panelPrefabs", &PrefabFiller::panelPrefabs)
        .Field("bob", &PrefabFiller::bob);
}

void PrefabFiller::Init(const Ref<IdleGameManager>& manager) {
    IdleGameBehaviour::Init(manager);
    manager->WorldUnlockButtonWasPressed.Add(this, &PrefabFiller::ShowUnlockPanel);
}

void PrefabFiller::ShowUnlockPanel() {
    // The list starts at the second lane, hence the minus one: with 3 zones unlocked the next is
    // zone 3, whose panel is entry 2. At least one zone must be unlocked. The node is filled
    // before the panel is asked to show it.
    bob->Override(At(panelPrefabs, idleGameManager->UnlockedZones() - 1));
    idleGameManager->ShowAlleyPanel();
}

}  // namespace Halvix::Bowling
