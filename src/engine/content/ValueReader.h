#pragma once

#include "engine/content/ContentNode.h"
#include "engine/object/Object.h"

namespace Engine {

/// Sets described values from content. A record is written as a map of fields, as a list of them in order,
/// as its shorthand field or in its text form; an object as a name, or in place as a type and its fields.
class ValueReader {
public:
    /// Finds the object that a name stands for, or complains.
    using Resolver = FunctionRef<Ref<Object>(const ContentNode& name, const TypeInfo& wanted)>;
    /// Is told of each object that was written in place, once its fields are set.
    using Collector = FunctionRef<void(const Ref<Object>& made, const ContentNode& where)>;

    ValueReader(Resolver resolve, Collector collect) : resolve(resolve), collect(collect) {}

    void ReadRecord(const ContentNode& node, const TypeInfo& type, void* instance) const;
    void ReadField(const ContentNode& node, const FieldInfo& field, void* instance) const;

private:
    void ReadValue(const ContentNode& node, const ValueType& type, void* value) const;
    Ref<Object> ReadObject(const ContentNode& node, const TypeInfo& wanted) const;

    Resolver resolve;
    Collector collect;
};

/// Runs `action`, giving an error that names no file the place of `node`.
void Attributed(const ContentNode& node, FunctionRef<void()> action);

/// Whether the key of a map is a type's name rather than a field's.
bool IsTypeName(const std::string& key);

}  // namespace Engine
