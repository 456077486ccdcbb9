/*
 * Implements timeline clips that draw over the screen: a colour fade, a typed text that fades in
 * and out, and sliding cutscene bars. CreatePlayable resolves the interface elements, and the
 * playable then works out its look on each frame from the clip's time. The fade and the bars show
 * their parent object on start and hide it again on stop. Missing elements leave a clip without
 * visible effect.
 */
#include "services/timeline/ScreenClips.h"

#include "core/utilities/AnimationTypewrite.h"
#include "engine/object/Time.h"
#include "engine/text/widgets/PlainText.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Halvix {

using Engine::Curve;
using Engine::Playable;
using Engine::RectTransform;
using Engine::TimelinePlayer;

namespace {

/// A phase of no length is over at once.
float Progress(float elapsed, float length) {
    // Gives the share of the phase that is over, held to 0..1: 0.5 of a length of 2 gives 0.25,
    // and 3 gives 1. The test also keeps a zero length from being a divisor.
    return length > 0 ? Maths::Clamp01(elapsed / length) : 1;
}

// Switches the parent, not the component's own object, so whatever shares that parent is shown or
// hidden with it. Without a parent, nothing happens.
void ShowParentOf(const Engine::Component& component, bool shown) {
    if (const Ref<Transform> parent = component.GetTransform()->Parent()) {
        parent->GetSceneObject()->SetActive(shown);
    }
}

}  // namespace

class FadeToBlackPlayableAsset::FadeToBlackPlayable final : public Playable {
public:
    // Copies the asset's settings, so the curve is chosen once and a later change to the asset
    // does not reach this playable.
    FadeToBlackPlayable(const FadeToBlackPlayableAsset& asset, Ref<Engine::Image> image)
        : fadeCurve(asset.CurveOfFadeType()),
          fadeUi(std::move(image)),
          sourceColor(asset.sourceColor),
          destinationColor(asset.destinationColor),
          resetColor(asset.resetColor) {}

    void HandleStart() override {
        if (fadeUi) ShowParentOf(*fadeUi, true);
    }

    void HandleFrame(float time, float duration) override {
        if (!fadeUi) return;
        // The curve gives the share of the destination colour. One second into a four-second
        // FadeToBlack clip, progress is 0.25 and the colour is a quarter of the way from source to
        // destination.
        fadeUi->SetColour(
            Colour::Lerp(sourceColor, destinationColor, fadeCurve.Evaluate(Progress(time, duration))));
    }

    void HandleStop(StopReason) override {
        if (!fadeUi) return;
        // Done for every stop reason, so a fade that is cut short also ends in the reset colour
        // and hidden.
        fadeUi->SetColour(resetColor);
        ShowParentOf(*fadeUi, false);
    }

private:
    Curve fadeCurve;
    Ref<Engine::Image> fadeUi;
    Colour sourceColor, destinationColor, resetColor;
};

void FadeToBlackPlayableAsset::Describe(Engine::Type<FadeToBlackPlayableAsset>& type) {
    type.Base<PlayableAsset>()
        .Field("fadeUi", &FadeToBlackPlayableAsset::fadeUi)
        .Field("sourceColor", &FadeToBlackPlayableAsset::sourceColor)
        .Field("destinationColor", &FadeToBlackPlayableAsset::destinationColor)
        .Field("resetColor", &FadeToBlackPlayableAsset::resetColor)
        .Field("fadeType", &FadeToBlackPlayableAsset::fadeType)
        .Field("fadeCurve", &FadeToBlackPlayableAsset::fadeCurve);
}

Ref<Playable> FadeToBlackPlayableAsset::CreatePlayable(const TimelinePlayer& player) {
    return New<FadeToBlackPlayable>(*this, player.Resolve<Engine::Image>(fadeUi));
}

