/*
 * Loads the store's price list as an engine asset, with prices written as text and read through
 * Price, and turns the listing that matches a product id into the metadata shown to the player.
 */
#include "platform/desktop/store/StoreCatalogue.h"

#include "engine/content/Resources.h"

namespace Platform {

void DescribeValue(Engine::Type<Price>& type) {
    type.FromText([](Price& price, std::string_view text) { price = Price::Parse(text); })
        .ToText(&Price::ToString);
}

void StoreCatalogue::Listing::Describe(Engine::Type<Listing>& type) {
    type.Field("suffix", &Listing::suffix)
        .Field("title", &Listing::title)
        .Field("description", &Listing::description)
        .Field("price", &Listing::price);
}

void StoreCatalogue::Describe(Engine::Type<StoreCatalogue>& type) {
    type.Field("currencyCode", &StoreCatalogue::currencyCode)
        .Field("currencySymbol", &StoreCatalogue::currencySymbol)
        .Field("products", &StoreCatalogue::products);
}

Engine::Ref<StoreCatalogue> StoreCatalogue::Load() {
    return Engine::Service<Engine::Resources>().Load<StoreCatalogue>("platform/store_catalogue");
}

std::optional<ProductMetadata> StoreCatalogue::Find(const std::string& productId) const {
    for (const Listing& listing : products) {
        // The first match wins. A suffix "coins" matches the ids "coins" and "game.coins" but not
        // "goldcoins", as the full stop must stand before it.
        if (productId == listing.suffix || productId.ends_with("." + listing.suffix)) {
            // The price text joins symbol and amount, so 4.99 with the default symbol reads
            // "$4.99".
            return ProductMetadata{listing.title, listing.description,
                                   currencySymbol + listing.price.ToString(), currencyCode, listing.price};
        }
    }
    return std::nullopt;
}

}  // namespace Platform
