#pragma once

#include "core/Vocabulary.h"

namespace Halvix {

class UiDataStorageNodeAnimate;

/// The view of an animate node, as the animation adjuster on the same object sees it.
class IUiAnimatePopulator {
public:
    virtual ~IUiAnimatePopulator() = default;

    virtual Ref<UiDataStorageNodeAnimate> AnimateNode() const = 0;
};

}  // namespace Halvix