Curve FadeToBlackPlayableAsset::CurveOfFadeType() const {
    // The curves run between the two colours, so FadeFromBlack starts at the destination and ends
    // at the source. FadeToFrom reaches the destination halfway and returns, and FadeFromTo does
    // the reverse.
    switch (fadeType) {
        case FadeType::FadeToBlack: return Curve::Linear(0, 0, 1, 1);
        case FadeType::FadeFromBlack: return Curve::Linear(0, 1, 1, 0);
        case FadeType::FadeToFrom: return {{{0, 0}, {0.5f, 1}, {1, 0}}};
        case FadeType::FadeFromTo: return {{{0, 1}, {0.5f, 0}, {1, 1}}};
        case FadeType::Custom: return fadeCurve;
    }
    // Reached only if fadeType holds a value outside the enum.
    return {};
}

class FadeTypewritePlayableAsset::FadeTypewritePlayable final : public Playable {
public:
    FadeTypewritePlayable(Ref<Engine::PlainText> textUi, std::string text, AnimationParameters animParams)
        : textUi(std::move(textUi)), text(std::move(text)), animParams(animParams) {}

    void HandleStart() override {
        // A restarted clip replaces its typewriter and types from the beginning. With an empty
        // text there is none, and the frame and stop handlers then do nothing.
        if (!text.empty()) typewrite.emplace(text, animParams.letterPause).Play();
    }

    void HandleFrame(float time, float) override {
        if (!typewrite || !textUi) return;
        // Typing advances by the engine's frame time, while the fades below follow the clip's
        // time.
        typewrite->Update(Service<Engine::Time>().DeltaTime());
        textUi->SetText(typewrite->Text());

        // The time since the fade-out fell due, which is once typing and fade-in are both over and
        // the read delay has passed. With 2 seconds of typing, a fade-in of 0.5, a delay of 1 and
        // a fade-out of 0.5, time 3.25 gives 0.25. That is half the fade-out, so alpha is half of
        // targetAlpha.
        const float overdue =
            time - std::max(typewrite->TotalDuration(), animParams.fadeInTime) - animParams.readDelay;
        // Complete is tested as well, because typing keeps its own time and may lag behind the
        // clip's.
        const bool fadingOut = typewrite->Complete() && overdue > 0;
        SetAlpha(animParams.targetAlpha * (fadingOut ? 1 - Progress(overdue, animParams.fadeOutTime)
                                                     : Progress(time, animParams.fadeInTime)));
    }

    void HandleStop(StopReason reason) override {
        if (!typewrite) return;
        typewrite->Stop();
        // Only a seek hides the text here. After another kind of stop it keeps the alpha it last
        // had.
        if (reason == StopReason::Seek && textUi) SetAlpha(0);
    }

    void HandleDestroyed() override { typewrite.reset(); }

private:
    // Does not check textUi, so callers must.
    void SetAlpha(float alpha) { textUi->SetColour(textUi->GetColour().WithAlpha(alpha)); }

    Ref<Engine::PlainText> textUi;
    std::string text;
    AnimationParameters animParams;
    std::optional<AnimationTypewrite> typewrite;
};

void FadeTypewritePlayableAsset::AnimationParameters::Describe(Engine::Type<AnimationParameters>& type) {
    type.Field("letterPause", &AnimationParameters::letterPause)
        .Field("fadeInTime", &AnimationParameters::fadeInTime)
        .Field("readDelay", &AnimationParameters::readDelay)
        .Field("fadeOutTime", &AnimationParameters::fadeOutTime)
        .Field("targetAlpha", &AnimationParameters::targetAlpha);
}

void FadeTypewritePlayableAsset::Describe(Engine::Type<FadeTypewritePlayableAsset>& type) {
    type.Base<PlayableAsset>()
        .Field("textUi", &FadeTypewritePlayableAsset::textUi)
        .Field("text", &FadeTypewritePlayableAsset::text)
        .Field("parameters", &FadeTypewritePlayableAsset::parameters)
        .Field("sampleText", &FadeTypewritePlayableAsset::sampleText)
        .Field("localisedText", &FadeTypewritePlayableAsset::localisedText);
}

Ref<Playable> FadeTypewritePlayableAsset::CreatePlayable(const TimelinePlayer& player) {
    return New<FadeTypewritePlayable>(player.Resolve<Engine::PlainText>(textUi), localisedText, parameters);
}

