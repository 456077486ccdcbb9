#pragma once

#include "ui/binding/controls/ValueControlNodes.h"
#include "ui/binding/presentation/EffectNodes.h"
#include "ui/populators/UiPopulator.h"

namespace Halvix::Template {

class Badge;
class TabView;

/// Shows a node's count on a badge. The badge hides its own object, so this belongs on one above it.
class UiBadgePopulator : public UiNodePopulator<UiDataStorageNodeBadge> {
public:
    static void Describe(Engine::Type<UiBadgePopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<Badge> badge;  ///< Unless it is named, the first one below.
    IntegerValue count;
};

/// Binds a tab strip to a node. Strips that share a node tell it their current tabs under their own ids.
class UiTabViewPopulator : public UiNodePopulator<UiDataStorageNodeTabView> {
public:
    static void Describe(Engine::Type<UiTabViewPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<TabView> tabView;
    std::string id;

    IntegerValue current;
    IntegerValue count;
    BooleanValue minimised;
    int currentValue = -1;
    int countValue = -1;
};

}  // namespace Halvix::Template
