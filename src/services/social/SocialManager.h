#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "core/managers/Manager.h"
#include "services/social/SocialPlatform.h"

namespace Halvix {

/// Keeps one of each social back end, passes the player's privacy choices to all of them, and gathers friends
/// across them.
class SocialManager final : public Manager {
public:
    using Predicate = std::function<bool(const SocialPlatform&)>;

    void UpdateGdpr(bool allowTracking);
    void UpdateCcpa(bool doNotSell);

    /// Calls back once every back end has answered, with whether all succeeded.
    void LoadAllFriends(std::function<void(bool)> callback);
    bool AllFriendsLoaded() const { return allFriendsLoaded; }
    UserProfiles GetAllFriends() const;

    std::vector<Ref<SocialPlatform>> GetMatchingSocialPlatforms(const Predicate& predicate) const;
    Ref<SocialPlatform> GetFirstMatchingSocialPlatform(const Predicate& predicate) const;
    /// By exact class.
    template <class T>
    Ref<T> GetMatchingSocialPlatform() const {
        const auto isExactly = [](const SocialPlatform& platform) { return typeid(platform) == typeid(T); };
        return GetFirstMatchingSocialPlatform(isExactly).template As<T>();
    }

protected:
    void OnInitialise() override;

private:
    std::vector<Ref<SocialPlatform>> socialPlatforms;
    bool allFriendsLoaded = false;
};

}  // namespace Halvix
