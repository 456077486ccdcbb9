#pragma once

#include <string>

#include "data/files/BasePath.h"

namespace Halvix {

/// A path inside the project.
class EnginePath : public PathManipulation<EnginePath, BaseRelativePath> {
public:
    explicit EnginePath(std::string pathString)
        : PathManipulation(typeid(EnginePath), std::move(pathString)) {}

protected:
    using PathManipulation::PathManipulation;
};

/// A path inside a "Resources" folder of the project.
class ResourcesPath : public EnginePath {
public:
    struct Manipulator : BasePath::Manipulator {
        /// The name by which the resource is loaded: "Resources/Icons/star.png" gives "Icons/star".
        static std::string GetAsString(const ResourcesPath& path);
    };

    explicit ResourcesPath(std::string pathString)
        : EnginePath(typeid(ResourcesPath), std::move(pathString)) {}

    ResourcesPath GetDirectory() const { return ResourcesPath(GetDirectoryString()); }
};

}  // namespace Halvix
