#pragma once

#include <functional>
#include <utility>

#include "engine/object/Object.h"

namespace Halvix::Template {

/// Keeps something in force until it is disposed. Dropping it does not dispose it.
class Token : public Engine::Object {
public:
    explicit Token(std::function<void()> release) : release(std::move(release)) {}

    /// Only the first call does anything.
    void Dispose() {
        if (const auto action = std::exchange(release, nullptr)) action();
    }

private:
    std::function<void()> release;
};

/// Keeps the game silent.
class SoundMute final : public Token {
    using Token::Token;
};

/// Keeps the busy panel up.
class BusyBlocker final : public Token {
    using Token::Token;
};

}  // namespace Halvix::Template
