#pragma once

#include <any>

#include "core/Vocabulary.h"
#include "engine/scene/Component.h"
#include "engine/ui/widgets/Button.h"

namespace Engine {
class Image;
class RichText;
class Sprite;
class Texture;
}  // namespace Engine

namespace Halvix::Template {

/// One row of a debug report: an icon and a text, which can be pressed.
class ReportEntry : public Engine::Component, public Engine::IClickHandler {
public:
    using Callback = std::function<void(const Ref<ReportEntry>&)>;

    static void Describe(Engine::Type<ReportEntry>& type);

    /// With no picture the icon is hidden.
    void Init(std::any logType, const Ref<Engine::Texture>& texture, std::string_view label,
              Colour background, Callback triggerCallback);
    void Init(std::any logType, const Ref<Engine::Sprite>& sprite, int spriteIndex, std::string_view label,
              Colour background, Callback triggerCallback);

    const std::any& LogType() const { return type; }
    int SpriteIndex() const { return m_SpriteIndex; }
    std::string Text() const;

    void OnPointerClick(const Engine::PointerEvent&) override;

private:
    Ref<Engine::Image> m_BGImage;
    Ref<Engine::Image> m_IconImage;
    Ref<Engine::RichText> m_LabelRichText;
    Callback m_ClickedCallback;
    int m_SpriteIndex = 0;
    std::any type;
};

/// The authored look of the debug console.
class DebugConsoleStreamer : public Engine::Component {
public:
    static void Describe(Engine::Type<DebugConsoleStreamer>& type);

    Colour m_ReportEntryBGColor{0, 0, 1, 1};
    std::string m_ToggleLabelFormat = "<size=40><sprite index={0}></size>{1}";
};

/// The authored look of the report of loaded resources.
class DebugProfileReport : public Engine::Component {
public:
    static void Describe(Engine::Type<DebugProfileReport>& type);

    Colour m_ReportEntryBGColor{0, 0, 0, 0};
    std::vector<std::string> m_TabTitles{"TEXTURES", "MATERIALS", "MESHES", "MISSING"};
};

}  // namespace Halvix::Template
