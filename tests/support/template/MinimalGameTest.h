/*
 * Builds the smallest game that the template can run, steered by a script that the test fills in.
 * The test's constructor names the initialiser in the first scene, the initialiser acquires the
 * managers, and the game manager asks the script for its answers and records there what it was
 * told to do. Choices that affect the start-up must be in the script before the launch.
 */
#pragma once

#include "support/template/TemplateTest.h"
#include "template/startup/StandaloneTemplate.h"

namespace Halvix::Template {

/// What a test wants of the minimal game, and what that has done. A service, so it outlasts a restart.
struct MinimalGameScript {
    // Where the start-up throws: before any manager has been acquired, or later, when the game
    // manager sets up its scene.
    enum class Failure { None, InInitialise, InSetupScene };

    Failure failure = Failure::None;
    bool canStart = true;
    bool reminders = false;

    // Counts only the set-ups that ran to their end, so one that throws leaves it unchanged.
    int setUps = 0;
    std::vector<std::string> notificationRequests;
};

/// The least that a game adds to the template, with some of its insides laid open.
class MinimalGameManager : public StandaloneGameManager {
public:
    using StandaloneGameManager::DebugInfoText;
    using StandaloneGameManager::ShowingGdpr;

protected:
    // The script is read at each call, so a test can change the answer while the game runs.
    bool CanStartGame() const override { return Service<MinimalGameScript>().canStart; }
    bool ShowReminderNotifications() const override { return Service<MinimalGameScript>().reminders; }

    void SetupScene(const Ref<IScene>& scene) override {
        auto& script = Service<MinimalGameScript>();
        if (script.failure == MinimalGameScript::Failure::InSetupScene)
            throw InvalidOperationError("No pins & balls");
        StandaloneGameManager::SetupScene(scene);
        ++script.setUps;
    }

    void ShowEnableNotificationsRequest(const std::string& title, const std::string&,
                                        const std::string&) override {
        // Only the title is kept, in the order of the requests, and no panel opens.
        Service<MinimalGameScript>().notificationRequests.push_back(title);
    }
};

class MinimalGameInitialiser : public BaseTemplateInitialiser {
public:
    using BaseTemplateInitialiser::AcquiredManagers;
    using BaseTemplateInitialiser::SetDebugOffsetDays;

    Ref<BaseTemplateGameManager> BaseGameManager() const override { return GetManager<MinimalGameManager>(); }
    Ref<BaseTemplateExperimentManager> BaseExperimentManager() const override {
        return GetManager<StandaloneExperimentManager>();
    }

protected:
    void OnInitialise() override {
        if (Service<MinimalGameScript>().failure == MinimalGameScript::Failure::InInitialise) {
            throw InvalidOperationError("No pins & balls");
        }
        // The experiment manager has to be there before the base class initialises, and the game
        // manager is acquired on top of what the base class has set up.
        AcquireManager<StandaloneExperimentManager>();
        BaseTemplateInitialiser::OnInitialise();
        AcquireManager<MinimalGameManager>();
    }
};

/// A test of the template under the minimal game.
class MinimalGameTest : public TemplateTest {
protected:
    MinimalGameTest() {
        Register<MinimalGameInitialiser>();
        // This replaces the first scene that the base constructor wrote with the standalone
        // initialiser.
        UseInitialiser("MinimalGameInitialiser");
    }

    static MinimalGameScript& Script() { return Service<MinimalGameScript>(); }
    // Valid only while an initialiser is loaded, so not before the launch or during a restart.
    // Game also needs the initialiser to have acquired its manager.
    static MinimalGameInitialiser& Root() { return *TemplateInitialiser().Cast<MinimalGameInitialiser>(); }
    static MinimalGameManager& Game() { return *Root().GetManager<MinimalGameManager>(); }
};

}  // namespace Halvix::Template
