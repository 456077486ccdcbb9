#pragma once

#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "platform/desktop/Replies.h"
#include "platform/device/Keyboard.h"
#include "platform/device/RatePrompt.h"

namespace Platform {

class Card;

/// The on-screen keyboard as a card with a text box. Failing, it is cancelled without showing.
class DesktopKeyboard : public Keyboard {
public:
    Replies replies;

    std::shared_ptr<const KeyboardSession> Open(const std::string& text,
                                                const KeyboardOptions& options) override;
    bool Visible() const override { return latest && latest->status == KeyboardStatus::Visible; }

    Engine::Ref<Card> OpenCard() const { return card; }

private:
    void Finish(KeyboardStatus status);

    std::shared_ptr<KeyboardSession> session;
    std::shared_ptr<const KeyboardSession> latest;  ///< Its card may not be showing yet.
    Engine::Ref<Card> card;
};

/// The rate prompt as a card. The desktop has no store page, so every button just closes it.
class DesktopRatePrompt : public RatePrompt {
public:
    Replies replies;

    void Configure(const RatePromptSettings& newSettings) override { settings = newSettings; }
    void ForceShow() override;

    const RatePromptSettings& Settings() const { return settings; }
    Engine::Ref<Card> OpenCard() const { return card; }

private:
    RatePromptSettings settings;
    Engine::Ref<Card> card;
};

}  // namespace Platform
