/*
 * Describes the experiment data to reflection and turns a designer's entry into one that the game
 * can use. Resolve matches the entry's mode name against the game's enumeration and derives the
 * number and the hash from it; neither is a described field, so both are worked out again at
 * start-up.
 */
#include "idle/startup/IdleTemplateInitialiserData.h"
#include "engine/format/Format.h"
#include "engine/net/Crypto.h"
#include "engine/reflection/Type.h"

namespace Halvix::Template {

void IdleExperiment::Describe(Engine::Type<IdleExperiment>& type) {
    type.Field("modeString", &IdleExperiment::modeString)
        .Field("legacyMode", &IdleExperiment::legacyMode)
        .Field("repaired", &IdleExperiment::repaired)
        .Field("metaDataStorage", &IdleExperiment::metaDataStorage);
}

IdleExperiment IdleExperiment::Control(std::string name) {
    IdleExperiment control;
    control.controlName = std::move(name);
    return control;
}

void IdleExperiment::Resolve(const Engine::EnumerationInfo& modes) {
    // An old entry gets its name from its number once; after that, repaired keeps an empty name
    // from falling back to legacyMode.
    if (!repaired && modeString.empty()) modeString = modes.NameOf(legacyMode);
    repaired = true;

    const auto value = modes.Parse(modeString);
    if (!value || !std::in_range<int>(*value)) return;
    mode = static_cast<int>(*value);
    const Engine::Bytes digest = Engine::Md5(Engine::AsBytes(modes.NameOf(*value)));
    // The first three digest bytes give two digits each, so 10, 0 and 255 become 0A00FF. Renaming
    // a mode changes its hash, and with it the name of its remote switch.
    hash = Engine::Format("{0:X2}{1:X2}{2:X2}", digest[0], digest[1], digest[2]);
}

void IdleTemplateInitialiserData::Describe(Engine::Type<IdleTemplateInitialiserData>& type) {
    using Self = IdleTemplateInitialiserData;
    type.Field("operationMode", &Self::operationMode)
        .Field("defaultMetaData", &Self::defaultMetaData)
        .Field("forceExperimentOnNewPlayers", &Self::forceExperimentOnNewPlayers)
        .Field("modeToForce", &Self::modeToForce)
        .Field("individualPercentage", &Self::individualPercentage)
        .Field("experimentList", &Self::experimentList)
        .Field("useDebugExperiment", &Self::useDebugExperiment)
        .Field("debugExperimentMode", &Self::debugExperimentMode);
}

std::optional<std::string> IdleTemplateInitialiserData::ForcedExperimentMode() const {
    return forceExperimentOnNewPlayers ? std::optional(modeToForce) : std::nullopt;
}

std::optional<std::string> IdleTemplateInitialiserData::DebugExperimentMode() const {
    return useDebugExperiment ? std::optional(debugExperimentMode) : std::nullopt;
}

}  // namespace Halvix::Template
