/*
 * Registers the loading screen's transition, canvas and tip text with reflection, each under a
 * text name, on top of what the panel base describes.
 */
#include "ui/binding/panels/UiDataPanelLoadingScreen.h"

#include "ui/binding/layout/LayoutNodes.h"
#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"
#include "ui/binding/texts/TextNodes.h"

namespace Halvix {

void UiDataPanelLoadingScreen::Describe(Engine::Type<UiDataPanelLoadingScreen>& type) {
    type.Base<UiDataStorageNodePanel>()
        .Field("mainLoadingTransition", &UiDataPanelLoadingScreen::mainLoadingTransition)
        .Field("canvas", &UiDataPanelLoadingScreen::canvas)
        .Field("tipText", &UiDataPanelLoadingScreen::tipText);
}

}  // namespace Halvix
