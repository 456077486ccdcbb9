/*
 * Gives layer names their numbers and lets content write a mask as a list of names. A name's
 * position in the list is its layer index and its bit in a mask.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/format/Strings.h"

namespace Engine {

Layers::Layers(Runtime& runtime) {
    const Ref<TextAsset> file = runtime.Get<Resources>().Load<TextAsset>("layers");
    if (!file) return;
    for (std::string& name : Strings::Split(file->Text(), '\n', Strings::EmptyParts::Remove)) {
        // Repeated names take no index: "Default", "Water", "Water", "Sky" give 0, 1 and 2.
        if (IndexOf(name) < 0) names.push_back(std::move(name));
    }
    if (names.size() > Count) throw ContentError(file->Path(), Count + 1, "There are too many layers");
}

int Layers::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int Layers::Require(std::string_view name) const {
    const int index = IndexOf(name);
    if (index < 0) throw KeyNotFoundError("There is no layer named " + std::string(name));
    return index;
}

void LayerMask::Describe(Type<LayerMask>& type) {
    const auto setNames = [](LayerMask& mask, const std::vector<std::string>& names) {
        // Starts from no layers, since a new mask has them all. Names with indices 0 and 3 give 1
        // | 8 = 9.
        mask = None();
        for (const std::string& name : names) mask.bits |= Only(Service<Layers>().Require(name)).bits;
    };
    // Only `bits` is copied. Reading `names` gives an empty list, and writing that to a copy would
    // clear its mask.
    type.Field("bits", &LayerMask::bits)
        .Property(
            "names", [](const LayerMask&) { return std::vector<std::string>(); }, setNames, NotCopied())
        .Shorthand("names");
}

}  // namespace Engine
