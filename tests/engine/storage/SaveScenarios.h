#pragma once

#include <gmock/gmock.h>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "support/engine/FileSystemSteps.h"
#include "support/engine/Mounts.h"
#include "support/engine/TemporaryFolder.h"

// The saves in trouble and the storages that the crash test and the fault test start a game on, and the game
// that they start.
namespace Engine {

/// The level that a start finds; nothing for a new game.
using Level = std::optional<int>;

std::string Shown(Level level);

/// The bytes of a save of the level, made in a folder of its own.
std::string SaveOf(int level);
/// Leaves a commit of the level in the save's log, as a game killed after its save returned does.
void KillAfterSaving(const std::string& folder, int level);

/// What the game starts on, and what it does there.
struct Scenario {
    const char* name;
    std::function<void(const std::string& folder)> make;  ///< Lays out the folder.
    Level before;                                         ///< What a start finds there.
    int saved;                                            ///< The level that the game then saves.
    std::vector<std::string> kept;  ///< Files whose bytes must stay whole, each in some file of the folder.
    Level copy;                     ///< What the last good copy holds, if there is one.
    bool readable = false;          ///< The save can be read, so its copy is older.
};

/// The crash test's: a save that cannot be read, or has gone, or a killed game's log.
const std::vector<Scenario>& SavesInTrouble();

void PrintTo(const Scenario& scenario, std::ostream* out);

/// Where the folder lies.
struct Storage {
    const char* name;
    /// Mounts a disk over the folder; none for the temporary folder's own.
    std::function<std::optional<Testing::Mount>(const std::string& folder)> mount;
    bool noExchangeNorLink = false;  ///< The game meets a stand-in for a file system without both.
    bool noExchange = false;         ///< Or for one that can link, but not exchange two names.
};

const std::vector<Storage>& SaveStorages();

void PrintTo(const Storage& storage, std::ostream* out);

/// How a game went that ran to its end.
struct Played {
    std::optional<std::string> refusal;  ///< Why its start refused to begin, with an IoError.
    Level found;                         ///< Otherwise, what its start found.
    bool saved = false;                  ///< And whether its save said that it held.
};

/// A game on a scenario's folder, on a storage.
class SaveGameTest : public testing::TestWithParam<std::tuple<Scenario, Storage>> {
protected:
    void SetUp() override;

    /// The storage's options, for the folder.
    Testing::StepOptions Options() const;
    /// The game: it starts on the folder, laid out afresh, saves its level and ends.
    Testing::SteppedRun Play(Testing::StepOptions options) const;
    /// What a game that returned tells of itself.
    static Played Result(const Testing::SteppedRun& run);
    /// A start on the folder as it is, without trouble: it gives the level that it found.
    Testing::SteppedRun Look() const;
    /// The level, and what it means in the scenario: an older copy over a save that could be read, or a new
    /// game over progress.
    std::string Found(Level level) const;
    /// The kept files whose bytes are in no file of the folder, of those not told yet in `lost`.
    std::vector<std::string> Lost(std::vector<bool>& lost) const;

    const Scenario& scenario = std::get<0>(GetParam());
    const Storage& storage = std::get<1>(GetParam());
    const Testing::TemporaryFolder original, folder;
    std::vector<std::string> kept;  ///< What the scenario's kept files held.
    std::optional<Testing::Mount> disk;
};

/// Makes the folder hold what the original holds, and nothing else.
void LayOut(const std::string& original, const std::string& folder);

bool InSomeFile(const std::string& folder, const std::string& bytes);

/// The bytes of each file, and an empty text for each folder, by path under the folder.
std::map<std::string, std::string> Contents(const std::string& folder);

}  // namespace Engine
