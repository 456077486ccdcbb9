/*
 * Builds run-time descriptions of classes and reads, writes and looks up through them. A
 * TypeBuilder fills one TypeInfo and copies in what each base has gathered so far, so a base must
 * be complete before it is added. Lookups of fields and methods therefore search one flat list. An
 * inherited field carries the chain of upcasts from the object to the part that holds it, and
 * values are handed to callbacks as untyped pointers.
 */
#include "engine/reflection/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

#include "engine/format/Strings.h"
#include "engine/object/Object.h"

namespace Engine {

namespace {

// __cxa_demangle returns memory from malloc, hence the std::free deleter. When it fails it returns
// null and the mangled name is used instead.
std::string Demangled(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return Strings::Replace(name ? name.get() : type.name(), "(anonymous namespace)::", "");
}

/// Descriptions never change once built, so all runtimes share them.
TypeInfo& NewDescription() {
    static std::mutex mutex;
    // A deque keeps its elements in place as it grows, which matters because builders, fields and
    // derived types hold references to them. It is never deleted, so descriptions stay valid
    // during static destruction. The lock covers only the insertion, not the filling of the new
    // description.
    static auto& descriptions = *new std::deque<TypeInfo>();
    const std::lock_guard lock(mutex);
    return descriptions.emplace_back();
}

}  // namespace

std::string ShortNameOf(const std::type_info& type) {
    const std::string name = Demangled(type);
    std::size_t start = 0;
    int depth = 0;
    // Colons inside template arguments do not count. "Engine::Box<Engine::Item>" sets start to 8
    // and gives "Box<Engine::Item>", not "Item>".
    for (std::size_t i = 0; i < name.size(); ++i) {
        depth += (name[i] == '<') - (name[i] == '>');
        if (depth == 0 && name[i] == ':') start = i + 1;
    }
    return name.substr(start);
}

std::string FullNameOf(const std::type_info& type) {
    return Strings::Replace(Demangled(type), "::", ".");
}

// A dynamic_cast to void* yields the start of the most derived object, which is where the upcast
// chains of that type's fields begin.
void* InstanceOf(Object& object) {
    return dynamic_cast<void*>(&object);
}

const void* InstanceOf(const Object& object) {
    return dynamic_cast<const void*>(&object);
}

void* FieldInfo::Upcast(void* instance) const {
    // The order matters: the first step leads from the listing type to its direct base, and each
    // later step goes one base further up. A field of the type's own has no steps.
    for (const auto upcast : upcasts) instance = upcast(instance);
    return instance;
}

void FieldInfo::Read(const void* instance, FunctionRef<void(const void*)> read) const {
    // The const is dropped only because upcasts and accessors take plain pointers; the reader
    // still gets a const one.
    void* owner = Upcast(const_cast<void*>(instance));
    if (address) return read(address(owner, &member));
    property(owner, false, [&](void* value) { read(value); });
}

void FieldInfo::Write(void* instance, FunctionRef<void(void*)> change) const {
    if (!writable) throw InvalidOperationError("The property " + name + " has no setter");
    void* owner = Upcast(instance);
    if (address) return change(address(owner, &member));
    property(owner, true, change);
}

// Compares addresses, which works as long as a class has a single description.
bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    return this == &other ||
           std::ranges::any_of(bases, [&](const TypeInfo* base) { return base->DerivesFrom(other); });
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // When two bases bring in the same name, the base added first wins.
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::Name);
    return found == fields.end() ? nullptr : &*found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    // Searched from the back, because a class's own methods are added after its bases' and should
    // hide them. Unlike fields, hidden methods stay in the list.
    const auto found = std::ranges::find(methods.rbegin(), methods.rend(), methodName, &MethodInfo::name);
    return found == methods.rend() ? nullptr : &*found;
}

void TypeInfo::Parse(void* instance, std::string_view text) const {
    if (fromText) return fromText(instance, text);
    const FieldInfo* field = ShorthandField();
    if (!field) throw FormatError(name + " cannot be written as one value");
    // Goes through Write, so a shorthand property without a setter throws here too.
    field->Write(instance, [&](void* value) { field->GetValueType().Parse(value, text); });
}

std::string TypeInfo::ToText(const void* instance) const {
    return toText ? toText(instance) : fullName;
}

