#pragma once

#include "core/objects/EngineBehaviour.h"
#include "ui/manager/scrolling/IUiLocator.h"
#include "ui/manager/scrolling/ScrollRect.h"

namespace Halvix {

/// An authored locator: its rectangle's pivot, or another point of that.
class ScrollViewLocator : public EngineBehaviour, public IUiLocator {
public:
    static void Describe(Engine::Type<ScrollViewLocator>& type);

    std::string Id() const override { return locatorId; }
    Vector2 Position() const override;
    bool Active() const override { return ActiveAndEnabled(); }

private:
    std::string locatorId;
    bool overridePivot = false;
    Vector2 pivot{0.5f, 0.5f};
};

/// Scrolls until a locator is at the viewport's top right corner.
class ScrollViewSelector : public EngineBehaviour {
public:
    static void Describe(Engine::Type<ScrollViewSelector>& type);

    /// False before its first frame, so ask again. An unknown id is accepted and changes nothing, and an
    /// inactive locator is waited for.
    bool Select(const std::string& id);
    void SetNormalizedPosition(Vector2 position) { scrollRect->SetNormalisedPosition(position); }
    /// How the last selection ended: by a drag, or by arriving.
    bool Cancelled() const { return cancelled; }
    bool Finished() const { return finished; }

    void HandleCreated() override;
    UpdateState OnUpdate() override;

private:
    static constexpr float PositionDifferenceEpsilon = 0.00005f;

    Ref<IUiLocator> FindLocator(const std::string& id) const;

    Ref<ScrollRect> scrollRect;
    Ref<Engine::RectTransform> content;
    std::vector<Ref<ScrollViewLocator>> locatorList;
    std::vector<Ref<IUiLocatorContainer>> locatorContainerList;
    float smoothing = 0;
    IUiLocatorContainer::LocatorMap locatorMap;
    Ref<IUiLocator> currentLocator;
    bool cancelled = false;
    bool finished = false;
    bool ready = false;
};

}  // namespace Halvix
