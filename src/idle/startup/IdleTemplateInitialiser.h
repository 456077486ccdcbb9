#pragma once

#include "idle/startup/IdleTemplateInitialiserData.h"
#include "services/adverts/AdType.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

class IdleTemplateExperimentManager;
class IdleTemplateGameManager;

/// The initialiser of an idle game. It puts each install into one experiment, which decides the sheets that
/// it plays with, and then acquires the game's manager.
class IdleTemplateInitialiser : public BaseTemplateInitialiser {
public:
    using Experiment = IdleExperiment;

    static constexpr const char* ExperimentKey = "TemplateInitialiser_Experiment";
    static constexpr const char* ForcedExperimentKey = "TemplateInitialiser_ForcedExperiment";
    static constexpr const char* DebugExperimentKey = "TemplateInitialiser_DebugExperiment";

    static void Describe(Engine::Type<IdleTemplateInitialiser>& type);

    const Ref<IdleTemplateGameManager>& GameManager() const { return gameManager; }
    const Ref<IdleTemplateExperimentManager>& ExperimentManager() const { return experimentManager; }
    /// The sheets of the current experiment.
    const Ref<MetaDataStorageIdle>& GetMetaDataStorage() const { return metaDataStorage; }
    Ref<BaseTemplateGameManager> BaseGameManager() const override;
    Ref<BaseTemplateExperimentManager> BaseExperimentManager() const override;
    std::string VersionText() const override;

    /// The designer's entries whose modes the game has, switched off or not.
    const std::vector<Experiment>& DesignerExperiments() const { return designerExperiments; }
    /// The two control groups, then the designer's experiments that were switched on at start-up.
    const std::vector<Experiment>& ExperimentList() const { return experimentList; }
    const Experiment& DefaultExperiment() const { return At(experimentList, 0); }
    /// The first call on an install chooses it, and saves the choice.
    const Experiment& CurrentExperiment() const;
    /// A fresh draw. Only those who play in English take part.
    const Experiment& SelectExperiment() const;
    std::optional<int> ForcedExperimentMode() const {
        return ParseMode(embeddedData->ForcedExperimentMode());
    }
    /// The one that every new player gets, or null.
    const Experiment* ForcedExperiment() const;
    int ExperimentPercentage() const { return embeddedData->individualPercentage; }
    IdleTemplateInitialiserData::OperationMode ExperimentOperationMode() const {
        return embeddedData->operationMode;
    }

    // For a debug menu. None of them changes the current experiment.
    std::optional<int> DebugExperimentMode() const { return ParseMode(embeddedData->DebugExperimentMode()); }
    std::string DebugExperimentName() const;
    /// -1 for none.
    int DebugExperiment() const;
    void SetDebugExperiment(int mode);
    void ClearDebugExperiment();

protected:
    /// `return AcquireManager<TheGameManager>();`
    virtual Ref<IdleTemplateGameManager> AcquireGameManager() = 0;
    /// `return Engine::EnumerationOf<TheExperimentMode>();`
    virtual const Engine::EnumerationInfo& ExperimentModes() const = 0;

    void OnInitialise() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;

    Ref<IdleTemplateInitialiserData> embeddedData;

private:
    void ResolveExperiments();
    void ListExperiments();
    std::optional<int> ParseMode(const std::optional<std::string>& name) const;
    const Experiment& FindExperiment(const std::string& modeName) const;
    void OnAdvertComplete(AdType adType);
    void CheckSegment();

    Ref<IdleTemplateGameManager> gameManager;
    Ref<IdleTemplateExperimentManager> experimentManager;
    Ref<MetaDataStorageIdle> metaDataStorage;
    std::vector<Experiment> designerExperiments;
    std::vector<Experiment> experimentList;
    std::optional<std::string> previousSegment;
};

}  // namespace Halvix::Template
