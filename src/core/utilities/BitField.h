#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class Type;
}

namespace Halvix {

/// A fixed number of bits, all clear at first. An index outside them is an OutOfRangeError.
class BitField {
public:
    static void Describe(Engine::Type<BitField>& type);

    BitField() = default;
    explicit BitField(int totalBitsAmount);
    /// A field of 32 bits.
    static BitField FromInt(int value);

    int MaxBits() const { return maxBits; }
    bool operator[](int bitIndex) const;
    void Set(int bitIndex, bool value);

    BitField Clone() const { return *this; }
    /// Throws InvalidOperationError for a field of more than 32 bits.
    int ToInt() const;
    /// Whole bytes, with the highest bit first.
    std::string ToString() const;

    bool operator==(const BitField&) const = default;

private:
    int ByteIndex(int bitIndex) const;

    int maxBits = 0;
    std::vector<std::uint8_t> bytesArray;
};

}  // namespace Halvix
