#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Object.h"
#include "engine/object/OrderedMap.h"

namespace Halvix {

/// An advertising network's campaign payload, which comes enciphered.
struct FacebookData {
    /// Both in hexadecimal digits.
    struct SourceData {
        static void Describe(Engine::Type<SourceData>& type);

        std::string data, nonce;
    };

    struct DecodedData {
        static void Describe(Engine::Type<DecodedData>& type);

        std::string adId, adObjectiveName, adGroupId, adGroupName, campaignId, campaignName, campaignGroupId,
            campaignGroupName, accountId;
    };

    static void Describe(Engine::Type<FacebookData>& type);

    /// Fills `decoded`, given the key as 64 hexadecimal digits. Any failure leaves it as it was.
    void Decode(std::string_view hexKey);

    std::optional<SourceData> source;
    std::optional<DecodedData> decoded;
};

/// The application store's word on where this installation came from.
struct ReferrerResult {
    using FacebookData = Halvix::FacebookData;

    static void Describe(Engine::Type<ReferrerResult>& type);

    /// Fills `parameterMap`, and `facebook` when the parameters hold a payload that can be read. Throws
    /// InvalidOperationError when there is no referrer address.
    void Decode();
    void DecodeReferrerUrl(std::string_view url);
    /// As JSON.
    std::string ToString() const;

    std::optional<std::string> referrerUrl;  ///< A query string.
    std::int64_t referrerClickTime = 0;
    std::int64_t appInstallTime = 0;
    bool instantExperienceLaunched = false;
    std::optional<Engine::OrderedMap<std::string, std::string>> parameterMap;
    std::optional<FacebookData> facebook;
};

}  // namespace Halvix
