/*
 * Builds the lookups behind two text attributes. One maps enumeration names to positions, folding
 * case on both storing and searching if asked; the other turns its allowed characters into a
 * negated character class and searches for a match.
 */
#include "core/reflection/EditorAttributes.h"

#include <regex>

#include "engine/format/Strings.h"

namespace Halvix {

EnumerationStringAttribute::EnumerationStringAttribute(const Engine::EnumerationInfo& type,
                                                       bool caseInsensitive, std::string label)
    : LabelAttribute(std::move(label)), caseInsensitive(caseInsensitive) {
    for (const auto& member : type.Members()) {
        // The size before the push is this member's position. emplace keeps the first of equal
        // keys: ignoring case, Red and RED at 0 and 1 both give 0, though names lists both.
        indexMap.emplace(caseInsensitive ? Engine::Strings::ToLower(member.name) : member.name, names.size());
        names.push_back(member.name);
    }
}

std::optional<int> EnumerationStringAttribute::TryGetIndex(const std::string& name) const {
    const auto found = indexMap.find(caseInsensitive ? Engine::Strings::ToLower(name) : name);
    return found != indexMap.end() ? std::optional(found->second) : std::nullopt;
}

IdentifierStringAttribute::IdentifierStringAttribute(std::string regex, std::string label)
    : LabelAttribute(std::move(label)),
      regex(std::move(regex)),
      search([compiled = std::regex(this->regex)](const std::string& text) {
          // One match anywhere is enough. With letters, digits and the hyphen allowed, the pattern
          // is [^a-zA-Z0-9-], so "ab 1" matches at its space, while an empty text has no match.
          return std::regex_search(text, compiled);
      }) {}

// The hyphen comes last so that it stands for itself.
IdentifierStringAttribute::IdentifierStringAttribute(bool allowLetter, bool allowDigit, bool allowHypen,
                                                     bool allowUnderscore, bool allowSpace, bool allowTilde,
                                                     std::string label)
    : IdentifierStringAttribute(std::string("[^") + (allowLetter ? "a-zA-Z" : "") +
                                    (allowDigit ? "0-9" : "") + (allowSpace ? " " : "") +
                                    (allowUnderscore ? "_" : "") + (allowTilde ? "~" : "") +
                                    (allowHypen ? "-" : "") + "]",
                                std::move(label)) {}

}  // namespace Halvix
