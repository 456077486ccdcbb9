/*
 * Derives the well-known folders from the current runtime and turns paths into URLs. The project
 * and streaming folders hang off DataPath, and the data, log and temporary folders off
 * PersistentRoot. Both roots ask the runtime on every call and fall back to an engine service when
 * it names no folder.
 */
#include "data/files/SystemPath.h"

#include <cstdlib>
#include <filesystem>

#include "core/utilities/UriExtensions.h"
#include "data/files/Directory.h"
#include "engine/object/Runtime.h"

namespace Halvix {
namespace {

struct ScratchFolder {
    ScratchFolder() : path(std::filesystem::temp_directory_path() / "lanes-XXXXXX") {
        // mkdtemp overwrites the six X characters in place, so path holds the real name from here
        // on.
        if (!mkdtemp(path.data())) throw Engine::IoError("Cannot make " + path);
    }
    ~ScratchFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path;
};

struct FirstDirectory {
    SystemPath path{"."};
};

SystemPath GetPersistentDataPath(std::string category) {
    const SystemPath path = SystemPath::PersistentRoot().AppendRelativePath(std::move(category));
    Directory::EnsureExists(path);
    return path;
}

}  // namespace

SystemPath SystemPath::CreateFullPath(const BaseRelativePath& relativePath) {
    return SystemPath(GetFullPathString(relativePath));
}

SystemPath SystemPath::CurrentPath() {
    return Engine::Service<FirstDirectory>().path;
}

SystemPath SystemPath::DataPath() {
    const std::vector<std::string>& folders = Engine::Runtime::Current().ContentFolders();
    return folders.empty() ? CurrentPath() : SystemPath(folders.front());
}

SystemPath SystemPath::ProjectPath() {
    return DataPath().AppendRelativePath("..");
}

SystemPath SystemPath::StreamingAssetsPath() {
    return DataPath().AppendRelativePath("StreamingAssets");
}

// Unlike the data and log folders, this one is not created here.
SystemPath SystemPath::TemporaryCachePath() {
    return PersistentRoot().AppendRelativePath("Temporary");
}

SystemPath SystemPath::PersistentRoot() {
    const std::string& folder = Engine::Runtime::Current().DataFolder();
    return SystemPath(folder.empty() ? Engine::Service<ScratchFolder>().path : folder);
}

SystemPath SystemPath::PersistentDataPath() {
    return GetPersistentDataPath("Data");
}

SystemPath SystemPath::LogPath() {
    return GetPersistentDataPath("Logs");
}

std::string FilenameHelper::GetFileUrl(const SystemPath& path) {
    std::string url = "file://";
    for (const std::string& segment : path.Split()) {
        // Each segment is escaped alone, so the slashes between them stay separators.
        if (!segment.empty()) url += '/' + UriExtensions::EscapeText(segment);
    }
    return url;
}

}  // namespace Halvix
