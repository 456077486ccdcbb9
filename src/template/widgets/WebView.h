#pragma once

#include "core/objects/EngineBehaviour.h"

namespace Halvix::Template {

/// A web page shown over the game. This platform has none, so a caller must be ready to get no view.
class WebView : public EngineBehaviour {
public:
    enum class Orientation { Unspecified = -1, Landscape, Portrait };

    static Ref<WebView> OpenWebView(const std::string& /*url*/, const std::string& /*title*/,
                                    const std::string& /*closeButtonText*/, bool /*displayTitleBar*/,
                                    bool /*allowScroll*/, Orientation, bool /*interceptMailTo*/,
                                    const std::string& /*deepLinkScheme*/) {
        return nullptr;
    }

    Event<const std::string&> HasOpened;
    Event<const std::string&> HasClosed;
    Event<const std::string&> StoreHasOpened;
    Event<const std::string&> MailToHasOpened;

    void Close() {}
};

}  // namespace Halvix::Template
