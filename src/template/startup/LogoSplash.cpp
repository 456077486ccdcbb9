/*
 * Runs the start-up screen and chooses which artwork stays on it. LogoSplash sets its loading
 * label from its own translations and hides its error dialog on creation, and BootError later
 * shows that dialog with its texts translated. Creation has to come before BootError, or
 * HandleCreated would hide the dialog again. PlatformSplashSelector works apart from it and does
 * its whole job once, on creation.
 */
#include "template/startup/LogoSplash.h"

#include "data/application/ApplicationHelper.h"
#include "engine/format/Strings.h"
#include "engine/reflection/Type.h"
#include "engine/text/widgets/TextGraphic.h"
#include "engine/ui/widgets/Button.h"
#include "services/device/Locale.h"

namespace Halvix::Template {

namespace {

/// Without a translation into the player's language, the label keeps its authored text.
void Translate(const Ref<Engine::TextGraphic>& label,
               const std::vector<LogoSplash::Translation>& translations) {
    if (!label) return;
    const std::string language = Locale::Language();
    // The first match wins. The whole code is compared and only the authored side is lowered, so
    // "DE" fits "de" but "de-AT" does not.
    for (const LogoSplash::Translation& translation : translations) {
        if (Engine::Strings::ToLower(translation.language) == language)
            return label->SetText(translation.text);
    }
}

}  // namespace

void LogoSplash::Translation::Describe(Engine::Type<Translation>& type) {
    type.Field("language", &Translation::language).Field("text", &Translation::text);
}

void LogoSplash::Describe(Engine::Type<LogoSplash>& type) {
    type.Base<Engine::Component>()
        .Field("loadingText", &LogoSplash::loadingText)
        .Field("versionText", &LogoSplash::versionText)
        .Field("loadingTextLocalisation", &LogoSplash::loadingTextLocalisation)
        .Field("bootError", &LogoSplash::bootError)
        .Field("bootErrorButton", &LogoSplash::bootErrorButton)
        .Field("bootErrorText", &LogoSplash::bootErrorText)
        .Field("bootErrorButtonText", &LogoSplash::bootErrorButtonText)
        .Field("bootErrorLocalisation", &LogoSplash::bootErrorLocalisation)
        .Field("bootErrorButtonLocalisation", &LogoSplash::bootErrorButtonLocalisation);
}

void LogoSplash::HandleCreated() {
    Translate(loadingText, loadingTextLocalisation);
    if (bootError) bootError->SetActive(false);
}

void LogoSplash::SetVersionText(const std::string& value) {
    if (versionText) versionText->SetText(value);
}

// The dialog and its message appear even without a button; the callback is then dropped, as
// nothing could run it.
void LogoSplash::BootError(std::function<void()> onButtonPressed) {
    if (bootError) bootError->SetActive(true);
    Translate(bootErrorText, bootErrorLocalisation);
    if (!bootErrorButton) return;
    Translate(bootErrorButtonText, bootErrorButtonLocalisation);
    if (onButtonPressed) bootErrorButton->Clicked.Add(std::move(onButtonPressed));
}

void PlatformSplashSelector::PlatformSplashObjectLink::Describe(
    Engine::Type<PlatformSplashObjectLink>& type) {
    type.Field("runtimePlatform", &PlatformSplashObjectLink::runtimePlatform)
        .Field("splashObject", &PlatformSplashObjectLink::splashObject);
}

void PlatformSplashSelector::Describe(Engine::Type<PlatformSplashSelector>& type) {
    type.Base<EngineBehaviour>()
        .Field("platformSplashObjectLinks", &PlatformSplashSelector::platformSplashObjectLinks)
        .Field("defaultSplashObject", &PlatformSplashSelector::defaultSplashObject);
}

void PlatformSplashSelector::HandleCreated() {
    EngineBehaviour::HandleCreated();
    // Objects are only switched off here, so the scene must start with all of them active. On
    // Android, the Android link turns off the default and a link for another platform turns off
    // its own artwork; when no link matches, the default remains.
    for (const PlatformSplashObjectLink& link : platformSplashObjectLinks) {
        const bool matches = link.runtimePlatform == ApplicationHelper::CurrentPlatform();
        const Ref<SceneObject>& unwanted = matches ? defaultSplashObject : link.splashObject;
        if (unwanted) unwanted->SetActive(false);
    }
}

}  // namespace Halvix::Template
