/*
 * Finds type descriptions by name and importers by file extension. A type is entered under both
 * its short and its full name, while a separate list keeps the order of addition.
 */
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

void TypeRegistry::Add(const TypeInfo& type) {
    const auto [entry, added] = typesByName.emplace(type.Name(), &type);
    // emplace leaves an existing entry alone, so a clash is noticed before anything has changed.
    if (entry->second != &type) {
        throw ArgumentError(type.FullName() + " has the same name as " + entry->second->FullName());
    }
    if (!added) return;
    // Has no effect for a type outside any namespace or class, whose two names are equal.
    typesByName.emplace(type.FullName(), &type);
    types.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    const auto found = typesByName.find(name);
    return found == typesByName.end() ? nullptr : found->second;
}

void TypeRegistry::AddImporter(const std::string& extension, Importer importer) {
    // A later importer replaces an earlier one for the same extension.
    importers[extension] = std::move(importer);
}

const Importer* TypeRegistry::FindImporter(const std::string& extension) const {
    const auto found = importers.find(extension);
    return found == importers.end() ? nullptr : &found->second;
}

}  // namespace Engine
