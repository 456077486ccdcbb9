#pragma once

#include "ui/binding/panels/UiDataStorageNodePanel.h"

namespace Halvix {

class UiDataStorageNodeCanvas;
class UiDataStorageNodeText;

/// The nodes of the UI manager's loading screen.
class UiDataPanelLoadingScreen : public UiDataStorageNodePanel {
public:
    static void Describe(Engine::Type<UiDataPanelLoadingScreen>& type);

    Ref<UiDataStorageNodeAnimate> mainLoadingTransition;
    Ref<UiDataStorageNodeCanvas> canvas;
    Ref<UiDataStorageNodeText> tipText;
};

}  // namespace Halvix
