/*
 * Reveals a text one character per update at most, keeping currentText a prefix of fullText while
 * animationTime counts towards the next character.
 */
#include "core/utilities/AnimationTypewrite.h"

#include "engine/format/Utf8.h"

namespace Halvix {

AnimationTypewrite::AnimationTypewrite(std::string text, float letterPause)
    : fullText(std::move(text)), characterPause(letterPause) {
    Rewind();
    // Rewind leaves a full pause on the clock; clearing it makes a newly built animation wait
    // before its first character.
    animationTime = 0;
}

void AnimationTypewrite::Rewind() {
    state = State::Stop;
    animationTime = characterPause;
    currentText.reserve(fullText.size());
    currentText.assign(fullText, 0, characterPause < 0 ? fullText.size() : 0);
}

void AnimationTypewrite::Restart(std::optional<std::string> text) {
    if (text) fullText = std::move(*text);
    Rewind();
    Play();
}

void AnimationTypewrite::Update(float deltaTime) {
    if (Complete() || state != State::Play) return;
    if (animationTime > characterPause) {
        animationTime -= characterPause;
        // The prefix's byte length is where the next character starts, and cutting by characters
        // keeps multi-byte ones whole.
        currentText += Engine::Utf8::Substring(std::string_view(fullText).substr(currentText.size()), 0, 1);
    }
    animationTime += deltaTime;
    totalAnimationTime += deltaTime;
}

}  // namespace Halvix
