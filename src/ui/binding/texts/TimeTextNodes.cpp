/*
 * Builds the texts for countdowns, time spans and dates. A timer keeps one number, endTime, whose
 * meaning depends on its mode: a moment in epoch seconds for Epoch, otherwise a count of seconds.
 * Only in Epoch mode is it registered for frame updates, where OnUpdate raises the events and
 * finally clears the countdown. The other nodes work their text out when asked. Each node writes
 * into a buffer of its own and then passes it through FormatCommon for prefix, suffix and
 * placeholders.
 */
#include "ui/binding/texts/TimeTextNodes.h"

#include "engine/format/CurrentCulture.h"
#include "engine/format/NumberFormat.h"
#include "engine/object/Clock.h"
#include "services/device/Locale.h"
#include "ui/binding/UiNodeHost.h"

namespace Halvix {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 86400;

struct TimeUnits {
    /// Exactly one of a unit is told in the next smaller one: 24h, 60m, 60s.
    explicit TimeUnits(int total)
        : days(total / secondsPerDay),
          hours(total % secondsPerDay / secondsPerHour),
          minutes(total % secondsPerHour / secondsPerMinute),
          seconds(total % secondsPerMinute) {
        // Smaller units keep their values: 86700 seconds, a day and five minutes, become 24 hours
        // and 5 minutes, and 3605 become 60 minutes and 5 seconds. The last case needs a total of
        // exactly 60, so 61 stays 1 minute and 1 second.
        if (days == 1 && hours == 0) {
            days = 0;
            hours = 24;
        } else if (days == 0 && hours == 1 && minutes == 0) {
            hours = 0;
            minutes = 60;
        } else if (total == secondsPerMinute) {
            minutes = 0;
            seconds = 60;
        }
    }

    int days;
    int hours;
    int minutes;
    int seconds;
};

void AppendUnit(std::string& text, int value, std::string_view unit) {
    Engine::AppendNumber(text, value);
    text += unit;
}

}  // namespace

void UiDataStorageNodeTimer::Describe(Engine::Type<UiDataStorageNodeTimer>& type) {
    type.Base<UiDataStorageNodeRawText>()
        .Field("unitLimit", &UiDataStorageNodeTimer::unitLimit)
        .Field("disableAtZero", &UiDataStorageNodeTimer::disableAtZero);
}

void UiDataStorageNodeTimer::Set(double time, Mode newMode) {
    endTime = time;
    SetTimerMode(newMode);
}

void UiDataStorageNodeTimer::SetTimerMode(Mode value) {
    mode = value;
    const bool counting = mode == Mode::Epoch;
    // Registers or unregisters only on a real change, so setting a new end time during a countdown
    // does not register the node twice.
    if (counting == IsRegisteredForUpdate(UpdateType::Frame)) return;
    counting ? RegisterForUpdate(UpdateType::Frame) : UnregisterForUpdate(UpdateType::Frame);
}

void UiDataStorageNodeTimer::OnShutdown() {
    // Clearing also switches to Relative, which ends the frame updates and lets TimeRemaining
    // answer without asking the manager for the time.
    if (mode == Mode::Epoch) ClearEndTime();  // The clock goes with the manager.
    UiDataStorageNodeRawText::OnShutdown();
}

double UiDataStorageNodeTimer::CurrentTime() const {
    return GetManager()->RealEpochSeconds();
}

int UiDataStorageNodeTimer::TimeRemaining() const {
    switch (mode) {
        case Mode::None: return 0;
        // Rounding up keeps 0 for the moment when the end is reached: with an end at 100 and the
        // clock at 97.3, 2.7 becomes 3, and 0.2 still shows 1. Past the end the result stays 0.
        case Mode::Epoch: return std::max(0, Maths::CeilToInt(endTime - CurrentTime()));
        case Mode::Duration:
        case Mode::Relative: return Maths::Saturate<int>(endTime);
    }
    throw InvalidOperationError("Unsupported mode: " + EnumName(mode));
}

UpdateState UiDataStorageNodeTimer::OnUpdate() {
    if (endTime <= 0) return UpdateState::Updating;
    // Compares whole seconds, so most frames raise nothing, and a long frame that drops from 5 to
    // 2 raises OnChanged once.
    if (TimeRemaining() != previousTimeRemaining) {
        OnChanged();
        // Asked again rather than kept from above, because a handler of OnChanged may have set
        // another time.
        previousTimeRemaining = TimeRemaining();
    }
    // A handler may have ended the countdown.
    if (mode == Mode::Epoch && CurrentTime() >= endTime) {
        // Clears before raising the event, so that a handler can start a new countdown without
        // having it wiped afterwards. It also keeps the event from being raised again on the next
        // frame.
        ClearEndTime();
        OnEndTimeReached();
    }
    return UpdateState::Updating;
}

