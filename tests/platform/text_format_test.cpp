/*
 * Checks the conversions between values and text: booleans, floating-point numbers in general and
 * fixed forms, integers read from text, and dates and times. Nearly all the tests run a table of
 * inputs through one function and compare exact strings, so a change of a single digit, sign or
 * exponent form shows. The date test also changes the process's time zone and puts it back before
 * it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

#include "platform/TextFormat.h"

using namespace platform;

TEST(TextFormat, Booleans) {
    EXPECT_EQ(formatBool(true), "True");
    EXPECT_EQ(formatBool(false), "False");
}

TEST(TextFormat, ShortestRoundTripNumbers) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct F {
        float v;
        const char* text;
    };
    // Each text is the shortest that reads back as the same float, so a third needs eight digits
    // while 0.1f needs one. Plain digits hold for 1234567 and 0.0001; 1e7 and 0.00001 take an
    // exponent of at least two digits.
    for (F c : {F{0.09f, "0.09"}, F{2.5f, "2.5"}, F{3.0f, "3"}, F{100.0f, "100"}, F{-1.25f, "-1.25"},
                F{0.1f, "0.1"}, F{1.0f / 3.0f, "0.33333334"}, F{1234567.0f, "1234567"}, F{1e7f, "1E+07"},
                F{12345678.0f, "1.2345678E+07"}, F{0.0001f, "0.0001"}, F{0.00001f, "1E-05"},
                F{-0.000015f, "-1.5E-05"}, F{0.0f, "0"}, F{inf, "Infinity"}, F{-inf, "-Infinity"},
                F{std::numeric_limits<float>::quiet_NaN(), "NaN"}}) {
        EXPECT_EQ(formatFloat(c.v), c.text);
    }
    struct D {
        double v;
        const char* text;
    };
    // Doubles keep plain digits further up than floats: 1e14 is written out, and the exponent
    // begins at 1E+15.
    for (D c : {D{0.1 + 0.2, "0.30000000000000004"}, D{12.34, "12.34"}, D{2.0, "2"}, D{1e14, "100000000000000"},
                D{1e15, "1E+15"}, D{-7.25e-7, "-7.25E-07"}, D{123456.5, "123456.5"}}) {
        EXPECT_EQ(formatDouble(c.v), c.text);
    }
}

TEST(TextFormat, CustomFormatsRoundHalfAwayFromZero) {
    struct F {
        float v;
        const char* format;
        const char* text;
    };
    // The exact ties -1.25 and 0.125 go away from zero, to -1.3 and 0.13. A value that rounds to
    // zero loses its minus sign, and "0." prints no decimal point.
    for (F c : {F{16.6667f, "0.0", "16.7"}, F{0.05f, "0.0", "0.1"}, F{0.15f, "0.0", "0.2"},
                F{-1.25f, "0.0", "-1.3"}, F{9.96f, "0.0", "10.0"}, F{-0.04f, "0.0", "0.0"},
                F{0.0f, "0.0", "0.0"}, F{59.5f, "0.", "60"}, F{60.4f, "0.", "60"}, F{0.4f, "0.", "0"},
                F{std::numeric_limits<float>::infinity(), "0.", "Infinity"}, F{7.0f, "0.00", "7.00"}, F{0.125f, "0.00", "0.13"},
                F{3.14159f, "0", "3"}, F{5.0f, "00.0", "05.0"}}) {
        EXPECT_EQ(formatFixed(c.v, c.format), c.text) << c.v << " " << c.format;
    }
    struct D {
        double v;
        const char* format;
        const char* text;
    };
    // The double nearest 1.005 lies slightly below it, yet 1.01 is expected: rounding goes by the
    // decimal digits the number prints with, not by its exact binary value.
    for (D c : {D{1.005, "0.00", "1.01"}, D{2.45, "0.0", "2.5"}, D{-12.345, "0.00", "-12.35"},
                D{1234.5678, "0.00", "1234.57"}, D{0.004, "0.00", "0.00"}, D{999.995, "0.00", "1000.00"}}) {
        EXPECT_EQ(formatFixed(c.v, c.format), c.text) << c.v << " " << c.format;
    }
    EXPECT_EQ(formatFixed(2.5f, "#.##"), "2.5");  // unknown formats print the general form
}

TEST(TextFormat, IntegerParsing) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Spaces, tabs and newlines around the number are skipped, but the rest must be one whole
    // decimal int. One step past either limit gives no value instead of wrapping.
    for (Case c : {Case{"42", 42}, Case{"  -7 ", -7}, Case{"+15", 15}, Case{"\t0012\n", 12},
                   Case{"2147483647", 2147483647}, Case{"-2147483648", std::numeric_limits<int>::min()},
                   Case{"2147483648", std::nullopt}, Case{"-2147483649", std::nullopt},
                   Case{"99999999999999999999", std::nullopt}, Case{"", std::nullopt}, Case{"   ", std::nullopt},
                   Case{"-", std::nullopt}, Case{"4 2", std::nullopt}, Case{"12a", std::nullopt},
                   Case{"0x10", std::nullopt}, Case{"1.0", std::nullopt}, Case{"--1", std::nullopt}}) {
        EXPECT_EQ(parseInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(TextFormat, LocalDateAndTimeOfASaveHeader) {
    const char* oldTz = std::getenv("TZ");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    std::string saved = oldTz ? oldTz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(localDateText(0), "01/01/1970");
    EXPECT_EQ(localTimeText(0), "12:00:00 AM");
    std::time_t afternoon = 1798376709;  // 2026-12-27 13:05:09 UTC
    EXPECT_EQ(localDateText(afternoon), "12/27/2026");
    EXPECT_EQ(localTimeText(afternoon), "01:05:09 PM");
    // On the 12-hour clock the hour after noon is written 12, as is the one after midnight above,
    // never 00.
    EXPECT_EQ(localTimeText(afternoon - 3600), "12:05:09 PM");
    // The current time can't be known beforehand, so only the length is checked.
    EXPECT_EQ(localDateTimeText().size(), std::string("MM/dd/yyyy hh:mm:ss AM").size());
    // The checks above are EXPECTs, which go on after a failure, so the zone is restored even
    // then; a variable that was unset is removed again, not left empty.
    if (oldTz) ::setenv("TZ", saved.c_str(), 1); else ::unsetenv("TZ");
    ::tzset();
}
