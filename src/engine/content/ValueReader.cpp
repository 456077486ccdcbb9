/*
 * Writes content nodes into described values by walking the node and the type together. ReadRecord
 * hands each entry to ReadField, which has ReadValue fill the field's storage, and ReadValue comes
 * back to ReadRecord for nested records and objects. Names are left to the resolver, and objects
 * written in place go to the collector. Errors get the place of the innermost node that was being
 * read.
 */
#include "engine/content/ValueReader.h"

#include "engine/content/ObjectPlan.h"

namespace Engine {

void Attributed(const ContentNode& node, FunctionRef<void()> action) {
    try {
        // A ContentError already names a place, and a closer one than this node. It has to be
        // caught first, or the handler below would replace it.
        action();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        node.Complain(error.what());
    }
}

bool IsTypeName(const std::string& key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

void ValueReader::ReadRecord(const ContentNode& node, const TypeInfo& type, void* instance) const {
    const FieldInfo* shorthand = type.ShorthandField();
    // Only the first key decides. An empty map, or one that starts with a field of the type, is
    // read as fields; any other map goes whole to the shorthand field.
    const bool namesOwnField =
        node.IsMap() && (node.children.empty() || type.FindField(node.children[0].key));

    if (node.IsScalar() && type.ParsesText()) {
        Attributed(node, [&] { type.Parse(instance, node.scalar); });
    } else if (shorthand && !namesOwnField && !node.IsNull()) {
        // This comes before the case for lists, so a type with a shorthand field gets a list as
        // that field's value and not as its fields in order.
        ReadField(node, *shorthand, instance);
    } else if (node.IsList()) {
        // [1, 2] sets the first two authored fields and leaves the rest as they are. Fields that
        // are not authored take up no place in the list.
        auto field = type.Fields().begin();
        for (const ContentNode& item : node.children) {
            while (field != type.Fields().end() && !field->Authored()) ++field;
            if (field == type.Fields().end()) item.Complain("There are too many values for a " + type.Name());
            ReadField(item, *field++, instance);
        }
    } else {
        for (const ContentNode& entry : node.Entries()) {
            const FieldInfo* field = type.FindField(entry.key);
            if (!field || !field->Authored())
                entry.Complain(type.Name() + " has no field \"" + entry.key + "\"");
            ReadField(entry, *field, instance);
        }
    }
}

void ValueReader::ReadField(const ContentNode& node, const FieldInfo& field, void* instance) const {
    Attributed(node, [&] {
        field.Write(instance, [&](void* value) { ReadValue(node, field.GetValueType(), value); });
    });
}

void ValueReader::ReadValue(const ContentNode& node, const ValueType& type, void* value) const {
    const auto addElement = [&](const ContentNode& item) {
        type.Add(value, [&](void* key, void* element) {
            // Only an element of a map has a key to fill, and its text is the key of the entry.
            if (key) Attributed(item, [&] { type.KeyType().Parse(key, item.key); });
            ReadValue(item, type.ElementType(), element);
        });
    };

    switch (type.Kind()) {
        case ValueKind::Reference: {
            const Ref<Object> object = ReadObject(node, type.Described());
            if (!type.SetReference(value, object)) {
                node.Complain("A " + type.Described().Name() + " is expected, not a " + object->TypeName());
            }
            return;
        }
        case ValueKind::Optional:
            type.Clear(value);
            if (!node.IsNull()) addElement(node);
            return;
        case ValueKind::List:
        case ValueKind::Map:
            // Content replaces a list or map as a whole; nothing is added to what the value held
            // before.
            type.Clear(value);
            for (const auto& item : type.Kind() == ValueKind::List ? node.Items() : node.Entries())
                addElement(item);
            return;
        case ValueKind::Record:
            if (type.Is<ContentNode>()) return void(type.Assign(value, &node));
            // Text throws for a null node, which serves as the complaint. ReadRecord would take
            // null for an empty map and change nothing.
            if (node.IsNull()) node.Text();
            return ReadRecord(node, type.Described(), value);
        case ValueKind::Enumeration:
            if (node.IsList() && type.Enumeration().Flags()) {
                // [A, B] is parsed as "0,A,B". The leading 0 gives an empty list something to
                // parse, and means no flags.
                std::string names = "0";
                for (const ContentNode& item : node.children) names += "," + item.Text();
                return Attributed(node, [&] { type.Parse(value, names); });
            }
            [[fallthrough]];
        default: Attributed(node, [&] { type.Parse(value, node.Text()); });
    }
}

Ref<Object> ValueReader::ReadObject(const ContentNode& node, const TypeInfo& wanted) const {
    if (node.IsNull()) return nullptr;
    // A scalar is the name of an existing object unless the wanted type can be created from text
    // itself.
    if (node.IsScalar() && !(wanted.Creatable() && wanted.ParsesText())) return resolve(node, wanted);

    // {Circle: {radius: 2}} creates a Circle from the inner map. If the wanted type has a field
    // called Circle, the same map is read as the fields of the wanted type.
    const bool typed = node.IsMap() && node.children.size() == 1 && IsTypeName(node.children[0].key) &&
                       !wanted.FindField(node.children[0].key);
    const TypeInfo& type = typed ? RequireType(node.children[0].key, node) : wanted;
    if (!type.Creatable()) node.Complain("Say which kind of " + wanted.Name() + " this is, or give its name");
    const Ref<Object> object = type.Create();
    if (object.Is<Component>())
        node.Complain("A component belongs on an object; give that object's path here");
    ReadRecord(typed ? node.children[0] : node, type, InstanceOf(*object));
    // Nested objects are made while the record is read, so they are collected before the object
    // that contains them.
    collect(object, node);
    return object;
}

}  // namespace Engine
