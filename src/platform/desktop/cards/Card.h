#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/maths/Vector2.h"
#include "engine/scene/Component.h"
#include "platform/device/Keyboard.h"

namespace Engine {
class Graphic;
class RectTransform;
class TextGraphic;
}  // namespace Engine

namespace Platform {

/// What a stand-in shows where a phone would show a screen of its own. It lies over the whole game, survives
/// scene loads, and reads the touches itself, because the game switches its own input off while it waits.
class Card : public Engine::Component {
public:
    enum class Choice { Accept, Decline, Other };

    struct Button {
        static void Describe(Engine::Type<Button>& type);

        Choice choice = Choice::Accept;
        Engine::Ref<Engine::Graphic> face;
        Engine::Ref<Engine::TextGraphic> label;
    };

    static void Describe(Engine::Type<Card>& type);
    /// Shows a copy of an object template. It stays until it is closed.
    static Engine::Ref<Card> Open(const std::string& templateName, std::function<void(Choice)> onChosen);

    void SetTitle(const std::string& text);
    void SetMessage(const std::string& text);
    /// The large text: a price, the seconds left, or what is being typed.
    void SetFigure(const std::string& text);
    /// An empty text removes the button.
    void SetLabel(Choice choice, const std::string& text);
    void SetVisible(bool visible);
    bool Visible() const;

    /// In unscaled seconds.
    void CountDown(float seconds, std::function<void()> onFinished);
    /// Takes what the player types. Return accepts, unless the text has many lines.
    void Edit(const std::string& text, const KeyboardOptions& options);
    const std::string& EditedText() const { return editedText; }

    /// As a tap on that button does.
    void Choose(Choice choice);
    /// The middle of a button, in screen pixels.
    Engine::Vector2 PositionOf(Choice choice) const;
    void Close();

    void HandleFrame() override;

private:
    const Button& ButtonFor(Choice choice) const;
    std::optional<Choice> ChoiceAt(Engine::Vector2 position) const;
    bool Covered() const;
    void ReadTouches();
    void ReadKeys();
    /// Escape, the back key, makes the first of the card's back choices whose button shows.
    void ReadBackKey();
    Engine::Routine ChooseAtTheEndOfTheFrame(Choice choice);
    void ShowEditedText();
    void Tick();
    void ShowCountdown();

    Engine::Ref<Engine::TextGraphic> title;
    Engine::Ref<Engine::TextGraphic> message;
    Engine::Ref<Engine::TextGraphic> figure;
    Engine::Ref<Engine::RectTransform> progress;
    std::vector<Button> buttons;
    std::vector<Choice> back;
    /// These change places when the countdown ends.
    Engine::Ref<Engine::SceneObject> whileCounting;
    Engine::Ref<Engine::SceneObject> whenFinished;

    std::function<void(Choice)> onChosen;
    std::function<void()> onFinished;
    std::optional<Choice> pressed;
    bool backPressed = false;
    /// Of two cards at one sorting order, the one opened later is drawn over the other.
    std::uint64_t openedAs = 0;
    float totalSeconds = 0;
    float secondsLeft = 0;
    std::optional<KeyboardOptions> editing;
    std::string editedText;
};

}  // namespace Platform
