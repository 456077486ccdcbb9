#pragma once

#include <string>
#include <vector>

#include "platform/purchasing/Price.h"

namespace Platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class InitialisationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

/// What the game tells the store about a product.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

/// What the store tells the game about a product, in the player's language and currency.
struct ProductMetadata {
    std::string title;
    std::string description;
    std::string priceText;
    std::string currencyCode;
    Price price;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    /// A JSON object of texts, while a purchase is unconfirmed and for as long as a non-consumable is owned.
    std::string receipt;

    bool HasReceipt() const { return !receipt.empty(); }
};

using ProductCollection = std::vector<Product>;

}  // namespace Platform
