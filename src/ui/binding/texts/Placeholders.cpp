/*
 * Fills "{name}" placeholders in two ways: SubstitutionText looks a name up in a list of source
 * nodes and formats what it finds, while ReplacePlaceholders edits a whole text with fillings from
 * a callback.
 */
#include "ui/binding/texts/Placeholders.h"

namespace Halvix {

IUiDataStorageTextSubstitution* FindSubstitution(const std::vector<Ref<UiDataStorageNode>>& substitutionList,
                                                 std::string_view identifier) {
    for (const Ref<UiDataStorageNode>& node : substitutionList) {
        IUiDataStorageTextSubstitution& source = *node.Cast<IUiDataStorageTextSubstitution>();
        if (source.SubstitutionIdentifier() == identifier) return &source;
    }
    return nullptr;
}

const std::string* SubstitutionText(const std::vector<Ref<UiDataStorageNode>>& substitutionList,
                                    std::string_view identifier) {
    IUiDataStorageTextSubstitution* source = FindSubstitution(substitutionList, identifier);
    // The source formats its own text first, so its prefix, suffix and placeholders are part of
    // the filling. The pointer may lead to a buffer that the source reuses on its next Format.
    return source && source->Assigned() ? &source->Format(source->AssignedText()) : nullptr;
}

void ReplacePlaceholders(std::string& result, std::string_view text,
                         Engine::FunctionRef<const std::string*(std::string_view)> replacement) {
    result = text;
    for (std::size_t open = text.find('{'); open != text.npos;) {
        const std::size_t close = text.find_first_of("}\n", open);
        if (close == text.npos) return;

        const std::string_view placeholder = text.substr(open, close - open + 1);
        const std::string* filling =
            text[close] == '}' ? replacement(text.substr(open + 1, close - open - 1)) : nullptr;
        if (filling) {
            // The search goes on behind the filling, so a filling that holds its own placeholder
            // cannot loop. Later names do reach into earlier fillings: with a giving "{b}" and b
            // giving "x", "{a} {b}" becomes "{b} {b}" and then "x x".
            for (std::size_t at = result.find(placeholder); at != result.npos;
                 at = result.find(placeholder, at + filling->size())) {
                result.replace(at, placeholder.size(), *filling);
            }
        }
        open = text.find('{', close);
    }
}

}  // namespace Halvix
