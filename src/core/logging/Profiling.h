#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "core/execution/IHandle.h"
#include "engine/format/TimeSpan.h"
#include "engine/object/Ref.h"

// The places where a profiler would attach. In the game they record nothing.
namespace Halvix {

/// A span of time that is being measured.
class IPerformanceCounterHandle : public IHandle {
public:
    virtual std::string FullName() const = 0;
    virtual Engine::TimeSpan Duration() const = 0;
};

namespace PerformanceCounterHelper {

using Handle = Engine::Ref<IPerformanceCounterHandle>;

inline Handle BeginTiming(std::string_view /*name*/) {
    return nullptr;
}
inline Handle BeginTiming(const Handle& /*parentHandle*/, std::string_view /*name*/) {
    return nullptr;
}
/// Accepts an empty handle.
inline void EndTiming(const Handle& /*handle*/) {}

}  // namespace PerformanceCounterHelper

/// Times the scope in which it lives.
class TimingSpan {
public:
    explicit TimingSpan(std::string_view name) : handle(PerformanceCounterHelper::BeginTiming(name)) {}
    TimingSpan(const TimingSpan& parent, std::string_view name)
        : handle(PerformanceCounterHelper::BeginTiming(parent.handle, name)) {}
    TimingSpan(const TimingSpan&) = delete;
    ~TimingSpan() { PerformanceCounterHelper::EndTiming(handle); }

private:
    PerformanceCounterHelper::Handle handle;
};

/// Brackets one kind of work, sampled by the type that does it.
class ProfilerSampleGroup {
public:
    explicit ProfilerSampleGroup(std::string_view /*suffix*/) {}

    void BeginSample(const std::type_info& /*type*/) {}
    void EndSample() {}
};

}  // namespace Halvix
