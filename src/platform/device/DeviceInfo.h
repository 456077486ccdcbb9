#pragma once

#include <cstdint>
#include <string>

namespace Platform {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

/// What the phone says about itself and about the applications on it. Any question may throw.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    virtual std::string Model() const = 0;
    virtual std::string OsVersion() const = 0;
    /// The same on every run on this device.
    virtual std::string DeviceId() const = 0;
    /// Two-letter codes, in any case. The country may be empty.
    virtual std::string Language() const = 0;
    virtual std::string Country() const = 0;
    virtual BatteryStatus Battery() const = 0;
    /// From 0 to 1, or -1 when it is not known.
    virtual float BatteryLevel() const = 0;
    virtual bool InternetReachable() const = 0;
    virtual bool ApplicationInstalled(const std::string& identifier) const = 0;
};

/// The package that this application was installed from.
class ApplicationPackage {
public:
    virtual ~ApplicationPackage() = default;

    virtual std::string Identifier() const = 0;
    virtual std::string ProductName() const = 0;
    virtual std::string Version() const = 0;
    /// The high 32 bits are its major part. It comes from the device, and so may throw.
    virtual std::int64_t VersionCode() const = 0;
};

}  // namespace Platform
