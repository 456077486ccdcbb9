#pragma once

namespace Halvix::Template {

/// The upgrade tracks of the idle economy. The names are part of save keys.
enum class IdleUpgrade {
    InputRate,
    InputCapacity1,
    InputCapacity2,
    Product,
    ProcessingRate,
    ProcessingCapacity1,
    ProcessingCapacity2,
    OutputRate,
    OutputCapacity1,
    OutputCapacity2,
    DeliveryRate,
    DeliveryCapacity1,
    DeliveryCapacity2,
};

/// The prices and values that an item can change.
enum class IdleModifier {
    InputRateCost,
    InputCapacity1Cost,
    InputCapacity2Cost,
    ProductValue,
    ProductCost,
    ProcessingRateCost,
    ProcessingCapacity1Cost,
    ProcessingCapacity2Cost,
    OutputRateCost,
    OutputCapacity1Cost,
    OutputCapacity2Cost,
    DeliveryRateCost,
    DeliveryCapacity1Cost,
    DeliveryCapacity2Cost,
};

}  // namespace Halvix::Template
