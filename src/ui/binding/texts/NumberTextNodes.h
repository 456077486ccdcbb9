#pragma once

#include "ui/binding/texts/TextNodes.h"

namespace Halvix {

/// Shows a number: plain, by a pattern, or shortened with a magnitude suffix.
class UiDataStorageNodeNumberText : public UiDataStorageNodeRawText {
public:
    enum class ValueRoundingOption { None, Floor, Ceiling, Round, RoundToNearest10 };

    static void Describe(Engine::Type<UiDataStorageNodeNumberText>& type);

    double Number() const { return number; }
    /// Rounds it by the authored option.
    void SetNumber(double value) { number = Round(value); }
    /// Counts there from the number shown, over countDuration.
    void SetTargetNumber(double value);

    bool Assigned() const override { return true; }
    const std::string& AssignedText() const override;

    void OnShutdown() override;
    UpdateState OnUpdate() override;

protected:
    const std::string& FormatText(const std::string& originalText) override;
    double Round(double value) const;

    ValueRoundingOption valueRoundingOption = ValueRoundingOption::Floor;
    mutable std::string numberText;

private:
    float countDuration = 0;
    std::string stringFormat;
    double number = 0;
    bool displayShortText = false;
    bool emptyWhenZero = false;

    float countTimer = 0;
    double targetNumber = 0;
    double startingNumber = 0;
};

/// A number that runs from a start to a target while its animate node plays.
class UiDataStorageNodeNumberCountText : public UiDataStorageNodeNumberText {
public:
    static void Describe(Engine::Type<UiDataStorageNodeNumberCountText>& type);

    Ref<UiDataStorageNodeAnimate> animateCountDataStorage;

    double StartValue() const { return countStart; }
    void SetStartValue(double value) { countStart = value; }
    double TargetValue() const { return countTarget; }
    void SetTargetValue(double value) { countTarget = value; }
    /// Also gives the animate node its length, but does not start it.
    void SetCountValues(double startValue, double targetValue);

    double RawCurrentValue() const;
    /// Made whole when the rounding option is Floor or Ceiling.
    double CurrentValue() const;

    void RemapReferences(const ReferenceMap& referenceMap) override;

protected:
    const std::string& FormatText(const std::string& originalText) override;

private:
    float linearDuration = 1;
    bool perInterval = false;  ///< Whether linearDuration is for each unit of the difference.

    double countStart = 0;
    double countTarget = 0;
};

/// Shows 1st, 2nd, 3rd.
class UiDataStorageNodeOrdinalNumber : public UiDataStorageNodeNumberText {
public:
    static std::string ToOrdinalString(int n);

    const std::string& AssignedText() const override;
};

/// The fraction that a bar shows, normally from 0 to 1.
class UiDataStorageNodeProgress : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeProgress>& type);

    FloatValue progressValue;

    virtual float Progress() const { return progressValue.ValueOr(defaultValue); }
    virtual void SetProgress(float value) { progressValue.SetValue(value); }

private:
    float defaultValue = 0;
};

/// A bar that follows a counting text.
class UiDataStorageNodeNumberCountProgress : public UiDataStorageNodeProgress {
public:
    static void Describe(Engine::Type<UiDataStorageNodeNumberCountProgress>& type);

    Ref<UiDataStorageNodeNumberCountText> numberCountText;
    float minimumValue = 0;
    float maximumValue = 0;

    float Progress() const override;
    void RemapReferences(const ReferenceMap& referenceMap) override;
};

/// A bar that a number text follows: reading the progress sets the number.
class UiDataStorageNodeProgressNumber : public UiDataStorageNodeProgress {
public:
    static void Describe(Engine::Type<UiDataStorageNodeProgressNumber>& type);

    void SetRange(float low, float high);
    float Progress() const override;

private:
    Ref<UiDataStorageNodeNumberText> numberText;
    float lowValue = 0;
    float highValue = 0;
};

}  // namespace Halvix
