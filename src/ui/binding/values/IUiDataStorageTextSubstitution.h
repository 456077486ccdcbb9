#pragma once

#include <string>

namespace Halvix {

/// A node whose text can fill the placeholder "{identifier}" in another node's text.
class IUiDataStorageTextSubstitution {
public:
    virtual ~IUiDataStorageTextSubstitution() = default;

    virtual bool Assigned() const = 0;
    virtual const std::string& SubstitutionIdentifier() const = 0;
    // Views call these two every frame, so they give a text that the node keeps until the next call.
    virtual const std::string& AssignedText() const = 0;
    virtual const std::string& Format(const std::string& originalText) = 0;
};

}  // namespace Halvix
