#pragma once

#include "engine/object/Time.h"
#include "support/engine/UiTest.h"
#include "support/ui/populators/ViewTest.h"

namespace Halvix {

/// A test of one node, "data", and of the views that name it.
class WidgetViewTest : public ViewTest {
protected:
    /// Loads a panel with that node, and with an object "View". `object` is the rest of what is in its
    /// braces.
    template <class NodeType>
    Ref<NodeType> Show(const std::string& object, const std::string& nodeFields = {},
                       const std::string& otherNodes = {}) {
        const std::string type(Engine::TypeOf<NodeType>().Name());
        LoadPanel("data: {" + type + ": {" + nodeFields + "}}\n" + otherNodes,
                  "- {name: View, " + object + "}");
        RunFrames();
        return Node<NodeType>("data");
    }
    template <class T>
    Ref<T> Widget() const {
        return ComponentOf<T>("View");
    }
};

}  // namespace Halvix
