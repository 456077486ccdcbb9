#pragma once

#include "ui/binding/presentation/MediaNodes.h"
#include "ui/populators/selectors/UiSelectorPopulator.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace Engine

namespace Halvix {

/// Gives an image the sprite and the colour of the state's image node.
class UiSelectorPopulatorImage : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Engine::Type<State>& type);

        std::string state;
        Ref<UiDataStorageNodeImage> imageData;
    };

    static void Describe(Engine::Type<UiSelectorPopulatorImage>& type);

protected:
    bool Setup() override;
    void RefreshState(const std::string& state) override;

private:
    Ref<Engine::Image> image;
    std::vector<State> stateList;

    Ref<Engine::Sprite> defaultSprite;
    Colour defaultColour;
};

/// Gives an image, or any other graphic, the state's colour.
class UiSelectorPopulatorImageColour : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Engine::Type<State>& type);

        std::string state;
        DataValue<Colour> colourData;
    };

    static void Describe(Engine::Type<UiSelectorPopulatorImageColour>& type);

protected:
    bool Setup() override;
    void RefreshState(const std::string& state) override;

private:
    Ref<Engine::Graphic> image;
    std::vector<State> stateList;

    Colour defaultColour;
};

/// Fades a canvas group to the state's alpha, and reports when each fade starts and ends.
class UiSelectorPopulatorAlpha : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Engine::Type<State>& type);

        std::string state;
        DataValue<float> alphaData;
    };

    static void Describe(Engine::Type<UiSelectorPopulatorAlpha>& type);

protected:
    bool Setup() override;
    void RefreshState(const std::string& state) override;

private:
    Ref<Engine::CanvasGroup> canvasGroup;
    std::vector<State> stateList;
    float duration = 0;
    bool disableRaycastAtZero = false;

    float defaultAlpha = 1;
    float targetAlpha = 1;
    float distance = 0;  ///< Of the current fade.
};

}  // namespace Halvix
