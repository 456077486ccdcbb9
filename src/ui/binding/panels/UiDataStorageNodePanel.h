#pragma once

#include "ui/binding/nodes/UiDataStorageNode.h"

namespace Halvix {

/// The base of a screen's schema: the one node whose fields name the others that game code drives.
class UiDataStorageNodePanel : public UiDataStorageNode {
protected:
    UiDataStorageNodePanel() = default;
};

}  // namespace Halvix
