/*
 * Breaks the store's referrer address into parameters and reads the campaign payload out of one of
 * them. ReferrerResult::Decode fills the parameter map first and then looks in it for the payload,
 * which stays enciphered until a caller passes the key to FacebookData::Decode. The Describe
 * functions give the fields their names for JSON, which Decode and ToString depend on.
 */
#include "services/referrer/ReferrerResult.h"

#include "data/json/JsonHelper.h"
#include "engine/format/Strings.h"
#include "engine/net/Url.h"
#include "services/referrer/AesGcmCipher.h"

namespace Halvix {

void FacebookData::SourceData::Describe(Engine::Type<SourceData>& type) {
    type.Field("Data", &SourceData::data).Field("Nonce", &SourceData::nonce);
}

void FacebookData::DecodedData::Describe(Engine::Type<DecodedData>& type) {
    type.Field("AdId", &DecodedData::adId)
        .Field("AdObjectiveName", &DecodedData::adObjectiveName)
        .Field("AdGroupId", &DecodedData::adGroupId)
        .Field("AdGroupName", &DecodedData::adGroupName)
        .Field("CampaignId", &DecodedData::campaignId)
        .Field("CampaignName", &DecodedData::campaignName)
        .Field("CampaignGroupId", &DecodedData::campaignGroupId)
        .Field("CampaignGroupName", &DecodedData::campaignGroupName)
        .Field("AccountId", &DecodedData::accountId);
}

void FacebookData::Describe(Engine::Type<FacebookData>& type) {
    type.Field("Source", &FacebookData::source).Field("Decoded", &FacebookData::decoded);
}

void FacebookData::Decode(std::string_view hexKey) {
    if (!source) return;
    try {
        AesGcmCipher cipher;
        cipher.SetHexMessage(source->data);
        // With the nonce set here, Decrypt takes the whole of the data as ciphertext and tag, and
        // cuts no nonce from its front.
        cipher.SetHexNonce(source->nonce);
        // 64 digits make the 32 bytes that the cipher's default key size demands. Another length
        // throws, and ends in the catch below.
        cipher.SetHexKey(hexKey);
        cipher.Decrypt();
        decoded = JsonHelper::DeserialiseObject<std::optional<DecodedData>>(cipher.TextMessage());
    } catch (const Engine::Error&) {
        // The installation is still reported, without its campaign.
    }
}

void ReferrerResult::Describe(Engine::Type<ReferrerResult>& type) {
    type.Field("ReferrerUrl", &ReferrerResult::referrerUrl)
        .Field("ReferrerClickTime", &ReferrerResult::referrerClickTime)
        .Field("AppInstallTime", &ReferrerResult::appInstallTime)
        .Field("InstantExperienceLaunched", &ReferrerResult::instantExperienceLaunched)
        .Field("ParameterMap", &ReferrerResult::parameterMap)
        .Field("Facebook", &ReferrerResult::facebook);
}

void ReferrerResult::Decode() {
    if (!referrerUrl) throw Engine::InvalidOperationError("The install referrer has no address");
    // This always creates the map, even when it finds no parameters, so the map can be used below
    // without a test.
    DecodeReferrerUrl(*referrerUrl);
    const auto content = parameterMap->find("utm_content");
    if (content == parameterMap->end()) return;
    try {
        // The value has already been unescaped, so it can be parsed as JSON directly.
        facebook = JsonHelper::DeserialiseObject<std::optional<FacebookData>>(content->second);
    } catch (const JsonError&) {
        facebook.reset();  // Most referrers put plain text there.
    }
}

void ReferrerResult::DecodeReferrerUrl(std::string_view url) {
    parameterMap.emplace();
    // The address is split before anything is unescaped, so an escaped '&' or '=' stays inside its
    // value: "a=1%262&flag" gives a = "1&2", and "flag", which has no '=', is passed over. When a
    // name comes twice, the later value wins.
    for (const std::string& piece : Engine::Strings::Split(url, '&')) {
        const std::vector<std::string> sides = Engine::Strings::Split(piece, '=');
        if (sides.size() == 2 && !sides[0].empty()) (*parameterMap)[sides[0]] = Engine::UnescapeUrl(sides[1]);
    }
}

std::string ReferrerResult::ToString() const {
    return JsonHelper::SerialiseObject(*this);
}

}  // namespace Halvix
