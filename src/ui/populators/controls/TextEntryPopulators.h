#pragma once

#include "platform/device/Keyboard.h"
#include "ui/populators/UiPopulator.h"
#include "ui/populators/buttons/UiInteractablePopulator.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Halvix {

/// A button that opens the on-screen keyboard, and hands its node the text that the player confirms.
class UiTextEntryButtonPopulatorBase
    : public UiNodePopulator<UiDataStorageNodeTextEntryButton, UiInteractablePopulator> {
public:
    static void Describe(Engine::Type<UiTextEntryButtonPopulatorBase>& type);

    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void Refresh() override;
    void Feedback() override;

    /// The layout, autocorrection, lines and limit.
    virtual Platform::KeyboardOptions Options() const = 0;
    virtual void SetCurrentText(std::string value) { currentText = std::move(value); }

private:
    bool secure = false;
    bool alert = false;
    std::string currentText;
    std::shared_ptr<const Platform::KeyboardSession> keyboard;
};

/// A text-entry button whose keyboard is authored.
class UiTextEntryButtonPopulator : public UiTextEntryButtonPopulatorBase {
public:
    static void Describe(Engine::Type<UiTextEntryButtonPopulator>& type);

protected:
    Platform::KeyboardOptions Options() const override;

private:
    bool autocorrection = false;
    bool multiline = false;
    int characterLimit = 0;
    Platform::KeyboardType keyboardType = Platform::KeyboardType::Default;
};

/// A text-entry button for an e-mail address. One that is not valid is passed on too, but shows an alert.
class UiEmailEntryButtonPopulator : public UiTextEntryButtonPopulatorBase {
public:
    static void Describe(Engine::Type<UiEmailEntryButtonPopulator>& type);

protected:
    bool Setup() override;
    Platform::KeyboardOptions Options() const override;
    void SetCurrentText(std::string value) override;

private:
    Ref<Engine::Image> alertImage;
};

}  // namespace Halvix
