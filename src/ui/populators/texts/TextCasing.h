#pragma once

#include <string>

namespace Halvix {

/// Changes the case of a text that is shown every frame, and works only when the text is a new one.
class TextCasing {
public:
    enum class Mode { AsIs, UpperCase, LowerCase };

    /// By the current culture's rules. The result is the argument, or lasts until the next call.
    const std::string& Apply(Mode mode, const std::string& text);

private:
    Mode lastMode = Mode::AsIs;
    std::string lastCulture;
    std::string lastText;
    std::string result;
};

}  // namespace Halvix
