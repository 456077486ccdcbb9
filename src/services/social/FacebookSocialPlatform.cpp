/*
 * Connects the game's social interfaces to the platform's network SDK, whose answers arrive in
 * callbacks. Initialising creates the local user, and its details are fetched as soon as the SDK
 * is both initialised and logged in, whether at once, after initialisation or after a login. Graph
 * answers are JSON, read into small structs and copied into profiles. The tracking choice lives in
 * the preferences and is passed to the SDK after initialisation and at each GDPR update.
 */
#include "services/social/FacebookSocialPlatform.h"

#include "data/json/JsonHelper.h"
#include "data/save/PreferencesHelper.h"
#include "engine/object/Runtime.h"
#include "platform/social/SocialNetwork.h"
#include "services/device/Locale.h"

namespace Halvix {
namespace {

using Engine::Bind;
using Engine::Ref;
using Platform::SocialResult;

Platform::SocialNetwork& Sdk() {
    return Engine::Service<Platform::SocialNetwork>();
}

struct GraphUser {
    static void Describe(Engine::Type<GraphUser>& type) {
        type.Field("id", &GraphUser::id).Field("name", &GraphUser::name);
    }

    // Takes the base profile, so that it fills the local user and friends alike.
    void CopyTo(FacebookUserProfile& profile) const {
        profile.SetId(id);
        profile.SetUserName(name);
    }

    std::string id;
    std::string name;
};

struct GraphUserList {
    static void Describe(Engine::Type<GraphUserList>& type) { type.Field("data", &GraphUserList::data); }

    std::vector<GraphUser> data;
};

/// The answer comes from the network, so one that cannot be read counts as no answer.
template <class T>
std::optional<T> Read(const SocialResult& result) {
    try {
        return JsonHelper::DeserialiseObject<T>(result.json);
    } catch (const JsonError&) {
        // Only JSON errors end here; other exceptions pass through to the SDK's callback.
        return std::nullopt;
    }
}

}  // namespace

void FacebookUserProfile::Invite() {
    throw Engine::NotImplementedError("Invitations are not implemented");
}

void FacebookUserProfile::FetchImage(std::function<void(bool)> complete) {
    Sdk().GraphGet("/" + Id() + "/picture", Bind(this, [this, complete](const SocialResult& result) {
                       // A failed fetch keeps the picture from an earlier one, though the caller
                       // is told false.
                       if (result.picture) cachedImage = result.picture;
                       complete(static_cast<bool>(result.picture));
                   }));
}

bool FacebookLocalUser::Authenticated() const {
    return Sdk().LoggedIn();
}

bool FacebookLocalUser::Underage() const {
    throw Engine::NotImplementedError("The social network does not give a member's age");
}

void FacebookLocalUser::Authenticate(std::function<void(bool)> callback) {
    GetSocialPlatform()->Authenticate(this, std::move(callback));
}

void FacebookLocalUser::FetchDetails() {
    Sdk().GraphGet("/me", Bind(this, [this](const SocialResult& result) {
                       // A failed or unreadable answer leaves the id and name as they were.
                       if (!result.Valid()) return;
                       if (const std::optional<GraphUser> user = Read<GraphUser>(result)) user->CopyTo(*this);
                   }));
}

void FacebookLocalUser::LoadFriends(std::function<void(bool)> callback) {
    const auto onAnswer = [this, callback](const SocialResult& result) {
        const std::optional<GraphUserList> list =
            result.error.empty() ? Read<GraphUserList>(result) : std::nullopt;
        if (list) {
            // Built aside and moved in when complete, so a failed load keeps the earlier friends.
            // An answer with an empty list is a success: it clears them and reports true.
            UserProfiles friends;
            for (const GraphUser& entry : list->data) {
                const auto profile = Engine::New<FacebookUserProfile>(GetSocialPlatform());
                profile->SetAsFriend();
                entry.CopyTo(*profile);
                friends.emplace_back(profile);
            }
            cachedFriends = std::move(friends);
        }
        callback(list.has_value());
    };
    Sdk().GraphGet("/me/friends", Bind(this, onAnswer));
}

void FacebookSocialPlatform::InitialiseSocialPlatform() {
    if (!localUser) {
        // Made once, however often this is called, and before Initialise, because OnInitComplete
        // may fetch details into it. The fetch below serves an SDK that was ready beforehand, for
        // which OnInitComplete will not run.
        localUser = Engine::New<FacebookLocalUser>(Ref<SocialPlatform>(this));
        if (Sdk().Initialised() && Sdk().LoggedIn()) FetchLocalUser();
    }
    if (!Sdk().Initialised()) Sdk().Initialise(Bind(this, &FacebookSocialPlatform::OnInitComplete));
}

void FacebookSocialPlatform::OnInitComplete() {
    if (Sdk().LoggedIn()) FetchLocalUser();
    Sdk().FetchDeferredAppLink([](const SocialResult&) {});
    SetAdvertiserTrackingEnabled(AdvertiserTrackingEnabled());
}

void FacebookSocialPlatform::FetchLocalUser() {
    localUser.Cast<FacebookLocalUser>()->FetchDetails();
}

void FacebookSocialPlatform::Authenticate(Ref<IHalvixLocalUser>, Outcome callback) {
    if (!Sdk().Initialised()) {
        // Answers at once, within the call, and does not wait for initialisation or start it.
        callback(false);
        return;
    }
    Sdk().LogIn({"public_profile", "email", "user_friends"},
                Bind(this, [this, callback](const SocialResult& result) {
                    // This only starts the fetch, so the user's id and name may still be missing
                    // when the callback runs.
                    if (result.Valid()) FetchLocalUser();
                    callback(result.Valid());
                }));
}

void FacebookSocialPlatform::LoadFriends(Ref<IHalvixLocalUser> user, Outcome callback) {
    user->LoadFriends(std::move(callback));
}

void FacebookSocialPlatform::UpdateGdpr(bool allowTracking) {
    StoreAdvertiserTrackingEnabled(allowTracking);
    // Reads the stored choice back, so that this and OnInitComplete take the value from the same
    // place.
    SetAdvertiserTrackingEnabled(AdvertiserTrackingEnabled());
}

void FacebookSocialPlatform::UpdateCcpa(bool doNotSell) {
    std::vector<std::string> options;
    if (doNotSell) options.emplace_back("LDU");
    // Called with an empty list too, so that withdrawing the objection reaches the SDK instead of
    // leaving the earlier option in force.
    Sdk().SetDataProcessingOptions(options, 0, 0);
}

std::string FacebookSocialPlatform::AccessToken() const {
    return Sdk().AccessToken();
}

bool FacebookSocialPlatform::AdvertiserTrackingEnabled() const {
    // Until a choice is stored, the region decides: inside the GDPR region the default is !true,
    // so tracking is off, and elsewhere it is on. A stored choice wins in both.
    return PreferencesHelper::GetBoolean(AdvertiserTrackingEnabledKey, !Locale::GdprRegion());
}

void FacebookSocialPlatform::StoreAdvertiserTrackingEnabled(bool enabled) {
    PreferencesHelper::SetBoolean(AdvertiserTrackingEnabledKey, enabled);
}

void FacebookSocialPlatform::SetAdvertiserTrackingEnabled(bool enabled) {
    Sdk().SetAdvertiserTrackingEnabled(enabled);
}

}  // namespace Halvix
