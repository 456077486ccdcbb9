/*
 * Chooses this install's experiment at start-up and keeps a copy of its sheets for the game.
 * OnInitialise depends on its order: it resolves the designer's entries, lets the base create the
 * remote switches, drops the entries that are switched off, and only then asks for the current
 * experiment. The choice is saved as a mode name and looked up in experimentList on each call, so
 * that list must be filled first. Later, resumes and rewarded videos recheck the analytics
 * segment.
 */
#include "idle/startup/IdleTemplateInitialiser.h"
#include <algorithm>
#include "data/save/SaveGameManager.h"
#include "engine/maths/Random.h"
#include "engine/reflection/Type.h"
#include "idle/IdleTemplateGameManager.h"
#include "idle/startup/IdleTemplateExperimentManager.h"
#include "services/device/Locale.h"
#include "template/adverts/TemplateAdvertManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Halvix::Template {

void IdleTemplateInitialiser::Describe(Engine::Type<IdleTemplateInitialiser>& type) {
    type.Base<BaseTemplateInitialiser>().Field("embeddedData", &IdleTemplateInitialiser::embeddedData);
}

Ref<BaseTemplateGameManager> IdleTemplateInitialiser::BaseGameManager() const {
    return gameManager;
}

Ref<BaseTemplateExperimentManager> IdleTemplateInitialiser::BaseExperimentManager() const {
    return experimentManager;
}

void IdleTemplateInitialiser::OnInitialise() {
    // The base creates the experiment variables, and the list needs their remote values.
    ResolveExperiments();
    experimentManager = AcquireManager<IdleTemplateExperimentManager>();
    BaseTemplateInitialiser::OnInitialise();
    ListExperiments();

    const Experiment& experiment = CurrentExperiment();
    metaDataStorage =
        Clone(experiment.metaDataStorage ? experiment.metaDataStorage : embeddedData->defaultMetaData);
    GetAnalyticsManager()->SetExperiment(experiment.ModeName());
    GetAnalyticsManager()->SetSegment(Segment());

    gameManager = AcquireGameManager();
    GetAdvertManager()->AdvertHasCompleted.Add(this, &IdleTemplateInitialiser::OnAdvertComplete);
}

void IdleTemplateInitialiser::OnShutdown() {
    if (GetAdvertManager())
        GetAdvertManager()->AdvertHasCompleted.Remove(this, &IdleTemplateInitialiser::OnAdvertComplete);
    BaseTemplateInitialiser::OnShutdown();
}

void IdleTemplateInitialiser::OnPause(bool paused) {
    BaseTemplateInitialiser::OnPause(paused);
    // A resume is ignored until OnInitialise has acquired the game manager.
    if (!paused && gameManager) CheckSegment();
}

void IdleTemplateInitialiser::OnAdvertComplete(AdType adType) {
    if (adType == AdType::VideoReward) CheckSegment();
}

void IdleTemplateInitialiser::CheckSegment() {
    const std::string segment = Segment();
    // previousSegment starts empty, which differs from any string, so the first check always
    // reports.
    if (std::exchange(previousSegment, segment) != segment) GetAnalyticsManager()->SetSegment(segment);
}

std::string IdleTemplateInitialiser::VersionText() const {
    const Experiment& experiment = CurrentExperiment();
    return BaseTemplateInitialiser::VersionText() + (experiment.Mode() ? "." + experiment.Hash() : "");
}

void IdleTemplateInitialiser::ResolveExperiments() {
    int position = 0;
    for (Experiment experiment : embeddedData->experimentList) {
        // The position counts dropped entries too: if the second of three has an unknown mode, the
        // others keep 0 and 2. The loop resolves copies, so the entries in embeddedData stay as
        // they were.
        experiment.position = position++;
        experiment.Resolve(ExperimentModes());
        if (experiment.EnumValid()) designerExperiments.push_back(std::move(experiment));
    }
}

void IdleTemplateInitialiser::ListExperiments() {
    experimentList = {Experiment::Control("Control 1"), Experiment::Control("Control 2")};
    for (const Experiment& experiment : designerExperiments) {
        if (!experimentManager->ExperimentDisabled(experiment)) experimentList.push_back(experiment);
    }
}

