/*
 * Turns YAML text into a tree of ContentNodes that remember their file and line, and gives checked
 * access to it. Parse loads the text and Convert copies it node by node. Text, Number, Items and
 * Entries then throw a ContentError through Complain when a node is of the wrong kind.
 */
#include "engine/content/ContentNode.h"

#include <yaml-cpp/yaml.h>

#include "engine/object/Object.h"

namespace Engine {

namespace {

/// An alias can name the node that holds it, which would never end.
constexpr int MaximumDepth = 200;
/// Aliases of aliases multiply, so that ten lines could fill the memory.
constexpr int MaximumNodes = 200'000;

ContentNode Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file, int line,
                    int depth, int& count) {
    ContentNode node;
    node.file = file;
    // A null value takes the line passed in, that of its key or of the list around it. Marks count
    // from 0, hence the 1 added.
    node.line = yaml.IsNull() ? line : yaml.Mark().line + 1;
    // Depth is counted along one branch, count over the whole file. Both are checked before the
    // children are converted, so an endless alias stops here.
    if (depth > MaximumDepth) node.Complain("This is nested too deeply");
    if (++count > MaximumNodes) node.Complain("This file holds too many values");

    if (yaml.IsScalar()) {
        node.kind = ContentNode::Kind::Scalar;
        node.scalar = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node.kind = ContentNode::Kind::List;
        for (const YAML::Node& item : yaml)
            node.children.push_back(Convert(item, file, node.line, depth + 1, count));
    } else if (yaml.IsMap()) {
        node.kind = ContentNode::Kind::Map;
        for (const auto& pair : yaml) {
            const int keyLine = pair.first.Mark().line + 1;
            ContentNode entry = Convert(pair.second, file, keyLine, depth + 1, count);
            entry.key = pair.first.Scalar();
            // A value can start below its key, so the key's line replaces the one that Convert
            // set.
            entry.line = keyLine;
            if (node.Find(entry.key)) entry.Complain("\"" + entry.key + "\" is given twice");
            node.children.push_back(std::move(entry));
        }
    }
    return node;
}

}  // namespace

ContentNode ContentNode::Parse(const std::string& file, const std::string& text) {
    try {
        int count = 0;
        return Convert(YAML::Load(text), std::make_shared<const std::string>(file), 1, 0, count);
    } catch (const YAML::Exception& error) {
        throw ContentError(file, error.mark.line + 1, error.msg);
    }
}

const ContentNode* ContentNode::Find(std::string_view entryKey) const {
    if (!IsMap()) return nullptr;
    for (const ContentNode& entry : children) {
        if (entry.key == entryKey) return &entry;
    }
    return nullptr;
}

const std::string& ContentNode::Text() const {
    if (IsNull()) Complain("A value is missing (one that starts with # needs quotes)");
    if (!IsScalar()) Complain("A single value is expected");
    return scalar;
}

float ContentNode::Number() const {
    float number = 0;
    try {
        ValueTypeOf<float>().Parse(&number, Text());
    } catch (const FormatError& error) {
        Complain(error.what());
    }
    return number;
}

const std::vector<ContentNode>& ContentNode::Items() const {
    // A key with nothing after it is null and counts as an empty list.
    if (!IsList() && !IsNull()) Complain("A list is expected");
    return children;
}

const std::vector<ContentNode>& ContentNode::Entries() const {
    if (!IsMap() && !IsNull()) Complain("Names and values are expected");
    return children;
}

void ContentNode::Complain(const std::string& complaint) const {
    // It always throws, and callers count on that: Text returns the scalar right after its checks,
    // and ContentBuilder::Resolve ends without a return.
    throw ContentError(file ? *file : std::string(), line, complaint);
}

}  // namespace Engine
