#pragma once

#include <vector>

#include "core/Vocabulary.h"
#include "engine/maths/Random.h"

namespace Halvix::Bowling {

/// One of the options, each as likely as the others. Having none is an OutOfRangeError.
template <class T>
const T& RandomChoice(const std::vector<T>& options) {
    return At(options, Service<Engine::Random>().Range(0, static_cast<int>(options.size())));
}

}  // namespace Halvix::Bowling
