#pragma once

#include <functional>

#include "core/Vocabulary.h"
#include "engine/object/Object.h"

namespace Halvix::Template {

/// Tells the server which of the maker's games brought this install.
struct InstallRecord {
    static void Describe(Engine::Type<InstallRecord>& type);

    std::string id;
    std::string sourceId;
    int creativeId = 0;
};

/// One video of the cross-promotion list.
class CrossPromotionVideo : public Engine::Object {
public:
    static void Describe(Engine::Type<CrossPromotionVideo>& type);

    bool Valid() const {
        return !url.empty() && !linkUrl.empty() && !applicationIdentifier.empty() && !destinationId.empty();
    }

    /// For the view to run when the video is seen and tapped. They are empty unless it is the current one.
    std::function<void()> ImpressionAction() const { return impressionAction; }
    std::function<void()> ClickedAction() const { return clickedAction; }
    void Activate(std::function<void()> onImpression, std::function<void()> onClicked);
    void Deactivate() { Activate({}, {}); }

    int creativeId = 0;
    std::string url;
    std::string linkUrl;  ///< The store page.
    std::string applicationIdentifier;
    std::string destinationId;  ///< The promoted game's deep-link identifier.

private:
    std::function<void()> impressionAction, clickedAction;
};

/// The impressions and clicks that the server has not yet acknowledged.
struct CrossPromotionMetrics {
    struct Data {
        static void Describe(Engine::Type<Data>& type);

        bool Empty() const { return impressions == 0 && clicks == 0; }

        int creativeId = 0;
        std::string destinationId;
        int impressions = 0;
        int clicks = 0;
    };

    static void Describe(Engine::Type<CrossPromotionMetrics>& type);

    /// Adds the row if there is none.
    Data& GetData(int creativeId, const std::string& destinationId);
    bool HasClick() const;
    /// Takes off what was uploaded, which leaves what was counted meanwhile.
    void Resolve(const CrossPromotionMetrics& upload);

    std::string id;
    std::string platform;
    std::vector<Data> dataList;
};

}  // namespace Halvix::Template
