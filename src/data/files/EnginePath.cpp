#include "data/files/EnginePath.h"

#include "engine/format/Strings.h"
#include "engine/object/Errors.h"

namespace Halvix {

std::string ResourcesPath::Manipulator::GetAsString(const ResourcesPath& path) {
    std::vector<std::string> segments = path.Split();
    segments.back() = path.GetFilenameMinusExtension();
    for (std::size_t first = segments.size() - 1; first > 0; --first) {
        if (!Engine::Strings::EqualsIgnoringCase(segments[first - 1], "resources")) continue;
        return CombineDirectories(path.DirectorySeparator(), std::span(segments).subspan(first));
    }
    throw Engine::InvalidOperationError("Specified path does not contain a 'Resources' folder - " +
                                        path.Text());
}

}  // namespace Halvix
