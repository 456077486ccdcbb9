#pragma once

#include "core/Vocabulary.h"

namespace Halvix {

/// A named place in a scroll view's content.
class IUiLocator {
public:
    virtual ~IUiLocator() = default;

    virtual std::string Id() const = 0;
    /// In the content's local space.
    virtual Vector2 Position() const = 0;
    virtual bool Active() const = 0;
};

/// A component whose locators come and go, such as the view of a list.
class IUiLocatorContainer {
public:
    using LocatorMap = OrderedMap<std::string, Ref<IUiLocator>>;

    virtual ~IUiLocatorContainer() = default;

    virtual LocatorMap GetLocators() const = 0;
};

}  // namespace Halvix
