#pragma once

#include <string>

#include "engine/object/Runtime.h"
#include "game/IdleGameManager.h"

namespace Bench {

/// The tracks that the bowling game sells.
inline constexpr Halvix::Template::IdleUpgrade soldTracks[] = {
    Halvix::Template::IdleUpgrade::Product,
    Halvix::Template::IdleUpgrade::InputRate,
    Halvix::Template::IdleUpgrade::ProcessingRate,
    Halvix::Template::IdleUpgrade::ProcessingCapacity1,
    Halvix::Template::IdleUpgrade::ProcessingCapacity2,
    Halvix::Template::IdleUpgrade::OutputRate};

/// One run of the shipped game. Any error ends the program, since no figure would mean anything after it.
class Session {
public:
    /// With no data folder, nothing is saved.
    explicit Session(std::uint64_t seed = 1, const std::string& dataFolder = {});

    Engine::Runtime& GetRuntime() { return runtime; }

    /// Before the start: a save with that many lanes, and every other track at its highest level.
    void SaveHighestLevels(int lanes);
    /// Boots in simulated time, and runs until the lanes are showing.
    void Start();
    static bool LanesAreShowing();

    void RunFrame(double seconds = 1.0 / 60);
    void RunSeconds(double seconds);
    static Halvix::Bowling::IdleGameManager& Game();

private:
    Engine::Runtime runtime;
};

}  // namespace Bench
