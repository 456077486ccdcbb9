#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Halvix {

/// Reveals a text character by character, at most one for each Update. It starts stopped.
class AnimationTypewrite {
public:
    enum class State { Stop, Play };

    /// A negative pause reveals the whole text at once.
    AnimationTypewrite(std::string text, float letterPause);

    void Play() { state = State::Play; }
    void Stop() { state = State::Stop; }
    void Rewind();
    /// Plays from the start, with a new text if one is given.
    void Restart(std::optional<std::string> text = {});
    void Update(float deltaTime);

    const std::string& Text() const { return currentText; }
    const std::string& FullText() const { return fullText; }
    bool Complete() const { return currentText.size() == fullText.size(); }
    /// The seconds played since construction.
    float TotalDuration() const { return totalAnimationTime; }

private:
    std::string currentText;
    std::string fullText;
    State state = State::Stop;
    float animationTime = 0;
    float totalAnimationTime = 0;
    float characterPause;
};

}  // namespace Halvix
