/*
 * Plays a social network from a table of canned answers by path, delivering each result through
 * replies.
 */
#include "platform/desktop/social/DesktopSocialNetwork.h"

namespace Platform {

DesktopSocialNetwork::DesktopSocialNetwork() {
    graph["/me"].json = R"({"id":"1","name":"Player"})";
    graph["/me/friends"].json = R"({"data":[]})";
}

void DesktopSocialNetwork::Initialise(std::function<void()> onInitialised) {
    replies.Send([this, onInitialised = std::move(onInitialised)] {
        initialised = true;
        onInitialised();
    });
}

void DesktopSocialNetwork::LogIn(const std::vector<std::string>& readPermissions, Answer answer) {
    permissions = readPermissions;
    replies.Send([this, answer = std::move(answer)] {
        SocialResult result;
        // Also logs out a member who was logged in, if this attempt fails.
        loggedIn = !replies.failing;
        if (!loggedIn) result.error = "The login failed";
        answer(result);
    });
}

void DesktopSocialNetwork::GraphGet(const std::string& path, Answer answer) {
    replies.Send([this, path, answer = std::move(answer)] {
        SocialResult result;
        // Checked when the reply runs. A path absent from the table ends in an error, as
        // "/app_link" does until an answer is added for it.
        if (loggedIn && !replies.failing && graph.contains(path)) {
            result = graph.at(path);
        } else {
            result.error = "No answer for " + path;
        }
        answer(result);
    });
}

}  // namespace Platform
