#pragma once

#include "template/managers/GameManagerEnumerations.h"

namespace Halvix::Template {

// The names of these members are written into events.

enum class Flow { Sink, Source };
enum class ContinueState { Offered, Claimed };
enum class ContinueReason { Interval, Score, IntervalAndScore };
enum class PromotionState { Served, Clicked };
enum class ProductClass { Basic, Premium, Special, Environment };

}  // namespace Halvix::Template
