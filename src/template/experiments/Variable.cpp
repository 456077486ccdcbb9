/*
 * Implements what experiment variables share: the check on their id, the storage of their text in
 * the save game, the conversion between text and typed values, and wildcard matching. A Parse
 * function returns whether the text was valid and, when it was not, leaves the value untouched, so
 * a caller keeps what it had. Numbers are read and written with the current culture.
 */
#include "template/experiments/Variable.h"

#include "data/save/SaveGameManager.h"
#include "data/scenes/SceneInitialiser.h"
#include "engine/format/CurrentCulture.h"
#include "engine/format/Format.h"
#include "engine/format/NumberParse.h"
#include "engine/format/Strings.h"
#include "engine/format/Utf8.h"
#include "template/experiments/BaseTemplateExperimentManager.h"

namespace Halvix::Template {

namespace {

// The save game is reached through the manager's initialiser on each use, and no reference to it
// is kept.
Ref<SaveGameManager> SaveGameOf(const Ref<BaseTemplateExperimentManager>& manager) {
    return manager->GetInitialiser().Cast<SceneInitialiser>()->GetSaveGameManager();
}

template <class T>
bool Take(const std::optional<T>& parsed, T& value) {
    if (parsed) value = *parsed;
    return parsed.has_value();
}

}  // namespace

IVariable<>::IVariable(const Ref<BaseTemplateExperimentManager>& ownerManager, std::string experimentId)
    : manager(ownerManager), id(std::move(experimentId)) {
    // Counts characters rather than bytes, so an accented letter does not use up extra length.
    if (Engine::Utf8::Length(id) > MaximumIdLength) {
        throw InvalidOperationError("Experiment ID: " + id + ": is too long. Maximum id length is " +
                                    std::to_string(MaximumIdLength));
    }
}

std::string IVariable<>::StoredValueString() const {
    return SaveGameOf(manager.Lock())->GetString(PlayerPreferencesKey());
}

void IVariable<>::Store(const std::optional<std::string>& text) const {
    const Ref<SaveGameManager> saveGame = SaveGameOf(manager.Lock());
    // No text removes the key, whereas an empty text is stored as a value, so the two stay
    // distinct.
    text ? saveGame->SetString(PlayerPreferencesKey(), *text) : saveGame->DeleteKey(PlayerPreferencesKey());
}

namespace VariableText {

bool Parse(const std::string& text, bool& value) {
    const std::string word = Engine::Strings::ToLower(text);
    const bool yes = word == "true" || word == "1" || word == "yes" || word == "on";
    const bool no = word == "false" || word == "0" || word == "no" || word == "off";
    // Case does not matter, so "ON" becomes true. A word from neither list, such as "maybe",
    // returns false.
    if (yes || no) value = yes;
    return yes || no;
}

bool Parse(const std::string& text, int& value) {
    return Take(Engine::ParseInt(text), value);
}

bool Parse(const std::string& text, double& value) {
    return Take(Engine::ParseDouble(text, Engine::CurrentCulture()), value);
}

bool Parse(const std::string& text, std::string& value) {
    value = text;
    return true;
}

bool Parse(const std::string& text, VersionNumber& value) {
    return !text.empty() && Take(VersionNumber::TryParse(text), value);
}

bool Parse(const std::string& text, Vector2& value) {
    std::string bare = text;
    // The brackets that Write adds are optional on reading: "(1,2)" and "1,2" both split into "1"
    // and "2", while "1,2,3" gives three parts and is refused.
    std::erase_if(bare, [](char character) { return character == '(' || character == ')'; });
    const std::vector<std::string> parts = Engine::Strings::Split(bare, ',');
    if (parts.size() != 2) return false;

    const auto x = Engine::ParseFloat(parts[0], Engine::CurrentCulture());
    const auto y = Engine::ParseFloat(parts[1], Engine::CurrentCulture());
    // Both halves must parse before either is stored, so the vector is never half updated.
    if (x && y) value = {*x, *y};
    return x && y;
}

std::string Write(bool value) {
    return Engine::ToText(value);
}

std::string Write(int value) {
    return Engine::ToText(value, Engine::CurrentCulture());
}

std::string Write(double value) {
    return Engine::ToText(value, Engine::CurrentCulture());
}

std::string Write(const std::string& value) {
    return value;
}

std::string Write(const VersionNumber& value) {
    return value.ToString();
}

std::string Write(Vector2 value) {
    return Engine::Format("({0}, {1})", value.x, value.y);
}

}  // namespace VariableText

// Tells whether the whole text fits the pattern, with case counting. For "a*c" and "abc", the star
// first takes nothing, "c" fails against "b", the star then takes "b", and "c" matches. Only the
// latest star has to be remembered, since an earlier one need not take more once a later one has
// been reached.
bool WildcardVariable::Compare(const std::string& text) const {
    const std::string& pattern = Value();
    if (pattern.empty()) return false;

    // Where the last "*" left off, in the pattern and in the text. On a mismatch it takes one more character.
    std::optional<std::size_t> afterStar;
    std::size_t starEnd = 0;
    std::size_t inPattern = 0;
    for (std::size_t inText = 0; inText < text.size();) {
        const bool patternLeft = inPattern < pattern.size();
        // Next moves the position past one whole UTF-8 character, so "?" also matches one of
        // several bytes. The 0 is only a filler; patternLeft keeps it from being compared.
        const char32_t wanted = patternLeft ? Engine::Utf8::Next(pattern, inPattern) : 0;
        if (wanted == '*') {
            afterStar = inPattern;
            starEnd = inText;
            continue;
        }
        const char32_t found = Engine::Utf8::Next(text, inText);
        if (patternLeft && (wanted == '?' || wanted == found)) continue;
        if (!afterStar) return false;
        // Each retry moves starEnd forward by a character, so the loop comes to an end.
        Engine::Utf8::Next(text, starEnd);
        inText = starEnd;
        inPattern = *afterStar;
    }
    // The text is used up, so the rest of the pattern may hold only stars: "ab**" matches "ab",
    // but "abc" does not.
    return pattern.find_first_not_of('*', inPattern) == std::string::npos;
}

}  // namespace Halvix::Template
