/*
 * Turns credits announced through ProductHasProcessed into text on screen. Three listeners hear
 * the same event and sort it by the object credited: the two lane controllers react when it is
 * their own alley, and GameUiManager reacts when it is a pin. A credit therefore reaches the lane
 * texts or a pin text, but not both. The lane texts show the money of the whole shot, count times
 * value, while a pin text shows the value of one unit.
 */
#include "game/presentation/ShotTexts.h"

#include "engine/animation/Animator.h"
#include "engine/format/NumberFormat.h"
#include "engine/render/Camera.h"
#include "engine/text/widgets/RichText.h"
#include "engine/text/widgets/WorldText.h"
#include "engine/ui/RectTransform.h"
#include "game/CoroutineExtensions.h"
#include "game/lanes/Alley.h"
#include "game/pins/Pin.h"
#include "game/pins/PinSet.h"
#include "ui/binding/UiFormatting.h"

namespace Halvix::Bowling {

namespace {

std::string MoneyText(const IdleGameManager& game, double amount) {
    return game.GetWorldCurrencyPrefix(game.World()) + UiFormatting::ShortValue(amount);
}

}  // namespace

void TvTextController::Describe(Engine::Type<TvTextController>& type) {
    type.Base<AlleyBehaviour>()
        .Field("numberTextBoxes", &TvTextController::numberTextBoxes)
        .Field("moneyTextBoxes", &TvTextController::moneyTextBoxes)
        .Field("tvAnim", &TvTextController::tvAnim);
}

void TvTextController::AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) {
    AlleyBehaviour::AlleyInit(manager, alley);
    manager->ProductHasProcessed.Add(this, &TvTextController::ShowText);
}

void TvTextController::ShowText(int count, double value, const Ref<Engine::Object>& reference) {
    if (reference != myAlley) return;
    // The parameter is the number of a variant, of which each kind has one, or 0 for none.
    const char* const key = count == 0 ? "MissInt" : count == StrikePins ? "StrikeInt" : "ScoreInt";
    // The parameter is raised for one update only. Left at 1, it would still be set when a later
    // shot raises a different one, and the animator would be asked for two kinds at once.
    tvAnim->SetInteger(key, 1);
    BeginRoutine(ActNextUpdate([animator = tvAnim, key] { animator->SetInteger(key, 0); }));

    // Only a plain score writes the count. After a strike or a miss the boxes keep their last
    // number, while the money below is written for every shot, as an amount of 0 for a miss.
    if (count != 0 && count != StrikePins) {
        for (const auto& text : numberTextBoxes) text->SetText(std::to_string(count));
    }
    for (const auto& text : moneyTextBoxes) text->SetText("+" + MoneyText(*idleGameManager, count * value));
}

void PopupTextController::Describe(Engine::Type<PopupTextController>& type) {
    type.Base<AlleyBehaviour>().Field("popupText", &PopupTextController::popupText);
}

void PopupTextController::AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) {
    AlleyBehaviour::AlleyInit(manager, alley);
    manager->ProductHasProcessed.Add(this, &PopupTextController::ShowText);
    popupText->GetSceneObject()->SetActive(false);
}

void PopupTextController::ShowText(int count, double value, const Ref<Engine::Object>& reference) {
    if (count <= 0 || reference != myAlley) return;
    // A count of 7 at 2.5 each passes 17.5 to MoneyText.
    popupText->SetText(MoneyText(*idleGameManager, count * value));
    // Activation restarts its clip.
    popupText->GetSceneObject()->SetActive(false);
    popupText->GetSceneObject()->SetActive(true);
}

void GameUiManager::Describe(Engine::Type<GameUiManager>& type) {
    type.Base<IdleGameBehaviour>().Field("popupPrefab", &GameUiManager::popupPrefab);
}

void GameUiManager::Init(const Ref<IdleGameManager>& manager) {
    IdleGameBehaviour::Init(manager);
    manager->ProductHasProcessed.Add(this, &GameUiManager::ShowMoney);
}

void GameUiManager::ShowMoney(int, double value, const Ref<Engine::Object>& reference) {
    const Ref<Pin> pin = reference.As<Pin>();
    if (!pin) return;
    const Ref<Engine::RichText> text = Clone(popupPrefab, GetTransform());
    const Vector3 point = Engine::Camera::Main()->WorldToScreenPoint(pin->GetTransform()->Position());
    // The pin's position is read once, so the text is not moved along with the pin. Each credit
    // gets its own clone, which lets several overlap until their half seconds run out.
    text->GetRectTransform().SetAnchoredPosition(point.XY());
    text->SetText(Engine::FormatNumber(value));
    BeginRoutine(ActAfterDelay([popup = text->GetSceneObject()] { Destroy(popup); }, 0.5f));
}

}  // namespace Halvix::Bowling
