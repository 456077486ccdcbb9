#pragma once

#include "core/objects/EngineBehaviour.h"
#include "data/application/ApplicationConfiguration.h"

namespace Engine {
class Button;
class TextGraphic;
}  // namespace Engine

namespace Halvix::Template {

/// The first screen, which turns into an error dialog when the start-up fails. It shows before the
/// localisation tables have loaded, so it carries its own translations. Every part of it is optional.
class LogoSplash : public Engine::Component {
public:
    struct Translation {
        static void Describe(Engine::Type<Translation>& type);

        std::string language, text;
    };

    static void Describe(Engine::Type<LogoSplash>& type);

    void SetVersionText(const std::string& value);
    void BootError(std::function<void()> onButtonPressed);

    void HandleCreated() override;

private:
    Ref<Engine::TextGraphic> loadingText;
    Ref<Engine::TextGraphic> versionText;
    std::vector<Translation> loadingTextLocalisation;
    Ref<SceneObject> bootError;
    Ref<Engine::Button> bootErrorButton;
    Ref<Engine::TextGraphic> bootErrorText;
    Ref<Engine::TextGraphic> bootErrorButtonText;
    std::vector<Translation> bootErrorLocalisation;
    std::vector<Translation> bootErrorButtonLocalisation;
};

/// Leaves only the splash artwork that was made for the running platform, or else the default.
class PlatformSplashSelector : public EngineBehaviour {
public:
    struct PlatformSplashObjectLink {
        static void Describe(Engine::Type<PlatformSplashObjectLink>& type);

        ApplicationConfiguration::Platform runtimePlatform = ApplicationConfiguration::Platform::Android;
        Ref<SceneObject> splashObject;
    };

    static void Describe(Engine::Type<PlatformSplashSelector>& type);

    void HandleCreated() override;

private:
    std::vector<PlatformSplashObjectLink> platformSplashObjectLinks;
    Ref<SceneObject> defaultSplashObject;
};

}  // namespace Halvix::Template
