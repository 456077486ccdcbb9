#pragma once

#include "engine/storage/Preferences.h"
#include "idle/opportunities/IdleTemplateOpportunityManager.h"
#include "support/idle/TestIdleGame.h"
#include "support/idle/TestSheets.h"
#include "support/template/TemplateTest.h"

namespace Halvix::Template {

/// A test of the small test game, with the shipped HUD and shop. Change the three members and the saved
/// values, and then Boot.
class IdleTest : public TemplateTest {
protected:
    IdleTest();

    TestSheets sheets = DefaultTestSheets();
    TestIdleOptions options;
    std::string initialiserData;  ///< Further fields of the IdleTemplateInitialiserData, as "a: 1, b: 2".

    /// Adds an object template with a MetaDataStorageIdle.
    void AddSheets(const std::string& name, const TestSheets& rows);

    /// These are TemplateTest's, with the members as they are now.
    void Launch(Region region = Region::Neither);
    void Boot();
    void Reboot(double secondsAway = 0);

    static Ref<TestIdleGameManager> Game();
    static Ref<IdleTemplateOpportunityManager> Offers() { return Game()->OpportunityManager(); }
    static Engine::Preferences& Saved() { return Service<Engine::Preferences>(); }

private:
    void Prepare();
};

}  // namespace Halvix::Template
