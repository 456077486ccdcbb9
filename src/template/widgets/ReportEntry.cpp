#include "template/widgets/ReportEntry.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/widgets/RichText.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"

namespace Halvix::Template {

void ReportEntry::Describe(Engine::Type<ReportEntry>& type) {
    type.Base<Component>()
        .Field("m_BGImage", &ReportEntry::m_BGImage)
        .Field("m_IconImage", &ReportEntry::m_IconImage)
        .Field("m_LabelRichText", &ReportEntry::m_LabelRichText);
}

void ReportEntry::Init(std::any logType, const Ref<Engine::Texture>& texture, std::string_view label,
                       Colour background, Callback triggerCallback) {
    Init(std::move(logType), texture ? Engine::Sprite::Create(texture) : nullptr, m_SpriteIndex, label,
         background, std::move(triggerCallback));
}

void ReportEntry::Init(std::any logType, const Ref<Engine::Sprite>& sprite, int spriteIndex,
                       std::string_view label, Colour background, Callback triggerCallback) {
    type = std::move(logType);
    if (m_BGImage) m_BGImage->SetColour(background);
    m_IconImage->SetSprite(sprite);
    m_IconImage->GetSceneObject()->SetActive(static_cast<bool>(sprite));
    m_SpriteIndex = spriteIndex;
    m_LabelRichText->SetText(label);
    m_ClickedCallback = std::move(triggerCallback);
}

std::string ReportEntry::Text() const {
    return m_LabelRichText->Text();
}

void ReportEntry::OnPointerClick(const Engine::PointerEvent&) {
    if (const Callback callback = m_ClickedCallback) callback(this);
}

void DebugConsoleStreamer::Describe(Engine::Type<DebugConsoleStreamer>& type) {
    type.Base<Component>()
        .Field("m_ReportEntryBGColor", &DebugConsoleStreamer::m_ReportEntryBGColor)
        .Field("m_ToggleLabelFormat", &DebugConsoleStreamer::m_ToggleLabelFormat);
}

void DebugProfileReport::Describe(Engine::Type<DebugProfileReport>& type) {
    type.Base<Component>()
        .Field("m_ReportEntryBGColor", &DebugProfileReport::m_ReportEntryBGColor)
        .Field("m_TabTitles", &DebugProfileReport::m_TabTitles);
}

}  // namespace Halvix::Template
