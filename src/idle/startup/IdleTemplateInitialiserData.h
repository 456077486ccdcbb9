#pragma once

#include <optional>
#include "core/objects/EngineAsset.h"
#include "template/sheets/MetaDataStorageIdle.h"

namespace Halvix::Template {

/// One arm of the A/B test of the sheets: a control group, or a designer's experiment. The modes are the
/// members of an enumeration that the game declares, held here as their numbers.
struct IdleExperiment {
    static void Describe(Engine::Type<IdleExperiment>& type);

    static IdleExperiment Control(std::string name);
    /// Gives the entry its mode and its hash, when it names one of `modes`.
    void Resolve(const Engine::EnumerationInfo& modes);

    /// Empty for a control group, and for an entry whose mode the game does not have.
    std::optional<int> Mode() const { return mode; }
    bool EnumValid() const { return mode.has_value(); }
    bool Default() const { return !controlName.empty(); }
    std::string ModeName() const { return EnumValid() ? modeString : controlName; }
    /// Six hexadecimal digits that stand for the mode where its name must not show.
    const std::string& Hash() const { return hash; }

    int position = -1;  ///< In the designer's list.
    std::string modeString;
    int legacyMode = 0;  ///< Older data named the mode by its number, and is not `repaired`.
    bool repaired = false;
    Ref<MetaDataStorageIdle> metaDataStorage;  ///< Empty for the default sheets.

private:
    std::string controlName;
    std::optional<int> mode;
    std::string hash;
};

/// The designer's experiments, and the sheets that everyone else plays with.
class IdleTemplateInitialiserData : public EngineAsset {
public:
    enum class OperationMode { AndroidOnly, IosOnly, Both };

    static void Describe(Engine::Type<IdleTemplateInitialiserData>& type);

    /// Both give the name of a mode.
    std::optional<std::string> ForcedExperimentMode() const;
    std::optional<std::string> DebugExperimentMode() const;

    OperationMode operationMode = OperationMode::AndroidOnly;
    Ref<MetaDataStorageIdle> defaultMetaData;
    bool forceExperimentOnNewPlayers = false;
    std::string modeToForce;
    int individualPercentage = 5;  ///< The share of players in each arm after the first.
    std::vector<IdleExperiment> experimentList;
    bool useDebugExperiment = false;
    std::string debugExperimentMode;
};

}  // namespace Halvix::Template
