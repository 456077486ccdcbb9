#pragma once

#include "core/objects/EngineAsset.h"
#include "engine/text/widgets/PlainText.h"

namespace Halvix {

/// Fonts that are each designed for one size, the smallest first. It holds at least one.
class FontGroup : public EngineAsset {
public:
    static void Describe(Engine::Type<FontGroup>& type);

    static int FontSizeComparer(int fontSize, const Ref<Engine::Font>& font);

    const std::vector<Ref<Engine::Font>>& Fonts() const { return fontsBySize; }
    const Ref<Engine::Font>& SmallestFont() const { return At(fontsBySize, 0); }
    const Ref<Engine::Font>& LargestFont() const { return At(fontsBySize, std::ssize(fontsBySize) - 1); }
    /// The smallest that is at least this size, or else the largest.
    const Ref<Engine::Font>& GetBestFontForSize(int fontSize) const;

private:
    std::vector<Ref<Engine::Font>> fontsBySize;
};

/// A plain text that takes a font from a group, and the largest size of its best-fit range at which all of it
/// is visible. Layouts still see the authored font and size.
class TextElement : public Engine::PlainText, public IDebugLogType {
public:
    static void Describe(Engine::Type<TextElement>& type);

    void SetText(std::string_view value) override;
    float PreferredSize(Engine::Axis axis) const override;

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleRectangleChanged() override;
    void HandleParentChanged() override;
    void HandleCanvasChanged() override;

private:
    struct Choice {
        Ref<Engine::Font> font;
        int size;
    };

    /// False when it had to initialise, which fits the current text.
    bool EnsureInitialised();
    void Refit();
    void FitText(std::string_view content);
    Choice ChooseFont(std::string_view content, Vector2 extents) const;
    bool Fits(std::string_view content, const Choice& choice, Vector2 extents) const;
    Engine::TextSettings SettingsFor(const Choice& choice, Vector2 extents) const;

    Ref<FontGroup> bestFitFontGroup;
    std::optional<Choice> initial;
    mutable Engine::TextGenerator cachedTextGeneratorForBestFit;
};

}  // namespace Halvix
