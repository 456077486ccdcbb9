#pragma once

#include "engine/text/widgets/TextGraphic.h"
#include "engine/ui/RectTransform.h"
#include "support/engine/Gestures.h"
#include "support/ui/manager/PanelTest.h"
#include "ui/binding/Nodes.h"
#include "ui/populators/UiPopulatorTypes.h"

namespace Halvix {

/// A test of a panel with views.
class ViewTest : public PanelTest {
protected:
    ViewTest() { RegisterUiPopulatorTypes(Service<Engine::TypeRegistry>()); }

    const std::string& Shown(const std::string& name) const {
        return ComponentOf<Engine::TextGraphic>(name)->Text();
    }
    bool Active(const std::string& name) const { return Named(name)->ActiveSelf(); }
    Vector2 PlaceOf(const std::string& name) const {
        return ComponentOf<Engine::RectTransform>(name)->AnchoredPosition();
    }

    /// Sets a generic selector's state, and runs a frame.
    void Select(const std::string& selector, const std::string& state) {
        Node<UiDataStorageNodeSelector>(selector)->SetCurrentStateString(state);
        RunFrames();
    }

    /// Logs a word each time the event is raised, followed by the event's text if it has one.
    void Record(Event<>& event, const std::string& word) {
        event.Add([log = log, word] { log->push_back(word); });
    }
    void Record(Event<const std::string&>& event, const std::string& word) {
        event.Add([log = log, word](const std::string& text) { log->push_back(word + " " + text); });
    }
    using Words = std::vector<std::string>;
    Words TakeLog() { return std::exchange(*log, {}); }

private:
    std::shared_ptr<Words> log = std::make_shared<Words>();  ///< Shared, as the nodes outlive this fixture.
};

}  // namespace Halvix
