/*
 * Passes privacy choices and friend loading on to a list of social back ends and answers queries
 * over that list. The list is filled on initialisation, so a choice passed on earlier reaches no
 * back end. Friends take two steps: LoadAllFriends waits for the answers, and GetAllFriends then
 * joins the lists that the local users hold.
 */
#include "services/social/SocialManager.h"

#include <algorithm>
#include <memory>

#include "services/social/FacebookSocialPlatform.h"

namespace Halvix {

using Engine::Ref;

void SocialManager::OnInitialise() {
    Manager::OnInitialise();
    socialPlatforms = {SocialPlatform::Create<FacebookSocialPlatform>()};
}

void SocialManager::UpdateGdpr(bool allowTracking) {
    for (const auto& platform : socialPlatforms) platform->UpdateGdpr(allowTracking);
}

void SocialManager::UpdateCcpa(bool doNotSell) {
    for (const auto& platform : socialPlatforms) platform->UpdateCcpa(doNotSell);
}

void SocialManager::LoadAllFriends(std::function<void(bool)> callback) {
    struct Tally {
        std::size_t answered = 0;
        bool success = true;
    };
    // The tally is shared because the step is copied for the back ends, and each copy must count
    // into the same totals. With two back ends, one logged out and one failing, the answers are
    // true and false, so the callback gets false.
    const auto step = Engine::Bind(this, [this, callback, tally = std::make_shared<Tally>()](bool success) {
        tally->success = tally->success && success;
        if (++tally->answered != socialPlatforms.size()) return;
        // Set before the callback, so that the callback may call GetAllFriends. It means that all
        // have answered, even if one failed.
        allFriendsLoaded = true;
        if (callback) callback(tally->success);
    });
    for (const auto& platform : socialPlatforms) {
        if (platform->LocalUser()->Authenticated()) {
            platform->LocalUser()->LoadFriends(step);
        } else {
            // A logged-out back end has nothing to load, but it must still be counted or the total
            // is not reached.
            step(true);
        }
    }
}

UserProfiles SocialManager::GetAllFriends() const {
    if (!allFriendsLoaded) throw Engine::InvalidOperationError("You must LoadAllFriends before calling this");
    UserProfiles all;
    for (const auto& platform : socialPlatforms) {
        if (const auto& friends = platform->LocalUser()->GetFriends()) {
            all.insert(all.end(), friends->begin(), friends->end());
        }
    }
    return all;
}

std::vector<Ref<SocialPlatform>> SocialManager::GetMatchingSocialPlatforms(const Predicate& predicate) const {
    std::vector<Ref<SocialPlatform>> matches = socialPlatforms;
    std::erase_if(matches, [&](const auto& platform) { return !predicate(*platform); });
    return matches;
}

Ref<SocialPlatform> SocialManager::GetFirstMatchingSocialPlatform(const Predicate& predicate) const {
    const auto found =
        std::ranges::find_if(socialPlatforms, [&](const auto& each) { return predicate(*each); });
    return found == socialPlatforms.end() ? nullptr : *found;
}

}  // namespace Halvix
