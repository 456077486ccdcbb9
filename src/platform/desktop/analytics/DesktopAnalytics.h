/*
 * Sends the game's analytics calls to a local journal. Each recorder owns a JournalWriter holding
 * its service name, its switch and the user's facts, so turning one service off leaves the others
 * as they were. Identity calls change the writer's map whether or not it is collecting. Three of
 * the recorders take the switch straight from the game, while attribution works it out from two
 * earlier calls.
 */
#pragma once

#include <map>
#include <string>

#include "platform/analytics/Attribution.h"
#include "platform/analytics/GameplayAnalytics.h"
#include "platform/analytics/MobileBackEnd.h"
#include "platform/desktop/Replies.h"
#include "platform/desktop/analytics/AnalyticsJournal.h"

namespace Platform {

// A forward declaration is enough here because only a reference is held. Code that calls into the
// configuration must include its own header.
class DesktopRemoteConfiguration;

/// One service's lines in the journal. It starts with collection off, and writes nothing while it is.
struct JournalWriter {
    // Held by reference, so the journal must outlive every writer built on it.
    AnalyticsJournal& journal;
    std::string service;
    bool collecting = false;
    std::map<std::string, std::string> user = {};  ///< Goes with every event.

    // The data is an ordered_json, so its fields keep the order in which the caller adds them.
    void Write(const std::string& event, nlohmann::ordered_json data) const;
};

/// Records the mobile back end's events in the journal. Failing, its dependencies are unavailable.
class DesktopBackEnd : public MobileBackEnd {
public:
    // Only the journal and the name are given. The switch and the user map take the defaults in
    // JournalWriter, so no collection happens before SetCollectionEnabled(true).
    explicit DesktopBackEnd(AnalyticsJournal& journal) : writer{journal, "backEnd"} {}

    Replies replies;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    // Reads the flag at the time of the call, so a change to replies.failing shows at once,
    // without a new dependency check.
    bool HasDefaultApplication() const override { return !replies.failing; }
    void SetCollectionEnabled(bool enabled) override { writer.collecting = enabled; }
    // A second id replaces the first, as both are stored under the key "id". An id given while
    // collection is off is kept for later events.
    void SetUserId(const std::string& id) override { writer.user["id"] = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

    bool Collecting() const { return writer.collecting; }

private:
    JournalWriter writer;
};

/// Records the crash reporter's log in the journal.
class DesktopCrashReporter : public CrashReporter {
public:
    explicit DesktopCrashReporter(AnalyticsJournal& journal) : writer{journal, "crashReporter"} {}

    void SetCollectionEnabled(bool enabled) override { writer.collecting = enabled; }
    void Log(const std::string& line) override;

    bool Collecting() const { return writer.collecting; }

private:
    JournalWriter writer;
};

/// Records gameplay events in the journal.
class DesktopGameplayAnalytics : public GameplayAnalytics {
public:
    // Both arguments are kept by reference and must outlive this object.
    DesktopGameplayAnalytics(AnalyticsJournal& journal, DesktopRemoteConfiguration& configuration)
        : writer{journal, "gameplay"}, configuration(configuration) {}

    void Initialise() override;
    void SetEventSubmissionEnabled(bool enabled) override { writer.collecting = enabled; }
    void SetCustomUserId(const std::string& id) override { writer.user["id"] = id; }
    void SetCustomDimension(int dimension, const std::string& value) override;
    void LogProgression(ProgressionStatus status, const std::vector<std::string>& parts,
                        std::optional<int> score) override;
    void LogResource(ResourceFlow flow, const std::string& currency, float amount,
                     const std::string& itemType, const std::string& itemId) override;
    void LogDesign(const std::string& id, std::optional<float> value) override;
    void LogError(Severity severity, const std::string& message) override;
    void LogAdvert(AdvertAction action, AdvertKind kind, const std::string& sdkName,
                   const std::string& placement) override;
    void LogBusiness(const BusinessEvent& event) override;

    bool Collecting() const { return writer.collecting; }

private:
    JournalWriter writer;
    DesktopRemoteConfiguration& configuration;
};

/// Records attribution events in the journal. No campaign brings a player to the desktop, so it has no links
/// to resolve.
class DesktopAttribution : public Attribution {
public:
    explicit DesktopAttribution(AnalyticsJournal& journal) : writer{journal, "attribution"} {}

    void Configure(const AttributionSettings& newSettings) override { settings = newSettings; }
    // Does not start collection by itself. It only meets one of the two conditions that
    // ResumeTracking checks.
    void Initialise() override { initialised = true; }
    void SetCustomUserId(const std::string& id) override { writer.user["id"] = id; }
    void OptInToTracking() override { optedIn = true; }
    // Initialise and OptInToTracking must both have come first, in either order. The flag is
    // worked out only here: after Initialise, ResumeTracking, OptInToTracking it is still false,
    // and a second ResumeTracking is needed.
    void ResumeTracking() override { writer.collecting = initialised && optedIn; }
    // Leaves initialised and optedIn as they are, so ResumeTracking alone can start collection
    // again.
    void StopTracking() override { writer.collecting = false; }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& attributes) override;
    void LogAdvertRevenue(const AttributedAdvertRevenue& revenue) override;
    void LogPurchase(const Product& product, bool restored) override;

    const AttributionSettings& Settings() const { return settings; }
    bool Collecting() const { return writer.collecting; }

private:
    JournalWriter writer;
    AttributionSettings settings;
    bool initialised = false;
    bool optedIn = false;
};

}  // namespace Platform
