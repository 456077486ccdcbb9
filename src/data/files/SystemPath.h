#pragma once

#include <string>

#include "data/files/BasePath.h"

namespace Halvix {

/// An absolute path on the device. The well-known folders belong to the runtime, so ask for them on the main
/// thread.
class SystemPath : public PathManipulation<SystemPath, BaseAbsolutePath> {
public:
    explicit SystemPath(std::string pathString)
        : PathManipulation(typeid(SystemPath), std::move(pathString)) {}

    static SystemPath CreateFullPath(const BaseRelativePath& relativePath);

    static SystemPath CurrentPath();
    /// The game's content.
    static SystemPath DataPath();
    static SystemPath ProjectPath();
    static SystemPath StreamingAssetsPath();
    static SystemPath TemporaryCachePath();

    /// The runtime's data folder. A runtime without one gets a temporary folder, which ends with it.
    static SystemPath PersistentRoot();
    /// "Data" and "Logs" in that folder, made when they are missing.
    static SystemPath PersistentDataPath();
    static SystemPath LogPath();
};

namespace FilenameHelper {

/// The "file" URL of a path.
std::string GetFileUrl(const SystemPath& path);

}  // namespace FilenameHelper

}  // namespace Halvix
