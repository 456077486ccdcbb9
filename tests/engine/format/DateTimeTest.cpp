/*
 * Checks calendar arithmetic, formatting by pattern and culture, and strict parsing of dates,
 * along with the text of time spans. Each test compares fixed moments with exact results, so none
 * depends on the current time.
 */
#include "engine/format/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/Errors.h"

namespace Engine {
namespace {

TEST(DateTime, FollowsTheCalendarOnBothSidesOfTheEpoch) {
    EXPECT_EQ(DateTime::FromEpochSeconds(1'000'000'000), DateTime(2001, 9, 9, 1, 46, 40));
    // A quarter second before the epoch belongs to the last second of 1969, so the fraction shows
    // as .75.
    EXPECT_EQ(DateTime::FromEpochSeconds(-0.25).ToString("ddd d MMM yy h:mm:ss.ff tt"),
              "Wed 31 Dec 69 11:59:59.75 PM");
    // The leap day has no counterpart in 2025 and falls back to 28 February.
    EXPECT_EQ(DateTime(2024, 2, 29, 6).AddYears(1), DateTime(2025, 2, 28, 6));
    EXPECT_FALSE(DateTime::FromDate(2023, 2, 29));
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), OutOfRangeError);
    EXPECT_THROW(DateTime::FromEpochSeconds(NAN), OutOfRangeError);
}

TEST(DateTime, UsesTheCulturesPatterns) {
    const DateTime moment(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(moment.ToString(), "03/05/2024 14:07:09");
    EXPECT_EQ(moment.ToString("", Culture("en-US")), "3/5/2024 2:07:09 PM");
    EXPECT_EQ(moment.ToString("d", Culture("en-GB")), "05/03/2024");
    EXPECT_EQ(moment.ToString("f", Culture("es-ES")), "martes, 5 de marzo de 2024 14:07");
}

TEST(DateTime, ParsesSortableText) {
    EXPECT_EQ(DateTime::Parse("2024-03-05"), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::Parse("2024-03-05T14:07:09.5Z"), DateTime(2024, 3, 5, 14, 7, 9).AddSeconds(0.5));
    for (const char* text :
         {"", "2024-3-5", "2024-02-30", "2024-03-05T", "2024-03-05 24:00", "2024-03-05 10:00:00.12345678"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(TimeSpan, ShowsDaysAndFractionsOnlyWhenItHasThem) {
    EXPECT_EQ(TimeSpan::FromSeconds(3725).ToString(), "01:02:05");
    // 90000 s are 25 hours, shown as 1.01 for one day and one hour. The fraction .2504 comes out
    // as .2500000, cut to whole milliseconds.
    EXPECT_EQ(TimeSpan::FromSeconds(-90000.2504).ToString(), "-1.01:00:00.2500000");
    EXPECT_EQ(TimeSpan::FromSeconds(307.25).ToString("m'm 'ss\\.f"), "5m 07.2");
}

}  // namespace
}  // namespace Engine
