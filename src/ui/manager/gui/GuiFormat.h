/*
 * Value types that say what a GUI element shows, in which style, with how much room around it and
 * within which size limits. An element keeps a GuiFormat and asks it for these while it is
 * measured and drawn. Style and alignment are optional, so that an element or group can tell one
 * that was not given from one that was, and pick its own default.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/Vocabulary.h"
#include "engine/gui/GuiStyle.h"

namespace Halvix {

using Engine::GuiContent;
using Engine::GuiStyle;

/// Room around a GUI element.
struct GuiPadding {
    float top = 0;
    float left = 0;
    float bottom = 0;
    float right = 0;

    static constexpr GuiPadding Zero() { return {}; }

    Vector2 TopLeft() const { return {left, top}; }
    Vector2 BottomRight() const { return {right, bottom}; }
    // Both sides together: a padding of 1 above and 1 below adds 2 to the height.
    Vector2 Size() const { return TopLeft() + BottomRight(); }
    Vector2 CalculatePaddedSize(Vector2 size) const { return size + Size(); }
};

/// Limits on the size of a GUI element. A limit of 0 is none.
struct GuiAlignment {
    Vector2 minSize;
    Vector2 maxSize;

    // The 0 leaves the height without a limit.
    static GuiAlignment FixedWidth(float width) { return FixedSize(width, 0); }
    static GuiAlignment FixedHeight(float height) { return FixedSize(0, height); }
    static GuiAlignment FixedSize(float size) { return FixedSize(size, size); }
    static GuiAlignment FixedSize(float horizontalSize, float verticalSize) {
        return FixedSize(Vector2(horizontalSize, verticalSize));
    }
    // Equal limits force the size: with 40, both 25 and 90 come out as 40.
    static GuiAlignment FixedSize(Vector2 size) { return {size, size}; }

    float CalculateWidth(float width) const { return Limit(width, minSize.x, maxSize.x); }
    float CalculateHeight(float height) const { return Limit(height, minSize.y, maxSize.y); }

private:
    static float Limit(float size, float min, float max) {
        // The maximum is applied last and wins a conflict: a size of 10 with a minimum of 50 and a
        // maximum of 30 becomes 50, then 30.
        if (min > 0) size = std::max(min, size);
        return max > 0 ? std::min(size, max) : size;
    }
};

/// What a GUI element shows and how. A text or a content converts into one without a style.
class GuiFormat {
public:
    static constexpr GuiPadding DefaultPadding{.top = 1, .bottom = 1};

    GuiFormat(GuiContent content, std::optional<GuiStyle> style = {}, GuiPadding padding = DefaultPadding,
              std::optional<GuiAlignment> alignment = {})
        : content(std::move(content)), style(style), padding(padding), alignment(alignment) {}
    GuiFormat(const std::string& text) : GuiFormat(GuiContent(text)) {}
    // Needed beside the string overload, because a literal would otherwise take two user-defined
    // conversions, and C++ applies only one implicitly.
    GuiFormat(const char* text) : GuiFormat(GuiContent(text)) {}
    // Explicit, so that a style passed by mistake where a format is expected does not turn into
    // one without content.
    explicit GuiFormat(const GuiStyle& style) : GuiFormat(GuiContent(), style) {}

    /// Without content: no style, and three of the skin's.
    static GuiFormat Blank() { return GuiContent(); }
    // These three read the skin at the moment of the call, so a skin that is swapped later does
    // not change a format already made.
    static GuiFormat Box();
    static GuiFormat Button();
    static GuiFormat Label();

    const GuiContent& Content() const { return content; }
    const std::optional<GuiStyle>& Style() const { return style; }
    const GuiPadding& Padding() const { return padding; }
    const std::optional<GuiAlignment>& Alignment() const { return alignment; }
    bool HasStyle() const { return style.has_value(); }
    bool HasContent() const { return !content.Empty(); }
    Vector2 CalculatePaddedSize(Vector2 size) const { return padding.CalculatePaddedSize(size); }

private:
    GuiContent content;
    std::optional<GuiStyle> style;
    GuiPadding padding;
    std::optional<GuiAlignment> alignment;
};

/// A format that also carries layout options for its caller. The elements do not read them.
class GuiFormatLayout : public GuiFormat {
public:
    GuiFormatLayout(GuiContent content = {}, std::optional<GuiStyle> style = {},
                    std::vector<Engine::GuiLayoutOption> options = {})
        : GuiFormat(std::move(content), style), options(std::move(options)) {}
    GuiFormatLayout(const std::string& text) : GuiFormat(text) {}
    GuiFormatLayout(const char* text) : GuiFormat(text) {}

    // Passing this object where a GuiFormat is taken by value copies only the base part and leaves
    // the options behind.
    std::vector<Engine::GuiLayoutOption> options;
};

}  // namespace Halvix