class CutsceneBarsPlayableAsset::CutsceneBarsPlayable final : public Playable {
public:
    // The heights are read once, here, and set how far each bar travels.
    CutsceneBarsPlayable(Ref<CutsceneBarsPlayableAsset> asset, RectTransform& top, RectTransform& bottom)
        : asset(std::move(asset)),
          topBar(&top),
          bottomBar(&bottom),
          topHeight(top.Size().y),
          bottomHeight(bottom.Size().y) {}

    void HandleStart() override { Show(true); }
    // The asset is asked on each frame, so its easing settings are read live and not copied.
    void HandleFrame(float time, float duration) override { Place(asset->HowFarOut(time, duration)); }
    void HandleStop(StopReason) override { Show(false); }

private:
    bool Valid() const { return topBar && bottomBar; }

    void Show(bool shown) {
        // Both bars are children of the same root, so switching the top bar's parent covers the
        // two.
        if (Valid()) ShowParentOf(*topBar, shown);
        Place(0);
    }

    void Place(float out) {
        if (!Valid()) return;
        // An out of 0 is the resting place, and 1 is a shift by the bar's full height, in opposite
        // directions for the two bars. With heights of 100, an out of 0.75 puts them at 75 and
        // -75. The x position is kept.
        topBar->SetAnchoredPosition({topBar->AnchoredPosition().x, topHeight * out});
        bottomBar->SetAnchoredPosition({bottomBar->AnchoredPosition().x, -bottomHeight * out});
    }

    Ref<CutsceneBarsPlayableAsset> asset;
    Ref<RectTransform> topBar, bottomBar;
    float topHeight, bottomHeight;
};

void CutsceneBarsPlayableAsset::Describe(Engine::Type<CutsceneBarsPlayableAsset>& type) {
    type.Base<PlayableAsset>()
        .Field("easingType", &CutsceneBarsPlayableAsset::easingType)
        .Field("easingDuration", &CutsceneBarsPlayableAsset::easingDuration)
        .Field("barsRoot", &CutsceneBarsPlayableAsset::barsRoot)
        .Field("slideIn", &CutsceneBarsPlayableAsset::slideIn)
        .Field("slideOut", &CutsceneBarsPlayableAsset::slideOut);
}

Ref<Playable> CutsceneBarsPlayableAsset::CreatePlayable(const TimelinePlayer& player) {
    const Ref<RectTransform> root = player.Resolve<RectTransform>(barsRoot);
    // The order of the children decides their roles: the first is the top bar and the second the
    // bottom one. Without two usable children the clip is a plain Playable.
    if (!root || root->ChildCount() < 2) return New<Playable>();
    RectTransform* topBar = RectTransform::From(root->Child(0));
    RectTransform* bottomBar = RectTransform::From(root->Child(1));
    if (!topBar || !bottomBar) return New<Playable>();
    return New<CutsceneBarsPlayable>(this, *topBar, *bottomBar);
}

float CutsceneBarsPlayableAsset::HowFarOut(float time, float duration) const {
    const float remaining = duration - time;
    // The way out wins where both phases would overlap in a short clip. Between the phases p comes
    // to 0, so the bars rest in place.
    const bool leaving = remaining <= easingDuration;
    if (!(leaving ? slideOut : slideIn)) return 0;

    // p runs from 1 to 0 on the way in and from 0 to 1 on the way out. In a clip of 5 seconds with
    // an easing of 1, time 0.25 gives 0.75 and time 4.25 gives 0.25. EaseIn turns these into
    // 0.5625 and 0.4375, so the bars have covered 0.4375 of their way in both directions.
    const float p =
        leaving ? Progress(easingDuration - remaining, easingDuration) : 1 - Progress(time, easingDuration);
    if (easingType == EaseType::Linear) return p;
    // Two curves that meet at 0.5: a p of 0.25 gives 0.125, and 0.75 gives 0.875.
    if (easingType == EaseType::EaseInOut) return p < 0.5f ? 2 * p * p : p * (4 - 2 * p) - 1;
    // The other two swap roles on the way out.
    return (easingType == EaseType::EaseIn) != leaving ? p * p : p * (2 - p);
}

}  // namespace Halvix