const std::string& UiDataStorageNodeTimer::TimerText() const {
    const int remaining = TimeRemaining();
    const TimeUnits units(remaining);
    bool showDays = units.days > 0;
    bool showHours = units.hours > 0;
    bool showMinutes = units.minutes > 0;
    // At zero no unit has a value, so the seconds are shown to give "0s" instead of an empty text.
    bool showSeconds = units.seconds > 0 || remaining == 0;
    if (mode == Mode::Duration) {
        // Fills gaps between shown units but adds no trailing zeros: 7205 seconds give "2h 0m 5s",
        // while 7200 show the hours alone. Hours must be settled first, since the minutes depend
        // on them: 172805 gives "2d 0h 0m 5s".
        showHours |= showDays && (showMinutes || showSeconds);
        showMinutes |= showHours && showSeconds;
    } else {
        // Every unit below the largest shown one appears, so 7200 seconds give "2h 0m 0s" and the
        // text keeps its units as it counts down. Each line builds on the one before.
        showHours |= showDays;
        showMinutes |= showHours;
        showSeconds |= showMinutes;
    }
    LimitUnits(showDays, showHours, showMinutes, showSeconds);

    timerText.clear();
    if (showDays) AppendUnit(timerText, units.days, "d ");
    if (showHours) AppendUnit(timerText, units.hours, "h ");
    if (showMinutes) AppendUnit(timerText, units.minutes, "m ");
    if (showSeconds) AppendUnit(timerText, units.seconds, "s");
    return timerText;
}

void UiDataStorageNodeTimer::LimitUnits(bool& showDays, bool& showHours, bool& showMinutes,
                                        bool& showSeconds) const {
    if (unitLimit < 1) return;
    int place = 0;  // Counted from the largest unit that is shown.
    for (bool* show : {&showDays, &showHours, &showMinutes, &showSeconds}) {
        // Counting starts at the first shown unit, and from there hidden units take a place too.
        // With a limit of 2, 1d 1h 59m 5s keeps days and hours; the rest is cut off, not rounded.
        if ((place > 0 || *show) && ++place > unitLimit) *show = false;
    }
}

const std::string& UiDataStorageNodeTimer::FormatTimer(const std::string& textAtZero) const {
    // At zero the replacement text still gets the prefix and suffix. AssignedText passes an empty
    // text for this, FormatText the one from the view.
    return FormatCommon(disableAtZero && TimeRemaining() == 0 ? textAtZero : TimerText());
}

void UiDataStorageNodeTimeSpanText::SetDuration(Engine::TimeSpan value) {
    duration = value;
    if (!text.Assigned()) return;
    // The views that wait for a change of the text must show the new span too.
    std::string same = text.Value();
    text.Unset();
    text.SetValue(std::move(same));
}

void UiDataStorageNodeTimeSpanText::AddMask(TimeMask mask) {
    // The mask starts as All, so showing fewer parts takes a ClearMask first.
    timeMask |= mask;
}

bool UiDataStorageNodeTimeSpanText::IsSet(TimeMask mask) const {
    // None has no bit to test, so it is compared as a whole.
    return mask == TimeMask::None ? timeMask == mask : HasFlag(timeMask, mask);
}

const std::string& UiDataStorageNodeTimeSpanText::FormatText(const std::string&) {
    spanText.clear();
    if (IsSet(TimeMask::Minutes)) Engine::AppendNumber(spanText, duration.Minutes(), "00");
    if (IsSet(TimeMask::Minutes | TimeMask::Seconds)) spanText += ':';
    if (IsSet(TimeMask::Seconds)) Engine::AppendNumber(spanText, duration.Seconds(), "00");
    if (IsSet(TimeMask::Seconds | TimeMask::Milliseconds)) spanText += ':';
    // The pattern sets a least width and cuts nothing: 5 minutes become 05, while 250 milliseconds
    // stay 250.
    if (IsSet(TimeMask::Milliseconds)) Engine::AppendNumber(spanText, duration.Milliseconds(), "00");
    return FormatCommon(spanText);
}

void UiDataStorageNodeDateTime::Describe(Engine::Type<UiDataStorageNodeDateTime>& type) {
    type.Base<UiDataStorageNodeRawText>()
        .Field("time", &UiDataStorageNodeDateTime::time)
        .Field("relativeLocalTime", &UiDataStorageNodeDateTime::relativeLocalTime)
        .Field("format", &UiDataStorageNodeDateTime::format);
}

bool UiDataStorageNodeDateTime::TryGetDateTimeText(std::string& result) const {
    result.clear();
    double seconds = time.ValueOr(0);
    if (relativeLocalTime.ValueOr(false)) {
        const Engine::Clock& clock = Service<Engine::Clock>();
        const double now = clock.Utc();
        // Moves from seconds after now to local time: 3600 at a clock of 1000000 with an offset of
        // 7200 gives 1010800. An unassigned time counts as 0 here and shows the present moment.
        // Absolute times get no offset.
        seconds += now + clock.ZoneOffsetAt(now);
    } else if (!time.Assigned()) {
        return false;
    }
    Engine::DateTime::FromEpochSeconds(seconds).AppendTo(result, format, Locale::CultureInfo());
    return true;
}

const std::string& UiDataStorageNodeDateTime::FormatText(const std::string& originalText) {
    // Without a time to show, the view's own text takes its place.
    return FormatCommon(TryGetDateTimeText(dateTimeText) ? dateTimeText : originalText);
}

const std::string& UiDataStorageNodeShortDate::DateText() const {
    dateText.clear();
    // The text is built anew on each call, so a change of culture shows the next time it is asked
    // for.
    dateTime.AppendTo(dateText, "d", Engine::CurrentCulture());
    return dateText;
}

}  // namespace Halvix
