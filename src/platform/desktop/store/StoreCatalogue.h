#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "platform/purchasing/Product.h"

namespace Platform {

/// What the stand-in store sells, and for how much: the content file "platform/store_catalogue".
class StoreCatalogue : public Engine::Asset {
public:
    struct Listing {
        static void Describe(Engine::Type<Listing>& type);

        std::string suffix;  ///< The product id, or its end after a full stop.
        std::string title;
        std::string description;
        Price price;
    };

    static void Describe(Engine::Type<StoreCatalogue>& type);
    static Engine::Ref<StoreCatalogue> Load();

    std::optional<ProductMetadata> Find(const std::string& productId) const;

private:
    std::string currencyCode = "USD";
    std::string currencySymbol = "$";
    std::vector<Listing> products;
};

}  // namespace Platform
