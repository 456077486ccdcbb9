#pragma once

#include "engine/maths/Vector2.h"

/// The screen's real size, for layouts and touch thresholds. A screen of unknown density counts as a phone's.
namespace Halvix::ScreenSizeHelper {

enum class AspectRatio { Unlisted, FourByThree, SixteenByNine, SixteenByTen };

/// Inches of diagonal.
inline constexpr float DefaultScreenSize = 5.5f;

Engine::Vector2 ScreenResolution();
float ScreenDpi();
float PhysicalScreenSizeInInches();

float ConvertPixelsToInches(float pixels);
Engine::Vector2 ConvertPixelsToInches(Engine::Vector2 pixels);
float ConvertInchesToPixels(float inches);
Engine::Vector2 ConvertInchesToPixels(Engine::Vector2 inches);

/// Only landscape ratios are listed.
AspectRatio CurrentAspectRatio();

}  // namespace Halvix::ScreenSizeHelper
