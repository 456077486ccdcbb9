/*
 * Turns numbers into text and lets them count over time in two ways. A number text runs its own
 * timer, from SetTargetNumber through OnUpdate, while a count text has its number worked out from
 * an animate node's position whenever it is formatted. Two progress nodes link numbers to progress
 * in opposite directions: one derives its progress from a count text, the other writes a number
 * from its progress.
 */
#include "ui/binding/texts/NumberTextNodes.h"

#include "engine/format/CurrentCulture.h"
#include "engine/format/NumberFormat.h"
#include "services/device/Locale.h"
#include "ui/binding/UiFormatting.h"
#include "ui/binding/UiNodeHost.h"
#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"

namespace Halvix {

void UiDataStorageNodeNumberText::Describe(Engine::Type<UiDataStorageNodeNumberText>& type) {
    type.Base<UiDataStorageNodeRawText>()
        .Field("countDuration", &UiDataStorageNodeNumberText::countDuration)
        .Field("valueRoundingOption", &UiDataStorageNodeNumberText::valueRoundingOption)
        .Field("stringFormat", &UiDataStorageNodeNumberText::stringFormat)
        .Field("number", &UiDataStorageNodeNumberText::number)
        .Field("displayShortText", &UiDataStorageNodeNumberText::displayShortText)
        .Field("emptyWhenZero", &UiDataStorageNodeNumberText::emptyWhenZero);
}

double UiDataStorageNodeNumberText::Round(double value) const {
    switch (valueRoundingOption) {
        case ValueRoundingOption::None: return value;
        // Adding zero turns a negative zero, which would show its sign, into a plain one.
        case ValueRoundingOption::Floor: return std::floor(value) + 0.0;
        case ValueRoundingOption::Ceiling: return std::ceil(value) + 0.0;
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4.
        case ValueRoundingOption::Round: return std::nearbyint(value) + 0.0;
        // The same rule applies to tens: 25 becomes 2.5, then 2, then 20, while 35 gives 40.
        case ValueRoundingOption::RoundToNearest10: return std::nearbyint(value / 10) * 10 + 0.0;
    }
    throw InvalidOperationError("Unsupported rounding option: " + EnumName(valueRoundingOption));
}

void UiDataStorageNodeNumberText::SetTargetNumber(double value) {
    const double target = Round(value);
    // A duration of zero or less means no counting, and it also keeps OnUpdate from dividing by
    // zero.
    if (countDuration < Maths::Epsilon) {
        number = target;
        return;
    }
    // Asking again for the same target leaves a running count alone instead of restarting its
    // timer.
    if (std::abs(target - targetNumber) < Maths::Epsilon) return;

    targetNumber = target;
    // A new target in mid-count starts from the number shown now, with the full duration again. A
    // count from 0 to 100 that is sent to 200 when it shows 50 goes on from 50 without a jump.
    startingNumber = number;
    countTimer = countDuration;
    if (!IsRegisteredForUpdate(UpdateType::Frame)) RegisterForUpdate(UpdateType::Frame);
}

UpdateState UiDataStorageNodeNumberText::OnUpdate() {
    countTimer -= GetManager()->DeltaTime();
    if (countTimer <= 0) {
        // The target is assigned directly, so the count ends on it exactly, whatever the last
        // frame's length.
        number = targetNumber;
        return UpdateState::Finished;
    }
    // The timer runs down, so the fraction is the part still to go. From 0 to 100 in 2 seconds,
    // with 0.5 left, this is 100 - 100 * 0.25 = 75. These steps are not rounded; only the target
    // was.
    SetNumber(targetNumber + (startingNumber - targetNumber) * Maths::Clamp01(countTimer / countDuration));
    return UpdateState::Updating;
}

void UiDataStorageNodeNumberText::OnShutdown() {
    if (IsRegisteredForUpdate(UpdateType::Frame)) {
        UnregisterForUpdate(UpdateType::Frame);
        // A count that is cut short leaves the node holding its target, not a number from halfway.
        number = targetNumber;
    }
    UiDataStorageNodeRawText::OnShutdown();
}

// The text is built in a reused buffer, so the returned reference holds only until the next call.
// The short form takes precedence over stringFormat.
const std::string& UiDataStorageNodeNumberText::AssignedText() const {
    if (bypassFormatting) return text.Value();
    numberText.clear();
    if (displayShortText) {
        UiFormatting::AppendShortValue(numberText, number);
    } else {
        // Without a format the number follows the current culture; with one it follows the culture
        // that Locale gives.
        const Engine::Culture& culture =
            stringFormat.empty() ? Engine::CurrentCulture() : Locale::CultureInfo();
        Engine::AppendNumber(numberText, number, stringFormat, culture);
    }
    return numberText;
}

const std::string& UiDataStorageNodeNumberText::FormatText(const std::string&) {
    // The test is on the number and not on its text, so 0.4 is still shown when the format drops
    // its decimals.
    return emptyWhenZero && std::abs(number) < Maths::Epsilon ? NoText() : FormatCommon(AssignedText());
}

void UiDataStorageNodeNumberCountText::Describe(Engine::Type<UiDataStorageNodeNumberCountText>& type) {
    type.Base<UiDataStorageNodeNumberText>()
        .Field("animateCountDataStorage", &UiDataStorageNodeNumberCountText::animateCountDataStorage)
        .Field("linearDuration", &UiDataStorageNodeNumberCountText::linearDuration)
        .Field("perInterval", &UiDataStorageNodeNumberCountText::perInterval);
}

// This sets the length but does not start playback. With perInterval the duration is for each unit
// of difference: from 10 to 25 at 0.1 gives 1.5. Equal values then give a length of 0, which the
// animate node passes in one frame.
void UiDataStorageNodeNumberCountText::SetCountValues(double startValue, double targetValue) {
    countStart = startValue;
    countTarget = targetValue;
    const float intervals = perInterval ? std::abs(static_cast<float>(targetValue - startValue)) : 1;
    animateCountDataStorage->SetAnimationTimeValues(linearDuration * intervals);
}

// Halfway from 10 to 20 this gives 15. For a start of 1e20 and a target of 1, the sum at the end
// would come to 0, hence the separate case for a time of 1.
double UiDataStorageNodeNumberCountText::RawCurrentValue() const {
    const double time = animateCountDataStorage->NormalizedPlaybackTime();
    // The sum would lose a target that is tiny beside the start.
    return time == 1 ? countTarget : countStart + time * (countTarget - countStart);
}

double UiDataStorageNodeNumberCountText::CurrentValue() const {
    // Only Floor and Ceiling are applied while counting. With the other options the unrounded
    // value goes on to the formatting.
    const bool whole = valueRoundingOption == ValueRoundingOption::Floor ||
                       valueRoundingOption == ValueRoundingOption::Ceiling;
    return whole ? Round(RawCurrentValue()) : RawCurrentValue();
}

const std::string& UiDataStorageNodeNumberCountText::FormatText(const std::string& originalText) {
    // The number is brought up to date here, so between two formattings it keeps the value of the
    // earlier one.
    SetNumber(CurrentValue());
    return UiDataStorageNodeNumberText::FormatText(originalText);
}

void UiDataStorageNodeNumberCountText::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNodeNumberText::RemapReferences(referenceMap);
    // The remapped text must read its position from the animate node that belongs with it.
    referenceMap.TryRemap(animateCountDataStorage);
}

