#pragma once

#include "core/Vocabulary.h"
#include "engine/maths/Curve.h"
#include "engine/timeline/Timeline.h"

// The timeline clips that dress the screen for as long as they last.

namespace Halvix {

/// Shows an image's parent, and fades the image between two colours.
class FadeToBlackPlayableAsset final : public Engine::PlayableAsset {
public:
    enum class FadeType { FadeToBlack, FadeFromBlack, FadeToFrom, FadeFromTo, Custom };

    static void Describe(Engine::Type<FadeToBlackPlayableAsset>& type);
    Ref<Engine::Playable> CreatePlayable(const Engine::TimelinePlayer& player) override;

private:
    class FadeToBlackPlayable;

    Engine::Curve CurveOfFadeType() const;

    Engine::SceneReference fadeUi;
    Colour sourceColor = Colour::Black();
    Colour destinationColor = Colour::Black();
    Colour resetColor = Colour::Black();
    FadeType fadeType = FadeType::FadeToBlack;
    Engine::Curve fadeCurve;  ///< For Custom: from the clip's progress to the destination's share.
};

/// Types a text while it fades in, leaves it to be read, and fades it out.
class FadeTypewritePlayableAsset final : public Engine::PlayableAsset {
public:
    /// Times are seconds.
    struct AnimationParameters {
        static void Describe(Engine::Type<AnimationParameters>& type);

        float letterPause = 0;
        float fadeInTime = 0;
        float readDelay = 0;
        float fadeOutTime = 0;
        float targetAlpha = 0;
    };

    static void Describe(Engine::Type<FadeTypewritePlayableAsset>& type);
    Ref<Engine::Playable> CreatePlayable(const Engine::TimelinePlayer& player) override;

    /// What the game localises. Like `sampleText`, it is never shown itself.
    const std::string& Text() const { return text; }
    void SetLocalisedText(std::string value) { localisedText = std::move(value); }

private:
    class FadeTypewritePlayable;

    Engine::SceneReference textUi;
    std::string text;
    AnimationParameters parameters;
    std::string sampleText;
    std::string localisedText;
};

/// Slides letterbox bars in at its start and out at its end. They are the first two children of `barsRoot`,
/// the top one first, and rest at an anchored y of 0.
class CutsceneBarsPlayableAsset final : public Engine::PlayableAsset {
public:
    enum class EaseType { Linear, EaseIn, EaseOut, EaseInOut };

    static void Describe(Engine::Type<CutsceneBarsPlayableAsset>& type);
    Ref<Engine::Playable> CreatePlayable(const Engine::TimelinePlayer& player) override;

private:
    class CutsceneBarsPlayable;

    /// From 0 at rest to 1 off the screen.
    float HowFarOut(float time, float duration) const;

    EaseType easingType = EaseType::EaseInOut;
    float easingDuration = 1;
    Engine::SceneReference barsRoot;
    bool slideIn = true;
    bool slideOut = true;
};

}  // namespace Halvix
