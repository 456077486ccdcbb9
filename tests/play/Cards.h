#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/widgets/TextGraphic.h"
#include "engine/ui/RectTransform.h"

// A list's rows all have one name, so a test tells them apart as a player does: by what they say.
namespace Halvix {

/// All that can be read on or under the object.
inline std::vector<std::string> TextsOn(const Engine::Ref<Engine::SceneObject>& object) {
    std::vector<std::string> texts;
    for (const auto& graphic : object->GetComponentsInChildren<Engine::TextGraphic>())
        texts.push_back(graphic->Text());
    return texts;
}

/// The tile or row with that title. Empty for none.
inline Engine::Ref<Engine::SceneObject> CardIn(const Engine::Ref<Engine::SceneObject>& list,
                                               const std::string& title) {
    for (const auto& graphic : list->GetComponentsInChildren<Engine::TextGraphic>()) {
        if (graphic->Text() == title) return graphic->GetTransform()->Parent()->GetSceneObject();
    }
    return nullptr;
}

/// In screen pixels.
inline Engine::Vector2 MiddleOf(const Engine::Ref<Engine::SceneObject>& object) {
    const auto corners = object->GetComponent<Engine::RectTransform>()->WorldCorners();
    return (corners[0].XY() + corners[2].XY()) / 2;
}

}  // namespace Halvix