Ref<Object> TypeInfo::Create() const {
    if (!create) throw InvalidOperationError("Cannot create an instance of " + name);
    return create();
}

TypeBuilder::TypeBuilder(const std::type_info& nativeType, Ref<Object> (*create)(),
                         bool (*isInstance)(const Object&), TypeInfo::FrameHooks hooks)
    : info(NewDescription()) {
    info.name = ShortNameOf(nativeType);
    info.fullName = FullNameOf(nativeType);
    info.nativeType = &nativeType;
    info.create = create;
    info.isInstance = isInstance;
    info.hooks = hooks;
}

void TypeBuilder::SetName(std::string_view name) {
    // Swaps the tail of the full name: "Engine.Box" renamed to "Crate" keeps its first 10 - 3 = 7
    // characters and becomes "Engine.Crate". This must come before the short name changes, since
    // it uses the old length.
    info.fullName.replace(info.fullName.size() - info.name.size(), info.name.size(), name);
    info.name = name;
}

void TypeBuilder::AddBase(const TypeInfo& base, Upcast upcast) {
    info.bases.push_back(&base);
    for (FieldInfo field : base.fields) {
        // The new step goes in front because Upcast runs from first to last. If B lists a field of
        // A with the chain B to A, then C, derived from B, lists it with C to B, B to A.
        field.upcasts.insert(field.upcasts.begin(), upcast);
        info.fields.push_back(std::move(field));
    }
    info.methods.insert(info.methods.end(), base.methods.begin(), base.methods.end());
    info.attributes.insert(info.attributes.end(), base.attributes.begin(), base.attributes.end());
    // The first base with a shorthand, parser or printer supplies it, unless the class has already
    // set its own.
    if (info.shorthand.empty()) info.shorthand = base.shorthand;
    if (base.fromText && !info.fromText) {
        info.fromText = [&base, upcast](void* instance, std::string_view text) {
            base.fromText(upcast(instance), text);
        };
    }
    if (base.toText && !info.toText) {
        info.toText = [&base, upcast](const void* instance) {
            return base.toText(upcast(const_cast<void*>(instance)));
        };
    }
}

FieldInfo& TypeBuilder::NewField(std::string_view name, const ValueType& type) {
    // Describing a name again replaces the base's field.
    std::erase_if(info.fields, [&](const FieldInfo& field) { return field.name == name; });
    // Added at the end, where AddFieldAttribute looks for it. The reference holds only until the
    // list of fields next changes.
    FieldInfo& field = info.fields.emplace_back();
    field.name = name;
    field.valueType = &type;
    field.declaringType = &info;
    return field;
}

void TypeBuilder::AddField(std::string_view name, const ValueType& type, void* (*address)(void*, const void*),
                           const void* member) {
    FieldInfo& field = NewField(name, type);
    field.address = address;
    // Keeps the raw bytes of the pointer to member, so the field does not depend on the caller's
    // variable. `address`, which knows the real type, gets them back on each access.
    std::memcpy(&field.member, member, sizeof field.member);
}

void TypeBuilder::AddProperty(std::string_view name, const ValueType& type, bool writable,
                              std::function<void(void*, bool, FunctionRef<void(void*)>)> access) {
    FieldInfo& field = NewField(name, type);
    field.property = std::move(access);
    // Without a setter a property is not authored either, so Copied() is false for it as well.
    field.writable = field.authored = writable;
}

void TypeBuilder::AddMethod(std::string_view name, std::function<void(Object&, const std::string&)> call) {
    info.methods.push_back({std::string(name), std::move(call)});
}

void TypeBuilder::AddTypeAttribute(const Attribute* attribute) {
    info.attributes.emplace(info.attributes.begin(), attribute);  // Found before an inherited one.
}

void TypeBuilder::AddFieldAttribute(const Attribute* attribute) {
    // Must follow the AddField or AddProperty it belongs to, before anything else adds fields.
    FieldInfo& field = info.fields.back();
    field.attributes.emplace_back(attribute);
    // Clearing `authored` also stops copying, while NotCopied leaves the field open to content.
    if (dynamic_cast<const RunTimeOnly*>(attribute)) field.authored = false;
    if (dynamic_cast<const NotCopied*>(attribute)) field.copied = false;
}

}  // namespace Engine
