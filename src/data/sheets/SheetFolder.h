#pragma once

#include <map>
#include <optional>

#include "data/sheets/Sheet.h"

namespace Halvix {

/// The CSV files of one content folder, by sheet name. It remembers which of them have been asked for.
class SheetFolder {
public:
    /// A folder without sheets is a ContentError.
    explicit SheetFolder(const std::string& folder);

    /// "Input Rate" is "input_rate.csv". Null when there is no such file.
    const Sheet* Find(std::string_view sheetName);
    /// The paths of the files that Find has not been asked for.
    std::vector<std::string> Unread() const;

private:
    struct File {
        std::string path;
        std::optional<Sheet> sheet;
    };

    std::map<std::string, File> files;
};

}  // namespace Halvix
