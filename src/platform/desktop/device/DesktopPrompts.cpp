/*
 * Shows the keyboard and the rate prompt as cards, opened from a reply rather than in the call
 * itself. Each holds at most one card, but a new keyboard replaces the old one, while a new rate
 * prompt gives way to it.
 */
#include "platform/desktop/device/DesktopPrompts.h"

#include "platform/desktop/cards/Card.h"

namespace Platform {

std::shared_ptr<const KeyboardSession> DesktopKeyboard::Open(const std::string& text,
                                                             const KeyboardOptions& options) {
    auto opened = std::make_shared<KeyboardSession>(KeyboardSession{KeyboardStatus::Visible, text});
    // Set before the reply runs, so Visible is already true while the card is pending.
    latest = opened;
    replies.Send([this, opened, options] {
        // Must come before session is replaced, since Finish writes the status to the session of
        // the card still showing.
        if (card) Finish(KeyboardStatus::Canceled);
        if (replies.failing) {
            opened->status = KeyboardStatus::Canceled;
            return;
        }
        session = opened;
        card = Card::Open("platform/text_card", [this](Card::Choice choice) {
            Finish(choice == Card::Choice::Accept ? KeyboardStatus::Done : KeyboardStatus::Canceled);
        });
        card->Edit(session->text, options);
    });
    return opened;
}

void DesktopKeyboard::Finish(KeyboardStatus status) {
    // The text is read before the card is closed. On cancelling, the session keeps its opening
    // text.
    if (status == KeyboardStatus::Done) session->text = card->EditedText();
    session->status = status;
    card->Close();
    card = {};
}

void DesktopRatePrompt::ForceShow() {
    replies.Send([this] {
        if (replies.failing || card) return;
        card = Card::Open("platform/rate_card", [this](Card::Choice) {
            card->Close();
            card = {};
        });
        card->SetTitle(settings.title);
        card->SetMessage(settings.message);
        card->SetLabel(Card::Choice::Accept, settings.rateButton);
        card->SetLabel(Card::Choice::Other, settings.postponeButton);
        card->SetLabel(Card::Choice::Decline, settings.rejectButton);
    });
}

}  // namespace Platform
