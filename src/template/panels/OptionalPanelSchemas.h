/*
 * Declares the nodes of seven screens as data, with no behaviour of its own. Each class is a panel
 * schema that a panel can fetch as OverlayPanel fetches its own, through GetPanelData, to set
 * values on the nodes and add handlers to the buttons. Each also has a static Describe that takes
 * the reflection type of its class. PanelSchemas.cpp has the pattern for such a method, where the
 * base is named first and each member is then registered under its own spelling.
 */
#pragma once

#include "template/panels/TemplateSelectors.h"
#include "ui/binding/Nodes.h"

// The schemas of screens that the template leaves to a game to show.
namespace Halvix::Template {

/// An offer of a bonus.
class UiDataPanelBonus : public UiDataStorageNodePanel {
public:
    static void Describe(Engine::Type<UiDataPanelBonus>& type);

    Ref<UiDataStorageNodeCanvas> rootCanvas;
    Ref<UiDataStorageNodeAnimate> bonusAnimate;
    Ref<UiDataStorageNodeButton> closeButton, proceedButton;
};

/// A video of another game.
class UiDataPanelCrossPromotion : public UiDataStorageNodePanel {
public:
    static void Describe(Engine::Type<UiDataPanelCrossPromotion>& type);

    Ref<UiDataStorageNodeCanvasGroup> canvasGroup;
    Ref<UiDataStorageNodeTransform> transform;
    Ref<UiDataStorageNodeVideoPlayer> videoPlayer;
    Ref<UiDataStorageNodeButton> button;
};

/// A debug menu, with its text and slider inputs.
class UiDataPanelDebugMenu : public UiDataStorageNodePanel {
public:
    static void Describe(Engine::Type<UiDataPanelDebugMenu>& type);

    // Takes a DebugMenuMode, so a mode added to that enumeration is a state this node can be
    // given.
    Ref<UiDataStorageNodeSelectorDebugMenuMode> modeSelector;
    Ref<UiDataStorageNodeCell> debugButtonCell;
    Ref<UiDataStorageNodeList> debugButtonList;
    Ref<UiDataStorageNodeButton> debugButton;
    // Raw text takes a finished string, as the overlay's message body does, so what is written
    // here needs no localisation key.
    Ref<UiDataStorageNodeRawText> debugButtonText, debugFPSText, debugTestText, debugInfoText;
    Ref<UiDataStorageNodeButton> debugCloseButton;
    // The text entry and the slider below each have their own toggle, cancel and accept nodes, so
    // a handler added for one leaves the other alone.
    Ref<UiDataStorageNodeSelectorToggle> debugInputToggle;
    Ref<UiDataStorageNodeInput> debugInput;
    Ref<UiDataStorageNodeRawText> debugInputText;
    Ref<UiDataStorageNodeButton> debugInputCancelButton, debugInputAcceptButton;
    Ref<UiDataStorageNodeSelectorToggle> debugSliderToggle;
    Ref<UiDataStorageNodeSlider> debugInputSlider;
    Ref<UiDataStorageNodeNumberText> debugSliderMin, debugSliderMax, debugSliderProgress;
    Ref<UiDataStorageNodeButton> debugSliderCancelButton, debugSliderAcceptButton;
};

/// A reminder that consent has been withheld.
class UiDataPanelGdprBanner : public UiDataStorageNodePanel {
public:
    static void Describe(Engine::Type<UiDataPanelGdprBanner>& type);

    Ref<UiDataStorageNodeCanvas> rootCanvas;
    Ref<UiDataStorageNodeButton> closeButton, settingsButton;
};

/// A screen that makes room for the banner.
class UiDataPanelInGame : public UiDataStorageNodePanel {
public:
    static void Describe(Engine::Type<UiDataPanelInGame>& type);

    Ref<UiDataStorageNodeSelectorToggle> bannerSelector;
};

/// The days played in a row, and the games that count towards them.
class UiDataPanelStreak : public UiDataStorageNodePanel {
public:
    static void Describe(Engine::Type<UiDataPanelStreak>& type);

    Ref<UiDataStorageNodeButton> backButton, streakButton, uploadButton;
    Ref<UiDataStorageNodeTransform> gamesSectionTransform;
    Ref<UiDataStorageNodeAspectRatioFitter> aspectRatioFitter;
    Ref<UiDataStorageNodeList> pageList, gridList;
    Ref<UiDataStorageNodeCell> gameCell;
    // The count and the text are separate nodes, so a new number can be set without touching the
    // text.
    Ref<UiDataStorageNodeNumberText> streakDayCount;
    Ref<UiDataStorageNodeText> streakDaysText;
    Ref<UiDataStorageNodeImageUrl> gameIcon;
    Ref<UiDataStorageNodeNumberText> gameHighScore;
    Ref<UiDataStorageNodeButton> gameButton;
    Ref<UiDataStorageNodeSelectorToggle> gamePlayedToggle;
};

/// Pages of tips.
class UiDataPanelTips : public UiDataStorageNodePanel {
public:
    static void Describe(Engine::Type<UiDataPanelTips>& type);

    Ref<UiDataStorageNodeCanvas> rootCanvas;
    Ref<UiDataStorageNodeCanvasGroup> rootCanvasGroup;
    Ref<UiDataStorageNodeButton> tapButton;
    // Both are of the node type that the overlay gives localisation keys for its title, unlike its
    // message body, which is raw text.
    Ref<UiDataStorageNodeText> titleText, bodyText;
    Ref<UiDataStorageNodeNumberText> pageNumber, pageCount;
    Ref<UiDataStorageNodeSelectorToggle> titleSelector, pageSelector;
};

}  // namespace Halvix::Template
