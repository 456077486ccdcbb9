#pragma once

#include "data/scenes/DebugManager.h"

namespace Halvix::Bowling {

/// Describes an entry of the debug menu that has no value: setting it runs `action(T&)`.
template <class T, class Action>
void DescribeDebugOption(Engine::Type<T>& type, const char* name, Action action) {
    type.Property(
        name, [](const T&) { return false; }, [action](T& target, bool) { action(target); },
        Engine::RunTimeOnly(), DebugManager::OptionAttribute(name, DebugManager::OptionFlag::HideValue));
}

}  // namespace Halvix::Bowling
