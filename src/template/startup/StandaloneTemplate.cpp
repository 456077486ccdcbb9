/*
 * Starts the template with its own managers, and throws from the parts that a run without a game
 * does not provide.
 */
#include "template/startup/StandaloneTemplate.h"

#include "engine/reflection/Type.h"

namespace Halvix::Template {

namespace {

// Being noreturn, it lets callers with a result type end without a return statement.
[[noreturn]] void ThrowNotImplemented() {
    throw NotImplementedError("The method or operation is not implemented.");
}

}  // namespace

Ref<HalvixIoManager> StandaloneTemplateGameManager::IoManager() const {
    ThrowNotImplemented();
}

Ref<StandaloneTemplateInitialiser> StandaloneTemplateGameManager::TemplateInitialiser() const {
    return GetInitialiser().Cast<StandaloneTemplateInitialiser>();
}

bool StandaloneGameManager::SoundEnabled() const {
    ThrowNotImplemented();
}

void StandaloneGameManager::SetSoundEnabled(bool) {
    ThrowNotImplemented();
}

void StandaloneTemplateInitialiser::Describe(Engine::Type<StandaloneTemplateInitialiser>& type) {
    type.Base<BaseTemplateInitialiser>();
}

void StandaloneTemplateInitialiser::OnInitialise() {
    // The experiment manager comes before the base start-up, so BaseExperimentManager() already
    // has it there; BaseGameManager() stays empty until the last line.
    experimentManager = AcquireManager<StandaloneExperimentManager>();
    BaseTemplateInitialiser::OnInitialise();
    gameManager = AcquireManager<StandaloneGameManager>();
}

}  // namespace Halvix::Template
