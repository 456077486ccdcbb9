#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"

namespace Engine {

class Asset;

/// Makes the asset of a file that is not YAML, from the file's path and bytes. Its hooks run afterwards.
using Importer = std::function<Ref<Asset>(const std::string& path, const std::string& bytes)>;

/// The types that content and JSON can name, and the kinds of file that can be loaded. Each library has one
/// function that adds its own.
class TypeRegistry {
public:
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    /// Adding a type again does nothing; two types of one name are an ArgumentError.
    void Add(const TypeInfo& type);

    /// By short or full name; null when unknown.
    const TypeInfo* Find(const std::string& name) const;
    /// In the order in which they were added.
    const std::vector<const TypeInfo*>& Types() const { return types; }

    /// `extension` is in lower case, with its dot.
    void AddImporter(const std::string& extension, Importer importer);
    const Importer* FindImporter(const std::string& extension) const;

private:
    std::vector<const TypeInfo*> types;
    std::unordered_map<std::string, const TypeInfo*> typesByName;
    std::unordered_map<std::string, Importer> importers;
};

}  // namespace Engine
