/*
 * Puts sprites, colours, materials and textures from nodes onto image widgets. Setup pairs node
 * values with what the widget shows at that moment, and Refresh writes the results out. The
 * sequence populators share a base that asks Frame for a position in the sprite list; one answers
 * from the clock, the other from the node's index. The phase populator has no node of its own, and
 * picks among several by sibling index.
 */
#include "ui/populators/graphics/ImagePopulators.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Sprite.h"

namespace Halvix {

void UiImagePopulator::Describe(Engine::Type<UiImagePopulator>& type) {
    type.Base<UiNodePopulator>().Field("image", &UiImagePopulator::image);
}

bool UiImagePopulator::Setup() {
    if (!node || !FindWidget(image)) return false;
    sprite = Wrap(node->sprite, image->GetSprite());
    colour = Wrap(node->colour, image->GetColour());
    // The node says disabled where the widget says enabled, so the value is negated here and again
    // in Refresh.
    disabled = Wrap(node->disabled, !image->Enabled());
    material = Wrap(node->material, image->GetMaterial());
    fillAmount = Wrap(node->fillAmount, image->FillAmount());
    return true;
}

void UiImagePopulator::RegisterObservers() {
    // A value that Refresh writes must be listed here as well, or a change to it alone would not
    // update the image.
    RegisterForObservation(sprite, colour, disabled, material, fillAmount);
}

void UiImagePopulator::Refresh() {
    image->SetSprite(sprite.Value());
    image->SetColour(colour.Value());
    image->SetEnabled(!disabled.Value());
    image->SetMaterial(material.Value());
    image->SetFillAmount(fillAmount.Value());
}

void UiImageSequencePopulatorBase::Describe(Engine::Type<UiImageSequencePopulatorBase>& type) {
    type.Base<UiNodePopulator>().Field("image", &UiImageSequencePopulatorBase::image);
}

bool UiImageSequencePopulatorBase::Setup() {
    if (!node || !FindWidget(image)) return false;
    // The fallback is a list that holds just the authored sprite.
    spriteArray = Wrap(node->spriteArray, std::make_shared<SpriteArray::element_type>(1, image->GetSprite()));
    colour = Wrap(node->colour, image->GetColour());
    disabled = Wrap(node->disabled, !image->Enabled());
    return true;
}

void UiImageSequencePopulatorBase::Refresh() {
    // Besides keeping the last sprite, this check guarantees Frame a count of at least 1, which
    // both the remainder and the clamp in the subclasses need.
    if (const SpriteArray& sprites = spriteArray.Value(); sprites && !sprites->empty()) {
        image->SetSprite(At(*sprites, Frame(static_cast<int>(sprites->size()))));
    }
    image->SetColour(colour.Value());
    image->SetEnabled(!disabled.Value());
}

void UiImageSequencePopulator::Describe(Engine::Type<UiImageSequencePopulator>& type) {
    type.Base<UiImageSequencePopulatorBase>();
}

bool UiImageSequencePopulator::Setup() {
    if (!UiImageSequencePopulatorBase::Setup()) return false;
    speed = Wrap(node->speed, 24);
    return true;
}

// Takes the frames elapsed since the start and wraps them by the count: 10 seconds at 24 a second
// make 240 frames, which with 7 sprites leaves 2. No start time is kept, so a sequence can open on
// any sprite. A negative speed gives a negative remainder, which is raised to 0, the first sprite.
int UiImageSequencePopulator::Frame(int frameCount) const {
    const double frames = Service<Engine::Time>().RealTimeSinceStart() * speed.Value();
    return std::max(0, Engine::Maths::Saturate<int>(std::fmod(frames, frameCount)));
}

void UiManualImageSequencePopulator::Describe(Engine::Type<UiManualImageSequencePopulator>& type) {
    type.Base<UiImageSequencePopulatorBase>();
}

bool UiManualImageSequencePopulator::Setup() {
    if (!UiImageSequencePopulatorBase::Setup()) return false;
    index = Wrap(node->index, 0);
    return true;
}

int UiManualImageSequencePopulator::Frame(int frameCount) const {
    // With 4 sprites, an index of 9 shows sprite 3 and an index of -1 shows sprite 0.
    return std::clamp(index.Value(), 0, frameCount - 1);
}

void UiPhasePopulatorImage::State::Describe(Engine::Type<State>& type) {
    type.Field("node", &State::imageData).Shorthand("node");
}

// Needs a node, which it dereferences, and the owner's defaults, which Setup must have read
// beforehand.
void UiPhasePopulatorImage::State::Initialise(const UiPhasePopulatorImage& owner) {
    spriteValue = {imageData, imageData->sprite, owner.defaultSprite};
    colourValue = {imageData, imageData->colour, owner.defaultColour};
}

void UiPhasePopulatorImage::Describe(Engine::Type<UiPhasePopulatorImage>& type) {
    type.Base<UiPopulator>()
        .Field("phaseTransform", &UiPhasePopulatorImage::phaseTransform)
        .Field("image", &UiPhasePopulatorImage::image)
        .Field("stateList", &UiPhasePopulatorImage::stateList);
}

bool UiPhasePopulatorImage::Setup() {
    if (!FindWidget(phaseTransform) || !FindWidget(image)) return false;
    defaultSprite = image->GetSprite();
    defaultColour = image->GetColour();
    for (State& state : stateList) {
        if (state.Valid()) state.Initialise(*this);
    }
    return true;
}

void UiPhasePopulatorImage::Refresh() {
    if (stateList.empty()) return;
    // The index is read at each Refresh, so a reordered list gets its stripes anew. With 3 states,
    // sibling 7 takes state 1. The return above keeps the divisor from being zero.
    const State& state = At(stateList, phaseTransform->SiblingIndex() % static_cast<int>(stateList.size()));
    // A state without a node was never initialised, so its wrapped values are passed over for the
    // defaults.
    image->SetSprite(state.Valid() ? state.spriteValue.Value() : defaultSprite);
    image->SetColour(state.Valid() ? state.colourValue.Value() : defaultColour);
}

void UiRawImagePopulator::Describe(Engine::Type<UiRawImagePopulator>& type) {
    type.Base<UiNodePopulator>().Field("rawImage", &UiRawImagePopulator::rawImage);
}

bool UiRawImagePopulator::Setup() {
    if (!node || !FindWidget(rawImage)) return false;
    texture = Wrap(node->texture, rawImage->GetTexture());
    return true;
}

void UiRawImagePopulator::Refresh() {
    rawImage->SetTexture(texture.Value());
}

}  // namespace Halvix