std::optional<int> IdleTemplateInitialiser::ParseMode(const std::optional<std::string>& name) const {
    const auto mode = name ? ExperimentModes().Parse(*name) : std::nullopt;
    return mode && std::in_range<int>(*mode) ? std::optional(static_cast<int>(*mode)) : std::nullopt;
}

const IdleExperiment& IdleTemplateInitialiser::FindExperiment(const std::string& modeName) const {
    // A saved experiment that has since been switched off or removed gives way to the first
    // control, but the saved name stays and counts again once the entry is back in the list.
    const auto found = std::ranges::find(experimentList, modeName, &Experiment::ModeName);
    return found != experimentList.end() ? *found : DefaultExperiment();
}

const IdleExperiment* IdleTemplateInitialiser::ForcedExperiment() const {
    const std::optional<int> mode = ForcedExperimentMode();
    const auto found = std::ranges::find(experimentList, mode, &Experiment::Mode);
    // Control groups have an empty mode too, so without the test of `mode` an empty one would find
    // the first control.
    return mode && found != experimentList.end() ? &*found : nullptr;
}

const IdleExperiment& IdleTemplateInitialiser::CurrentExperiment() const {
    SaveGameManager& store = *GetSaveGameManager();
    // A forced mode is saved during the first session and from then on outranks the ordinary
    // choice, even if the forcing is later turned off.
    if (const Experiment* forced = FirstSession() ? ForcedExperiment() : nullptr) {
        store.SetString(ForcedExperimentKey, forced->ModeName());
    }
    if (store.HasKey(ForcedExperimentKey)) return FindExperiment(store.GetString(ForcedExperimentKey));

    const bool runsHere = ExperimentOperationMode() != IdleTemplateInitialiserData::OperationMode::IosOnly;
    if (store.HasKey(ExperimentKey))
        return runsHere ? FindExperiment(store.GetString(ExperimentKey)) : DefaultExperiment();

    const Experiment& chosen = runsHere ? SelectExperiment() : DefaultExperiment();
    // The default is saved too, so an install that starts where experiments do not run stays in
    // the first control if they run there later.
    store.SetString(ExperimentKey, chosen.ModeName());
    return chosen;
}

const IdleExperiment& IdleTemplateInitialiser::SelectExperiment() const {
    if (Locale::Language() != "en") return DefaultExperiment();

    // Every arm after the first has the same share, and the first has what is left.
    const int share = ExperimentPercentage();
    const int shared = share * (static_cast<int>(experimentList.size()) - 1);
    const int range = std::max(100, shared);
    // With a share of 5 and four arms, shared is 15 and range 100: a roll of 40 gives -45, the
    // first arm, and a roll of 92 gives 7, so index 1 + 7 / 5 = 2. With a share of 30 and five
    // arms, range grows to 120 and nothing is left for the first arm.
    const int draw = Service<Engine::Random>().Range(0, range) - (range - shared);
    return draw < 0 ? DefaultExperiment() : At(experimentList, 1 + draw / share);
}

std::string IdleTemplateInitialiser::DebugExperimentName() const {
    return GetSaveGameManager()->GetString(
        DebugExperimentKey, embeddedData->DebugExperimentMode().value_or(DefaultExperiment().ModeName()));
}

int IdleTemplateInitialiser::DebugExperiment() const {
    // Unlike DebugExperimentName, this ignores the designer's debug mode and looks at the saved
    // name alone.
    return ParseMode(GetSaveGameManager()->GetString(DebugExperimentKey)).value_or(-1);
}

void IdleTemplateInitialiser::SetDebugExperiment(int mode) {
    GetSaveGameManager()->SetString(DebugExperimentKey, ExperimentModes().NameOf(mode));
    GetSaveGameManager()->Save();
}

void IdleTemplateInitialiser::ClearDebugExperiment() {
    GetSaveGameManager()->DeleteKey(DebugExperimentKey);
}

}  // namespace Halvix::Template
