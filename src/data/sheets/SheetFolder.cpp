/*
 * Finds sheets by name among the CSV files directly in a folder and parses each on its first use.
 * The constructor only indexes paths under a normalised key. Find looks up by the same key, parses
 * once and keeps the result, and Unread lists the files that have no parsed sheet yet.
 */
#include "data/sheets/SheetFolder.h"

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/format/Strings.h"

namespace Halvix {

namespace {

namespace Strings = Engine::Strings;

constexpr std::string_view Extension = ".csv";

std::string KeyOf(std::string_view sheetName) {
    return Strings::Replace(Strings::ToLower(sheetName), " ", "_");
}

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - Extension.size());
}

}  // namespace

SheetFolder::SheetFolder(const std::string& folder) {
    // The slash keeps a folder called data from matching data_old/a.csv.
    const std::string prefix = folder + "/";
    for (const std::string& path : Engine::Service<Engine::Resources>().Paths()) {
        if (!Strings::StartsWithIgnoringCase(path, prefix) || !Strings::EndsWithIgnoringCase(path, Extension))
            continue;
        const std::string_view name = WithoutExtension(path).substr(prefix.size());
        if (!Strings::Contains(name, "/")) files[KeyOf(name)].path = path;
    }
    if (files.empty()) throw Engine::ContentError(folder, 1, "the folder holds no sheets");
}

const Sheet* SheetFolder::Find(std::string_view sheetName) {
    const auto found = files.find(KeyOf(sheetName));
    if (found == files.end()) return nullptr;
    File& file = found->second;
    if (!file.sheet) {
        const auto text =
            Engine::Service<Engine::Resources>().Load<Engine::TextAsset>(WithoutExtension(file.path));
        file.sheet.emplace(file.path, text->Text());
    }
    // Map entries stay in place and a parsed sheet is not replaced, so the pointer holds for as
    // long as the folder object.
    return &*file.sheet;
}

std::vector<std::string> SheetFolder::Unread() const {
    std::vector<std::string> paths;
    for (const auto& [key, file] : files) {
        if (!file.sheet) paths.push_back(file.path);
    }
    return paths;
}

}  // namespace Halvix
