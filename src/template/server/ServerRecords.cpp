/*
 * Maps the server's records to their field names, and keeps the running counts of impressions and
 * clicks. GetData finds or adds the row to count in, HasClick tells whether an upload is due, and
 * Resolve settles the rows once an upload is acknowledged.
 */
#include "template/server/ServerRecords.h"

#include <algorithm>

namespace Halvix::Template {

void InstallRecord::Describe(Engine::Type<InstallRecord>& type) {
    // This game is the target of an install, so its identifier goes out as `to_app`. In the
    // metrics it is the source, `from_app`.
    type.Field("to_app", &InstallRecord::id)
        .Field("from_app", &InstallRecord::sourceId)
        .Field("creative", &InstallRecord::creativeId);
}

void CrossPromotionVideo::Describe(Engine::Type<CrossPromotionVideo>& type) {
    type.Field("creative", &CrossPromotionVideo::creativeId)
        .Field("url", &CrossPromotionVideo::url)
        .Field("store_link", &CrossPromotionVideo::linkUrl)
        .Field("android_bundle_id", &CrossPromotionVideo::applicationIdentifier)
        .Field("to_app", &CrossPromotionVideo::destinationId);
}

void CrossPromotionVideo::Activate(std::function<void()> onImpression, std::function<void()> onClicked) {
    impressionAction = std::move(onImpression);
    clickedAction = std::move(onClicked);
}

void CrossPromotionMetrics::Data::Describe(Engine::Type<Data>& type) {
    type.Field("creative", &Data::creativeId)
        .Field("to_app", &Data::destinationId)
        .Field("impressions", &Data::impressions)
        .Field("clicks", &Data::clicks);
}

void CrossPromotionMetrics::Describe(Engine::Type<CrossPromotionMetrics>& type) {
    type.Field("from_app", &CrossPromotionMetrics::id)
        .Field("platform", &CrossPromotionMetrics::platform)
        .Field("data", &CrossPromotionMetrics::dataList);
}

CrossPromotionMetrics::Data& CrossPromotionMetrics::GetData(int creativeId,
                                                            const std::string& destinationId) {
    for (Data& row : dataList) {
        if (row.creativeId == creativeId && row.destinationId == destinationId) return row;
    }
    // The new row starts with both counts at zero. Adding a row can move the others, so a returned
    // reference must not be kept.
    return dataList.emplace_back(Data{creativeId, destinationId});
}

bool CrossPromotionMetrics::HasClick() const {
    return std::ranges::any_of(dataList, [](const Data& row) { return row.clicks > 0; });
}

// If 5 impressions and 1 click were sent and 2 impressions came meanwhile, 7 and 1 become 2 and 0,
// and the row stays. Rows that reach zero in both counts are dropped.
void CrossPromotionMetrics::Resolve(const CrossPromotionMetrics& upload) {
    for (const Data& sent : upload.dataList) {
        Data& row = GetData(sent.creativeId, sent.destinationId);
        row.impressions -= sent.impressions;
        row.clicks -= sent.clicks;
    }
    std::erase_if(dataList, [](const Data& row) { return row.Empty(); });
}

}  // namespace Halvix::Template
