#pragma once

#include "engine/format/DateTime.h"
#include "ui/binding/texts/TextNodes.h"

namespace Halvix {

/// Shows a countdown, or a fixed number of seconds, such as "1h 1m 1s".
class UiDataStorageNodeTimer : public UiDataStorageNodeRawText {
public:
    /// Only Epoch counts down. Duration leaves out the trailing units that are zero.
    enum class Mode { None, Epoch, Duration, Relative };

    static void Describe(Engine::Type<UiDataStorageNodeTimer>& type);

    Event<> OnEndTimeReached;
    /// Once for each whole second of a countdown.
    Event<> OnChanged;

    Mode TimerMode() const { return mode; }
    void SetTimerMode(Mode value);
    void SetEndTime(double epochSeconds) { Set(epochSeconds, Mode::Epoch); }
    void SetDuration(int seconds) { Set(seconds, Mode::Duration); }
    void SetTimeRemaining(int seconds) { Set(seconds, Mode::Relative); }
    void ClearEndTime() { Set(0, Mode::Relative); }

    /// In seconds. A countdown's are rounded up.
    int TimeRemaining() const;
    double CurrentTime() const;
    const std::string& TimerText() const;
    void LimitUnits(bool& showDays, bool& showHours, bool& showMinutes, bool& showSeconds) const;

    bool Assigned() const override { return true; }
    const std::string& AssignedText() const override { return FormatTimer(NoText()); }

    void OnShutdown() override;
    UpdateState OnUpdate() override;

protected:
    const std::string& FormatText(const std::string& originalText) override {
        return FormatTimer(originalText);
    }

private:
    void Set(double time, Mode newMode);
    const std::string& FormatTimer(const std::string& textAtZero) const;

    int unitLimit = 0;  ///< 1 to 3; anything else shows all units.
    bool disableAtZero = false;

    Mode mode = Mode::None;
    double endTime = 0;
    int previousTimeRemaining = 0;
    mutable std::string timerText;
};

/// Shows the minutes, seconds and milliseconds of a span, such as 05:07:250.
class UiDataStorageNodeTimeSpanText : public UiDataStorageNodeRawText {
public:
    enum class TimeMask : std::uint32_t { None = 0, Milliseconds = 1, Seconds = 2, Minutes = 4, All = 7 };
    friend constexpr bool IsFlagSet(TimeMask) { return true; }

    Engine::TimeSpan Duration() const { return duration; }
    void SetDuration(Engine::TimeSpan value);

    void ClearMask() { timeMask = TimeMask::None; }
    void AddMask(TimeMask mask);
    /// None is set only when nothing else is.
    bool IsSet(TimeMask mask) const;

protected:
    const std::string& FormatText(const std::string& originalText) override;

private:
    TimeMask timeMask = TimeMask::All;
    Engine::TimeSpan duration;
    std::string spanText;
};

/// Shows a date and time, from epoch seconds or from seconds after now.
class UiDataStorageNodeDateTime : public UiDataStorageNodeRawText {
public:
    static void Describe(Engine::Type<UiDataStorageNodeDateTime>& type);

    IntegerValue time;
    BooleanValue relativeLocalTime;

    /// False, with an empty text, while there is no time to show.
    bool TryGetDateTimeText(std::string& result) const;

protected:
    const std::string& FormatText(const std::string& originalText) override;

private:
    std::string format;
    std::string dateTimeText;
};

/// Shows a date in the current culture's short pattern.
class UiDataStorageNodeShortDate : public UiDataStorageNodeRawText {
public:
    void SetDate(double epochSeconds) { dateTime = Engine::DateTime::FromEpochSeconds(epochSeconds); }
    void SetDate(Engine::DateTime date) { dateTime = date; }
    const std::string& DateText() const;

    bool Assigned() const override { return true; }
    const std::string& AssignedText() const override { return FormatCommon(DateText()); }

protected:
    const std::string& FormatText(const std::string&) override { return AssignedText(); }

private:
    Engine::DateTime dateTime;
    mutable std::string dateText;
};

}  // namespace Halvix
