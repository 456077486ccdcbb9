#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Event.h"

namespace Platform {

/// The analytics SDK that understands a game's vocabulary. Reporting never throws.
class GameplayAnalytics {
public:
    enum class ProgressionStatus { Undefined, Start, Complete, Fail };
    enum class ResourceFlow { Undefined, Source, Sink };
    enum class Severity { Debug, Info, Warning, Error, Critical };
    enum class AdvertAction { Undefined, Show, FailedShow, Clicked, RewardReceived };
    enum class AdvertKind { Undefined, Banner, Interstitial, RewardedVideo, OfferWall };

    struct BusinessEvent {
        std::string currency;
        int amount = 0;  ///< In hundredths of the currency.
        std::string itemType;
        std::string itemId;
        std::string cartType;
        std::string receipt;
        std::optional<std::string> signature;
    };

    virtual ~GameplayAnalytics() = default;

    /// Also starts the fetch of the remote configuration.
    virtual void Initialise() = 0;
    virtual void SetEventSubmissionEnabled(bool enabled) = 0;
    virtual void SetCustomUserId(const std::string& id) = 0;
    /// Dimensions are numbered from 1.
    virtual void SetCustomDimension(int dimension, const std::string& value) = 0;

    /// With one to three parts.
    virtual void LogProgression(ProgressionStatus status, const std::vector<std::string>& parts,
                                std::optional<int> score) = 0;
    virtual void LogResource(ResourceFlow flow, const std::string& currency, float amount,
                             const std::string& itemType, const std::string& itemId) = 0;
    virtual void LogDesign(const std::string& id, std::optional<float> value) = 0;
    virtual void LogError(Severity severity, const std::string& message) = 0;
    virtual void LogAdvert(AdvertAction action, AdvertKind kind, const std::string& sdkName,
                           const std::string& placement) = 0;
    virtual void LogBusiness(const BusinessEvent& event) = 0;
};

/// The settings that the gameplay analytics service delivers once it has been initialised.
class RemoteConfiguration {
public:
    virtual ~RemoteConfiguration() = default;

    Engine::Event<> Updated;  ///< On the main thread.

    virtual bool Ready() const = 0;
    /// Everything, as the text that was delivered: normally a JSON object, and empty when there is none.
    virtual std::string Content() const = 0;
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
};

}  // namespace Platform
