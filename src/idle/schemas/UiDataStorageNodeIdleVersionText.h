#pragma once

#include "ui/binding/texts/TextNodes.h"

namespace Halvix::Template {

/// Shows the version, followed by the hash of the player's experiment.
class UiDataStorageNodeIdleVersionText : public UiDataStorageNodeVersionText {
protected:
    std::string Suffix() const override;
};

}  // namespace Halvix::Template