std::string UiDataStorageNodeOrdinalNumber::ToOrdinalString(int n) {
    static constexpr const char* endings[] = {"th", "st", "nd", "rd"};
    // Zero and negative numbers get no ending: 0 stays "0". This also keeps a negative remainder
    // from being used as an index below.
    if (n <= 0) return std::to_string(n);
    // The tens digit is tested for 11 to 13: 112 has a tens digit of 1 and takes "th", while 22
    // takes "nd". A last digit of 0, as in 20, finds "th" at index 0 by itself.
    const bool takesTh = n % 10 > 3 || n % 100 / 10 == 1;
    return std::to_string(n) + endings[takesTh ? 0 : n % 10];
}

const std::string& UiDataStorageNodeOrdinalNumber::AssignedText() const {
    // A double outside the range of int has no defined conversion, so it is saturated first.
    return numberText = ToOrdinalString(Maths::Saturate<int>(Number()));
}

void UiDataStorageNodeProgress::Describe(Engine::Type<UiDataStorageNodeProgress>& type) {
    type.Base<UiDataStorageNode>()
        .Field("defaultValue", &UiDataStorageNodeProgress::defaultValue)
        .Field("progressValue", &UiDataStorageNodeProgress::progressValue);
}

void UiDataStorageNodeNumberCountProgress::Describe(
    Engine::Type<UiDataStorageNodeNumberCountProgress>& type) {
    type.Base<UiDataStorageNodeProgress>()
        .Field("numberCountText", &UiDataStorageNodeNumberCountProgress::numberCountText)
        .Field("minimumValue", &UiDataStorageNodeNumberCountProgress::minimumValue)
        .Field("maximumValue", &UiDataStorageNodeNumberCountProgress::maximumValue);
}

float UiDataStorageNodeNumberCountProgress::Progress() const {
    if (!numberCountText) return UiDataStorageNodeProgress::Progress();
    // The raw value is used so that progress moves smoothly even when the text shows whole
    // numbers. Between 100 and 200, a raw 150 gives 0.5.
    return Maths::InverseLerp(minimumValue, maximumValue,
                              static_cast<float>(numberCountText->RawCurrentValue()));
}

void UiDataStorageNodeNumberCountProgress::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNodeProgress::RemapReferences(referenceMap);
    referenceMap.TryRemap(numberCountText);
}

void UiDataStorageNodeProgressNumber::Describe(Engine::Type<UiDataStorageNodeProgressNumber>& type) {
    type.Base<UiDataStorageNodeProgress>()
        .Field("numberText", &UiDataStorageNodeProgressNumber::numberText)
        .Field("lowValue", &UiDataStorageNodeProgressNumber::lowValue)
        .Field("highValue", &UiDataStorageNodeProgressNumber::highValue);
}

void UiDataStorageNodeProgressNumber::SetRange(float low, float high) {
    lowValue = low;
    highValue = high;
}

// Reading the progress also writes the number, so the text follows only when something asks for
// the progress, and a new range shows from the next read. With a range of 0 to 50, a progress of
// 0.4 writes 20; with 50 to 0 it writes 30. numberText must be set.
float UiDataStorageNodeProgressNumber::Progress() const {
    const float progress = UiDataStorageNodeProgress::Progress();
    numberText->SetNumber(Maths::Lerp(lowValue, highValue, progress));
    return progress;
}

}  // namespace Halvix
