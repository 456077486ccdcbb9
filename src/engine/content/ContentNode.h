#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A parsed piece of a content file that knows where it was written. A described field of this type gets
/// what the file says as it stands, for a class that reads a notation of its own in HandleLoaded.
struct ContentNode {
    enum class Kind { Null, Scalar, List, Map };

    /// Throws ContentError for text that is not YAML, and for a key that a map has twice.
    static ContentNode Parse(const std::string& file, const std::string& text);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// A map's entry, or null.
    const ContentNode* Find(std::string_view entryKey) const;

    /// These throw ContentError for a node of another kind. Null counts as an empty list or map.
    const std::string& Text() const;
    float Number() const;
    const std::vector<ContentNode>& Items() const;
    const std::vector<ContentNode>& Entries() const;

    /// Throws a ContentError that names this node's file and line.
    [[noreturn]] void Complain(const std::string& complaint) const;

    Kind kind = Kind::Null;
    std::string key;  ///< For an entry of a map.
    std::string scalar;
    std::vector<ContentNode> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace Engine
