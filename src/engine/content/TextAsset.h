#pragma once

#include <string>

#include "engine/scene/Asset.h"

namespace Engine {

/// A ".txt", ".csv" or ".json" file of the content.
class TextAsset final : public Asset {
public:
    TextAsset(std::string path, std::string text) : path(std::move(path)), text(std::move(text)) {}

    /// From the content folder, for messages.
    const std::string& Path() const { return path; }
    const std::string& Text() const { return text; }

private:
    std::string path;
    std::string text;
};

}  // namespace Engine
