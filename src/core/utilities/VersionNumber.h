#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class Type;
}

namespace Halvix {

/// A dotted version such as 1.4.2. Missing components count as zeros, so 1.2 equals 1.2.0.
class VersionNumber {
public:
    static void Describe(Engine::Type<VersionNumber>& type);

    VersionNumber() = default;
    /// Throws ArgumentError for a text that is not a version.
    explicit VersionNumber(std::string_view stringValue);
    explicit VersionNumber(int value) : valueList{value} {}
    /// `other` with one more component.
    VersionNumber(const VersionNumber& other, int revision);

    static VersionNumber Zero() { return {}; }
    static std::optional<VersionNumber> TryParse(std::string_view stringValue);

    int Length() const { return static_cast<int>(valueList.size()); }
    /// Padded with zero components up to `length`, and never cut.
    std::string ToString(int length = 0) const;

    /// -1, 0 or 1.
    int CompareTo(const VersionNumber& other) const;
    std::weak_ordering operator<=>(const VersionNumber& other) const { return CompareTo(other) <=> 0; }
    bool operator==(const VersionNumber& other) const { return CompareTo(other) == 0; }

    /// These change only the last component, without carrying.
    VersionNumber operator+(int amount) const { return Stepped(amount); }
    VersionNumber operator-(int amount) const { return Stepped(-static_cast<long long>(amount)); }
    VersionNumber& operator++() { return *this = *this + 1; }
    VersionNumber& operator--() { return *this = *this - 1; }

    /// The next version one level out: 1.2.3 gives 1.3, and 5 stays 5.
    VersionNumber Rounded() const;
    /// Whether this is `outerVersion` followed by at least one more component.
    bool IsSubVersion(const VersionNumber& outerVersion) const;
    /// 1.2.5, with 1.2 replaced by 3, gives 3.5. Anything but a sub-version stays as it is.
    VersionNumber ReplaceOuter(const VersionNumber& fromOuterVersion,
                               const VersionNumber& toOuterVersion) const;

private:
    int ComponentOrZero(int index) const { return index < Length() ? valueList[index] : 0; }
    VersionNumber Stepped(long long amount) const;

    std::vector<int> valueList = {0};
};

}  // namespace Halvix
