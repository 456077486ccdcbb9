#pragma once

#include <string>
#include <vector>

struct UBreakIterator;

namespace Engine {

/// Finds where Unicode allows a line to wrap.
class LineBreaker {
public:
    LineBreaker() = default;
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;
    ~LineBreaker();

    /// Sets, for each character, whether a new line may start with it.
    void FindBreaks(std::u32string_view characters, std::vector<bool>& mayStartLine);

private:
    UBreakIterator* iterator = nullptr;
    std::u16string units;
};

}  // namespace Engine
