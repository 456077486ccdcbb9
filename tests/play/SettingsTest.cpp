/*
 * Plays the settings dialog by touching named controls: one test restarts the game to see that a
 * choice lasts, the other reaches the consent choices in a GDPR region.
 */
#include "support/play/DialogPlayTest.h"

namespace Halvix::Bowling {
namespace {

using Settings = DialogPlayTest;

TEST_F(Settings, VibrationIsSwitchedOffAndStaysOff) {
    Boot();
    Touch("TopBar/Settings");
    See("Dialogs/Settings");
    EXPECT_FALSE(Shown("Settings/Content/Privacy"));
    EXPECT_EQ(TextOf("Haptics/Switch/Label"), "On");
    Touch("Haptics/Switch");
    PressBack();
    EXPECT_TRUE(Goes("Dialogs/Settings"));

    // Only a choice that was stored, not merely held in memory, can still read Off now.
    Reboot();
    Touch("TopBar/Settings");
    See("Dialogs/Settings");
    EXPECT_EQ(TextOf("Haptics/Switch/Label"), "Off");
    EXPECT_FALSE(Game()->HapticEnabled());
}

TEST_F(Settings, LeadToThePrivacyChoicesWhereTheLawAsksForThem) {
    Boot(Region::Gdpr);
    Touch("TopBar/Settings");
    See("Dialogs/Settings");
    Touch("Privacy/Open");
    EXPECT_TRUE(Goes("Dialogs/Settings"));
    EXPECT_TRUE(RunUntil([] { return !Shown("Consent/Choices").Empty(); }));
}

}  // namespace
}  // namespace Halvix::Bowling
