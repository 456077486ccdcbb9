#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/scene/Asset.h"

namespace Engine {

class Resources;

/// One file of a Resources, and what has been made from it.
struct ContentFile : std::enable_shared_from_this<ContentFile> {
    struct Dependency {
        std::weak_ptr<ContentFile> file;
        WeakRef<Object> object;
    };

    bool IsYaml() const { return extension == ".yaml"; }
    bool IsScene() const;
    /// The name without its folders, in its own letter case.
    std::string Stem() const;
    std::string Bytes() const;
    /// Parsed on first use.
    const ContentNode& Document();

    /// Something of it has been unloaded or, for a template, something that it refers to.
    bool Stale();
    /// Whether anything but the file's own objects holds one of them.
    bool HeldFromOutside() const;
    /// Destroys what was made.
    void Discard();

    Resources* owner = nullptr;
    std::string path;
    std::string extension;  ///< In lower case.
    std::string diskPath;
    std::optional<std::string> bytes;  ///< For a file that is not on disk.
    std::optional<ContentNode> document;

    Ref<Object> main;                ///< The asset, or the template's root.
    std::vector<Ref<Asset>> assets;  ///< Every other asset that the file made.
    std::unordered_map<std::string, std::size_t> embeddedIndices;
    std::vector<Dependency> dependencies;
    bool checkingStaleness = false;
};

}  // namespace Engine
