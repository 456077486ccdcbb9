#pragma once

#include "ui/binding/presentation/MediaNodes.h"
#include "ui/populators/UiPopulator.h"

namespace Engine {
class Image;
class RawImage;
}  // namespace Engine

namespace Halvix {

// Wherever these take an image, it can be the engine's or a HalvixImage.

/// Shows an image node. Images are the most numerous views, so it works only when a value changes.
class UiImagePopulator : public UiNodePopulator<UiDataStorageNodeImage> {
public:
    static void Describe(Engine::Type<UiImagePopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override;

private:
    Ref<Engine::Image> image;
    SpriteValue sprite;
    ColourValue colour;
    BooleanValue disabled;
    MaterialValue material;
    FloatValue fillAmount;
};

/// Shows one frame of a node's sprites. A subclass says which; with no sprites the image keeps its last.
class UiImageSequencePopulatorBase : public UiNodePopulator<UiDataStorageNodeImageSequence> {
public:
    static void Describe(Engine::Type<UiImageSequencePopulatorBase>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    virtual int Frame(int frameCount) const = 0;

private:
    Ref<Engine::Image> image;
    SpriteArrayValue spriteArray;
    ColourValue colour;
    BooleanValue disabled;
};

/// Loops through the sprites in real time, so that equal sequences are in step.
class UiImageSequencePopulator : public UiImageSequencePopulatorBase {
public:
    static void Describe(Engine::Type<UiImageSequencePopulator>& type);

protected:
    bool Setup() override;
    int Frame(int frameCount) const override;

private:
    FloatValue speed;  ///< Frames a second.
};

/// Shows the sprite that the node's index picks.
class UiManualImageSequencePopulator : public UiImageSequencePopulatorBase {
public:
    static void Describe(Engine::Type<UiManualImageSequencePopulator>& type);

protected:
    bool Setup() override;
    int Frame(int frameCount) const override;

private:
    IntegerValue index;
};

/// Takes its look from one of several image nodes, by an object's place among its siblings. It stripes lists.
class UiPhasePopulatorImage : public UiPopulator {
public:
    /// One phase. Without a node it has the image's authored look.
    struct State {
        static void Describe(Engine::Type<State>& type);

        Ref<UiDataStorageNodeImage> imageData;
        SpriteValue spriteValue;
        ColourValue colourValue;

        bool Valid() const { return static_cast<bool>(imageData); }
        void Initialise(const UiPhasePopulatorImage& owner);
    };

    static void Describe(Engine::Type<UiPhasePopulatorImage>& type);

    Ref<UiDataStorageNode> Node() const override { return nullptr; }
    void Register(const Ref<UiDataStorageNode>&) override {}

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<Transform> phaseTransform;
    Ref<Engine::Image> image;
    std::vector<State> stateList;
    Ref<Engine::Sprite> defaultSprite;
    Colour defaultColour;
};

/// Shows a node's texture.
class UiRawImagePopulator : public UiNodePopulator<UiDataStorageNodeRawImage> {
public:
    static void Describe(Engine::Type<UiRawImagePopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<Engine::RawImage> rawImage;
    TextureValue texture;
};

}  // namespace Halvix
