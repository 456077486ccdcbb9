#pragma once

namespace Halvix {

/// Not in the order of the analytics' AdvertType: never cast one to the other.
enum class AdType { Interstitial, OfferWall, VideoReward, Banner };

enum class BannerPosition { Bottom, Top, BottomLeft, BottomRight, TopLeft, TopRight, Center };

enum class AdTestDeviceType { AdMob, Facebook };

/// Whether the player allows advertisers to track them.
enum class Tracking { Unknown, Enabled, Disabled };

}  // namespace Halvix
