#include "ui/binding/UiFormatting.h"

#include <cmath>

#include "engine/format/Format.h"
#include "engine/format/NumberFormat.h"
#include "engine/maths/Maths.h"

namespace Halvix {

std::string UiFormatting::ShortValue(double value, std::string_view shortFormat) {
    std::string text;
    AppendShortValue(text, value, shortFormat);
    return text;
}

void UiFormatting::AppendShortValue(std::string& text, double value, std::string_view shortFormat) {
    const std::size_t start = text.size();
    Engine::AppendNumber(text, std::abs(value), "0");
    const std::size_t digits = text.size() - start;
    if (digits < 5 || !std::isfinite(value)) {
        text.resize(start);
        Engine::AppendNumber(text, value, shortFormat);
        return;
    }

    const std::size_t beforePoint = 1 + (digits - 1) % 3;
    const std::size_t suffix = (digits - 1) / 3 - 1;
    text.resize(start + 3);
    if (beforePoint < 3) text.insert(start + beforePoint, 1, '.');
    if (value < 0) text.insert(start, 1, '-');
    text += suffix < StringSuffixes.size() ? StringSuffixes[suffix] : "??";
}

std::string UiFormatting::FormatTime(double seconds, std::string_view format) {
    return Engine::TimeSpan::FromSeconds(seconds).ToString(format);
}

void UiFormatting::FormatTimeDynamic(std::string& text, float time, int minutesThreshold) {
    using Engine::Maths::FloorToInt;
    const int hours = FloorToInt(time / 3600);
    const float rest = time - 3600.0f * static_cast<float>(hours);
    const int minutes = FloorToInt(rest / 60);
    const int seconds = FloorToInt(std::fmod(rest, 60.0f));

    if (hours > 0) {
        text = Engine::Format(minutes > 0 ? "{0}h {1}m" : "{0}h", hours, minutes);
    } else if (minutes > minutesThreshold) {
        text = Engine::Format("{0}m", minutes);
    } else {
        text = Engine::Format(minutes > 0 ? "{0}m {1}s" : "{1}s", minutes, seconds);
    }
}

}  // namespace Halvix
