#include "core/utilities/VersionNumber.h"

#include <algorithm>

#include "engine/format/NumberParse.h"
#include "engine/format/Strings.h"
#include "engine/object/Object.h"

namespace Halvix {

void VersionNumber::Describe(Engine::Type<VersionNumber>& type) {
    type.FromText([](VersionNumber& version, std::string_view text) { version = VersionNumber(text); })
        .ToText([](const VersionNumber& version) { return version.ToString(); });
}

VersionNumber::VersionNumber(std::string_view stringValue) {
    const auto parsed = TryParse(stringValue);
    if (!parsed)
        throw Engine::ArgumentError("Value: " + std::string(stringValue) + ": is not a valid version number");
    *this = *parsed;
}

VersionNumber::VersionNumber(const VersionNumber& other, int revision) : valueList(other.valueList) {
    valueList.push_back(revision);
}

std::optional<VersionNumber> VersionNumber::TryParse(std::string_view stringValue) {
    VersionNumber version;
    version.valueList.clear();
    for (const std::string& part : Engine::Strings::Split(stringValue, '.')) {
        const auto component = Engine::ParseInt(part);
        if (!component) return std::nullopt;
        version.valueList.push_back(*component);
    }
    return version;
}

std::string VersionNumber::ToString(int length) const {
    std::string text = std::to_string(ComponentOrZero(0));
    for (int i = 1; i < std::max(length, Length()); ++i) text += '.' + std::to_string(ComponentOrZero(i));
    return text;
}

int VersionNumber::CompareTo(const VersionNumber& other) const {
    for (int i = 0; i < std::max(Length(), other.Length()); ++i) {
        if (ComponentOrZero(i) != other.ComponentOrZero(i))
            return ComponentOrZero(i) < other.ComponentOrZero(i) ? -1 : 1;
    }
    return 0;
}

VersionNumber VersionNumber::Rounded() const {
    if (Length() < 2) return *this;
    VersionNumber outer = *this;
    outer.valueList.pop_back();
    return outer + 1;
}

bool VersionNumber::IsSubVersion(const VersionNumber& outerVersion) const {
    const std::vector<int>& outer = outerVersion.valueList;
    return outer.size() < valueList.size() && std::equal(outer.begin(), outer.end(), valueList.begin());
}

VersionNumber VersionNumber::ReplaceOuter(const VersionNumber& fromOuterVersion,
                                          const VersionNumber& toOuterVersion) const {
    if (!IsSubVersion(fromOuterVersion)) return *this;
    VersionNumber result = toOuterVersion;
    result.valueList.insert(result.valueList.end(), valueList.begin() + fromOuterVersion.Length(),
                            valueList.end());
    return result;
}

VersionNumber VersionNumber::Stepped(long long amount) const {
    VersionNumber result = *this;
    int& last = Engine::At(result.valueList, Length() - 1);
    last = static_cast<int>(last + amount);
    return result;
}

}  // namespace Halvix
