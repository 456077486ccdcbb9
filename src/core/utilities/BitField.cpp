#include "core/utilities/BitField.h"

#include <fmt/format.h>

#include "engine/object/Object.h"

namespace Halvix {

void BitField::Describe(Engine::Type<BitField>& type) {
    type.Field("maxBits", &BitField::maxBits).Field("bytesArray", &BitField::bytesArray);
}

BitField::BitField(int totalBitsAmount)
    : maxBits(totalBitsAmount), bytesArray(maxBits > 0 ? (maxBits - 1) / 8 + 1 : 0) {}

BitField BitField::FromInt(int value) {
    BitField field(32);
    for (int bit = 0; bit < 32; ++bit) field.Set(bit, value >> bit & 1);
    return field;
}

bool BitField::operator[](int bitIndex) const {
    return Engine::At(bytesArray, ByteIndex(bitIndex)) >> bitIndex % 8 & 1;
}

void BitField::Set(int bitIndex, bool value) {
    if ((*this)[bitIndex] != value) bytesArray[ByteIndex(bitIndex)] ^= 1 << bitIndex % 8;
}

int BitField::ToInt() const {
    if (maxBits > 32) {
        throw Engine::InvalidOperationError(fmt::format(
            "By doing this you will lose the precision! Int is 32bit, and your bitfield mask is: {}",
            maxBits));
    }
    std::uint32_t bits = 0;
    for (auto byte = bytesArray.rbegin(); byte != bytesArray.rend(); ++byte) bits = bits << 8 | *byte;
    return static_cast<int>(bits);
}

std::string BitField::ToString() const {
    return fmt::format("{:08b}", fmt::join(bytesArray.rbegin(), bytesArray.rend(), ""));
}

int BitField::ByteIndex(int bitIndex) const {
    if (bitIndex < 0 || bitIndex >= maxBits)
        throw Engine::OutOfRangeError(
            fmt::format("The bit [{}] is out of range. Max bit: {}", bitIndex, maxBits));
    return bitIndex / 8;
}

}  // namespace Halvix
