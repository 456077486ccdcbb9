#pragma once

#include "engine/format/Format.h"
#include "support/idle/IdleTest.h"

namespace Halvix::Template {

/// The test game with no bank and no offers, and a way to write down what happens.
class EconomyTest : public IdleTest {
protected:
    EconomyTest();

    template <class... Arguments>
    void Note(std::string_view format, const Arguments&... arguments) {
        notes.push_back(Engine::Format(format, arguments...));
    }
    /// Notes the name and the arguments each time that the event is raised.
    template <class... Arguments>
    void Follow(Event<Arguments...>& event, std::string name) {
        event.Add([this, name](Arguments... arguments) {
            notes.push_back((name + ... + (" " + Word(arguments))));
        });
    }
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    /// What analytics has been told of money since the last call, as "Sink SoftCurrency Upgrade Product 10".
    std::vector<std::string> TakeResourceEvents();

private:
    template <class T>
    static std::string Word(T value) {
        if constexpr (std::is_enum_v<T>) {
            return EnumName(value);
        } else {
            return Engine::ToText(value);
        }
    }

    std::vector<std::string> notes;
    std::size_t resourceEventsTaken = 0;
};

}  // namespace Halvix::Template
