#pragma once

#include "support/platform/PlatformTest.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

class BasicTemplateGameManager;

/// A test that starts a game on the real initialiser, with the shipped content, the desktop's stand-ins, a
/// data folder and a phone's screen.
class TemplateTest : public Platform::PlatformTest {
protected:
    /// Which privacy law applies: none, the GDPR or the CCPA.
    enum class Region { Neither, Gdpr, Ccpa };

    TemplateTest();

    /// The first scene has an initialiser of this registered class, with any further fields ("a: 1, b: 2").
    /// Its asset scene is "TestAssets", which is empty unless the test adds "scenes/TestAssets.yaml" again.
    void UseInitialiser(const std::string& className, const std::string& fields = {});
    /// The JSON object that the remote configuration will deliver.
    void SetRemoteConfiguration(const std::string& json);

    /// Loads the first scene, and runs no frame.
    void Launch(Region region = Region::Neither);
    /// Whether the start-up has ended and the splash has gone.
    static bool Started();
    /// Launches and runs until then, accepting the consent panel if it shows.
    void Boot(Region region = Region::Neither);
    /// Quits, and boots a new process on the same data folder.
    void Reboot(double secondsAway = 0, Region region = Region::Neither);

    /// Empty during a restart.
    static Ref<BaseTemplateInitialiser> TemplateInitialiser();

    /// The first active object whose path ends like this, such as "Welcome/Content/Accept". Empty for none.
    static Ref<SceneObject> Shown(const std::string& pathEnd);
    static std::string TextOf(const std::string& pathEnd);
    /// Waits until the object shows and has come to rest, and touches its middle.
    void Touch(const std::string& pathEnd);
    /// All that the analytics services have written.
    static std::string AnalyticsJournal();

    /// Pauses, moves the wall clock, and resumes.
    void GoAway(double seconds);
    /// Moves the clocks while the game is in the foreground, and runs one frame.
    void PassSeconds(double seconds);

    void WaitForVideo();
    /// From now on no advert loads.
    void LoseVideos();
    /// Each waits for the advert's card, and returns when the game has had the outcome.
    void FinishAdvert();
    void CancelAdvert();
    void AnswerStore(Platform::Card::Choice choice);

    std::string firstScene = "TestGame";

private:
    static Ref<BasicTemplateGameManager> BasicGame();
};

}  // namespace Halvix::Template
