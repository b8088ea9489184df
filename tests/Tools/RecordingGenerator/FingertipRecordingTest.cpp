#include "RecordingGenerator/FingertipRecording.hpp"
#include "RecordingGenerator/GeneratorError.hpp"
#include "RecordingGenerator/RRSeries.hpp"

#include "AVFoundation/AVCaptureFrameSource.hpp"
#include "Foundation/Process.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <numeric>

namespace fingertip_recording_test {

namespace {

using namespace RecordingGenerator;

std::array<double, 3> measuredMean(const CVPixelBuffer& frame) {
    std::array<double, 3> sums{};
    for (std::size_t row = 0; row < frame.height(); ++row) {
        const auto* pixel = frame.baseAddress() + row * frame.bytesPerRow();
        for (std::size_t column = 0; column < frame.width(); ++column, pixel += 4) {
            sums[0] += pixel[2];
            sums[1] += pixel[1];
            sums[2] += pixel[0];
        }
    }
    const auto count = static_cast<double>(frame.width() * frame.height());
    return {sums[0] / count, sums[1] / count, sums[2] / count};
}

// Hue of a mean colour (0..255 channels) with red the largest, in [0, 1).
double redHue(const std::array<double, 3>& rgb) {
    const double minimum = std::min(rgb[1], rgb[2]);
    double hue = (rgb[1] - rgb[2]) / (rgb[0] - minimum) / 6;
    return hue < 0 ? hue + 1 : hue;
}

Options small() {
    Options options;
    options.width = 32;
    options.height = 24;
    options.seconds = 10;
    return options;
}

class FingertipRecordingTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(FingertipRecordingTest, FramesHaveTheirStatedMeanColourAndLitSkinHue) {
    const FingertipRecording recording(small());
    ASSERT_EQ(recording.frameCount(), 300u);
    double lowest = 1, highest = 0;
    for (std::size_t k = 0; k < recording.frameCount(); ++k) {
        const auto frame = recording.frame(k);
        ASSERT_EQ(frame->width(), 32u);
        const auto stated = recording.meanColour(k);
        const auto measured = measuredMean(*frame);
        for (std::size_t channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(measured[channel], stated[channel], 1e-9);
        EXPECT_EQ(frame->bytes()[3], 255);
        const double hue = redHue(measured);
        lowest = std::min(lowest, hue);
        highest = std::max(highest, hue);
    }
    // Red 230, blue 20, green 30 +- a few levels: just above 0, never across the wrap.
    EXPECT_GT(lowest, 0.0);
    EXPECT_LT(highest, 0.02);
    EXPECT_GT(highest - lowest, 0.004);
}

// Lenses whose red saturates under the torch (245 to 254), with green 0 to 95 and blue 0 to 40,
// and a pulse of a fraction of a level: each frame has its stated mean colour; the channels that do
// not carry the pulse stay put (blue following green at its share), and a pulse of 0.3 levels from
// trough to crest moves the hue of the mean colour by 1e-4 to 5e-4.
TEST_F(FingertipRecordingTest, SaturatedRedLensesCarryASmallPulse) {
    struct Case {
        const char* name;
        void (*lens)(Options&);
        double red, green, blue; // the levels that hold in every frame; NaN: the channel moves
        double blueShare;        // blue is this share of green (0: not)
        bool redMovesWithBlue;   // red and blue carry the same change
    };
    const Case cases[] = {
        {"blue 0",
         [](Options& o) {
             o.red = 252.4;
             o.green = 40;
             o.blue = 0;
         },
         252.4, NAN, 0, 0, false},
        {"blue following green",
         [](Options& o) {
             o.red = 250;
             o.green = 70;
             o.blueShare = 0.4;
         },
         250, NAN, NAN, 0.4, false},
        {"green 0, the pulse in red and blue",
         [](Options& o) {
             o.red = 246.5;
             o.blue = 30;
             o.green = 60; // not used: green is 0
             o.pulseIn = PulseChannels::redAndBlue;
         },
         NAN, 0, NAN, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = small();
        options.amplitude = 0.15;
        options.noise = 0;
        options.drift = 0;
        c.lens(options);
        const FingertipRecording recording(options);
        const double pixel = 1.0 / (32 * 24); // the finest step of a mean
        double lowest = 1, highest = 0;
        for (std::size_t k = 0; k < recording.frameCount(); ++k) {
            const auto stated = recording.meanColour(k);
            const auto measured = measuredMean(*recording.frame(k));
            for (std::size_t channel = 0; channel < 3; ++channel)
                ASSERT_NEAR(measured[channel], stated[channel], 1e-9);
            if (!std::isnan(c.red)) {
                ASSERT_NEAR(stated[0], c.red, pixel);
            }
            if (!std::isnan(c.green)) {
                ASSERT_EQ(stated[1], c.green);
            }
            if (!std::isnan(c.blue)) {
                ASSERT_EQ(stated[2], c.blue);
            }
            if (c.blueShare > 0) {
                ASSERT_NEAR(stated[2], c.blueShare * stated[1], pixel);
            }
            if (c.redMovesWithBlue) {
                ASSERT_NEAR(stated[0] - 246.5, stated[2] - 30, 2 * pixel);
            }
            const double hue = redHue(measured);
            lowest = std::min(lowest, hue);
            highest = std::max(highest, hue);
        }
        EXPECT_GT(highest - lowest, 1e-4);
        EXPECT_LT(highest - lowest, 5e-4);
    }
}

TEST_F(FingertipRecordingTest, WrapModeCrossesTheHueWrapOnEveryBeat) {
    auto options = small();
    options.crossesHueWrap = true;
    options.noise = 0;
    options.drift = 0;
    const FingertipRecording recording(options);
    std::size_t crossings = 0;
    double previous = redHue(recording.meanColour(0));
    for (std::size_t k = 1; k < recording.frameCount(); ++k) {
        const double hue = redHue(recording.meanColour(k));
        if (std::abs(hue - previous) > 0.5) ++crossings;
        previous = hue;
    }
    // Twice a beat (up through 0 and back), 12 beats in 10 s at 72 bpm.
    EXPECT_GE(crossings, 2 * (recording.beatTimes().size() - 1));
}

TEST_F(FingertipRecordingTest, TheSameOptionsGiveTheSameFramesInAnyOrder) {
    const FingertipRecording first(small());
    const FingertipRecording second(small());
    auto reseeded = small();
    reseeded.seed = 2;
    const FingertipRecording third(reseeded);
    const auto bytesOf = [](const FingertipRecording& recording, std::size_t k) {
        const auto frame = recording.frame(k);
        return std::vector<std::uint8_t>(frame->bytes().begin(), frame->bytes().end());
    };
    EXPECT_EQ(bytesOf(first, 200), bytesOf(second, 200));
    EXPECT_EQ(bytesOf(first, 3), bytesOf(second, 3));
    std::size_t differing = 0;
    for (std::size_t k = 0; k < 30; ++k)
        differing += bytesOf(first, k) != bytesOf(third, k);
    EXPECT_GT(differing, 20u);
}

TEST_F(FingertipRecordingTest, RealisticPulseHasASecondHarmonicAboutHalfTheFundamental) {
    auto options = small();
    options.width = options.height = 4;
    options.seconds = 50;
    options.bpm = 72;
    options.noise = 0;
    options.drift = 0;
    const FingertipRecording recording(options);
    const auto amplitudeAt = [&](double hertz) {
        std::complex<double> sum;
        for (std::size_t k = 0; k < recording.frameCount(); ++k) {
            const double t = recording.frameTime(k);
            sum += recording.meanColour(k)[1] * std::polar(1.0, -2 * std::numbers::pi * hertz * t);
        }
        return std::abs(sum);
    };
    const double fundamental = amplitudeAt(1.2);
    const double second = amplitudeAt(2.4);
    EXPECT_GT(fundamental, 10 * amplitudeAt(1.7));
    EXPECT_NEAR(second / fundamental, 0.5, 0.2);

    // The upstroke is sharper than the fall: the rise to the peak takes under a third of a beat.
    std::vector<double> beat;
    for (std::size_t k = 0; k < 25; ++k)
        beat.push_back(recording.meanColour(k)[1]);
    const auto peak = std::max_element(beat.begin(), beat.end()) - beat.begin();
    const auto trough = std::min_element(beat.begin(), beat.begin() + peak + 1) - beat.begin();
    EXPECT_LT(peak - trough, 25 / 3);
}

TEST_F(FingertipRecordingTest, BeatsFollowTheRateOrTheSeries) {
    auto constant = small();
    constant.seconds = 60;
    const FingertipRecording steady(constant);
    ASSERT_TRUE(steady.trueMeanBpm());
    EXPECT_NEAR(*steady.trueMeanBpm(), 72, 1e-9);
    for (const double rr : steady.rrIntervals())
        EXPECT_NEAR(rr, 60000.0 / 72, 1e-9);
    EXPECT_EQ(steady.rrIntervals().size(), 72u);

    auto varied = constant;
    varied.variability = 40;
    varied.jitter = 15;
    const auto intervals = FingertipRecording(varied).rrIntervals();
    const auto [shortest, longest] = std::minmax_element(intervals.begin(), intervals.end());
    EXPECT_GT(*longest - *shortest, 60);

    auto series = small();
    series.seconds = 3;
    series.rrIntervals = {800, 900, 1000};
    const FingertipRecording fromSeries(series);
    EXPECT_THAT(
        fromSeries.beatTimes(),
        ::testing::Pointwise(::testing::DoubleNear(1e-12), std::vector<double>{0, 0.8, 1.7, 2.7}));
    EXPECT_EQ(fromSeries.rrIntervals(), (std::vector<double>{800, 900, 1000}));
    EXPECT_NEAR(*fromSeries.trueMeanBpm(), 60000.0 / 900, 1e-9);
}

// The pulse carries the intervals the recording states: each beat's upstroke crosses half its
// height the beat's interval after the one before (within 2 ms, the tail of a late diastolic wave
// moving it a little; a camera frame lasts 33 ms), whether the next beat comes early or late, for
// the realistic shape at any diastolic height and delay and for the sine.
TEST_F(FingertipRecordingTest, UpstrokesAreTheStatedIntervalsApart) {
    struct Case {
        PulseShape shape;
        double diastolicHeight;
        double diastolicDelay;
        double bpm;
    };
    for (const auto& c : {Case{PulseShape::realistic, 0.35, 0.35, 72},
                          Case{PulseShape::realistic, 0.0, 0.35, 50},
                          Case{PulseShape::realistic, 0.6, 0.6, 120},
                          Case{PulseShape::sine, 0.35, 0.35, 90}}) {
        auto options = small();
        options.width = options.height = 64;
        options.framesPerSecond = 1000;
        options.seconds = 20;
        options.shape = c.shape;
        options.bpm = c.bpm;
        options.variability = 40;
        options.jitter = 15;
        options.diastolicHeight = c.diastolicHeight;
        options.diastolicDelay = c.diastolicDelay;
        options.noise = 0;
        options.drift = 0;
        const FingertipRecording recording(options);
        const auto intervals = recording.rrIntervals();
        const auto& beats = recording.beatTimes();
        const auto green = [&](std::size_t k) { return recording.meanColour(k)[1]; };
        // From a quarter of a mean beat before each beat's start to three quarters after it: the
        // crest, the trough before it, and the time (ms) the rise between crosses halfway.
        const double quarter = 60000 / c.bpm / 4;
        std::vector<double> upstrokes;
        for (std::size_t beat = 1; beat + 1 < beats.size(); ++beat) {
            const auto first = static_cast<std::size_t>(std::ceil(beats[beat] * 1000 - quarter));
            const auto last = std::min(recording.frameCount(),
                                       static_cast<std::size_t>(beats[beat] * 1000 + 3 * quarter));
            std::size_t crest = first;
            for (std::size_t k = first; k < last; ++k) {
                if (green(k) > green(crest)) crest = k;
            }
            std::size_t trough = first;
            for (std::size_t k = first; k < crest; ++k) {
                if (green(k) < green(trough)) trough = k;
            }
            const double half = (green(trough) + green(crest)) / 2;
            std::size_t k = trough;
            while (green(k + 1) < half) ++k;
            upstrokes.push_back(static_cast<double>(k) +
                                (half - green(k)) / (green(k + 1) - green(k)));
        }
        ASSERT_GT(upstrokes.size(), 10u);
        double worst = 0;
        for (std::size_t i = 1; i < upstrokes.size(); ++i) {
            worst = std::max(worst, std::abs(upstrokes[i] - upstrokes[i - 1] - intervals[i]));
        }
        EXPECT_LE(worst, 2.0) << "shape " << static_cast<int>(c.shape) << ", " << c.bpm << " bpm";
    }
}

// An alternating pulse: every second beat rises 0.7 as high as the others (alternation 0.3), at
// the same pace: its steepest rise is 0.7 of theirs too, and the beats stay a steady interval apart.
TEST_F(FingertipRecordingTest, AlternatingBeatsRiseLowerAtTheSamePace) {
    auto options = small();
    options.framesPerSecond = 1000;
    options.seconds = 12;
    options.bpm = 60;
    options.alternation = 0.3;
    options.noise = 0;
    options.drift = 0;
    const FingertipRecording recording(options);
    const auto& beats = recording.beatTimes();
    const auto green = [&](std::size_t k) { return recording.meanColour(k)[1]; };
    // Over each beat's first half: its rise from the lowest to the highest green, and its
    // steepest rise over a millisecond.
    std::vector<double> rises, steepest;
    for (std::size_t beat = 1; beat + 1 < beats.size(); ++beat) {
        const auto first = static_cast<std::size_t>(beats[beat] * 1000);
        double low = INFINITY, high = -INFINITY, steep = 0;
        for (std::size_t k = first; k < first + 500; ++k) {
            low = std::min(low, green(k));
            high = std::max(high, green(k));
            steep = std::max(steep, green(k + 1) - green(k));
        }
        rises.push_back(high - low);
        steepest.push_back(steep);
    }
    ASSERT_GE(rises.size(), 8u);
    for (std::size_t i = 1; i < rises.size(); ++i) {
        // Beat 1 (the second) is a weak one.
        const bool weak = i % 2 == 0;
        const double riseShare = weak ? rises[i] / rises[i - 1] : rises[i - 1] / rises[i];
        const double paceShare = weak ? steepest[i] / steepest[i - 1] : steepest[i - 1] / steepest[i];
        EXPECT_NEAR(riseShare, 0.7, 0.03) << "beat " << i;
        EXPECT_NEAR(paceShare, 0.7, 0.03) << "beat " << i;
    }
    for (const double interval : recording.rrIntervals()) EXPECT_DOUBLE_EQ(interval, 1000);
    options.alternation = 0.95;
    EXPECT_THROW(FingertipRecording{options}, InvalidOptionError);
}

TEST_F(FingertipRecordingTest, BlackModesGiveBlackFrames) {
    auto options = small();
    options.blackSegments = {{2, 3}};
    const FingertipRecording lifted(options);
    EXPECT_EQ(lifted.meanColour(59)[0], 230);
    EXPECT_EQ(lifted.meanColour(60), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(measuredMean(*lifted.frame(89)), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(lifted.meanColour(90)[0], 230);
    EXPECT_TRUE(lifted.trueMeanBpm());

    options.black = true;
    const FingertipRecording black(options);
    EXPECT_EQ(measuredMean(*black.frame(0)), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(black.frame(0)->bytes()[3], 255);
    EXPECT_FALSE(black.trueMeanBpm());
}

TEST_F(FingertipRecordingTest, FrameSourcePlaysEveryFrameAtItsTime) {
    auto options = small();
    options.seconds = 1;
    const FingertipRecording recording(options);
    const auto source = recording.makeFrameSource();
    for (std::size_t k = 0; k < recording.frameCount(); ++k) {
        EXPECT_EQ(source->nextFrameTime(), k / 30.0);
        const auto frame = source->takeFrame();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->time, k / 30.0);
        EXPECT_EQ(measuredMean(*frame->pixelBuffer), measuredMean(*recording.frame(k)));
    }
    EXPECT_FALSE(source->takeFrame());
    EXPECT_DOUBLE_EQ(source->endTime(), 1.0);
}

// A phone's frames: red clipped at 255 where its share of the change would take it above, the
// wander of the stated height from trough to crest at 0.05 to 0.5 Hz, and the exposure stepping
// once a second by the stated levels, never more than two steps from where it started.
TEST_F(FingertipRecordingTest, PhoneFramesClipRedWanderAndStepTheExposure) {
    auto options = small();
    options.seconds = 120;
    options.noise = 0;
    options.drift = 0;
    options.amplitude = 0;
    options.red = 254;
    options.green = 40;
    options.redShare = 0.5;
    options.wander = 10;
    const FingertipRecording wandering(options);
    double lowest = INFINITY, highest = -INFINITY, clipped = 0, fastest = 0;
    const auto frames = wandering.frameCount();
    for (std::size_t k = 0; k < frames; ++k) {
        const auto colour = wandering.meanColour(k);
        lowest = std::min(lowest, colour[1]);
        highest = std::max(highest, colour[1]);
        // Red moves by half of green's change, up to 255.
        ASSERT_NEAR(colour[0], std::min(255.0, 254 + 0.5 * (colour[1] - 40)), 2.0 / (32 * 24));
        clipped += colour[0] >= 255 ? 1 : 0;
        if (k >= 30)
            fastest = std::max(fastest, std::abs(colour[1] - wandering.meanColour(k - 30)[1]));
    }
    // Five components of weights adding to 1 reach most of their sum within two minutes.
    EXPECT_LE(highest - lowest, 10 + 0.01);
    EXPECT_GT(highest - lowest, 6);
    EXPECT_GT(clipped, 0.1 * static_cast<double>(frames));
    EXPECT_LT(clipped, 0.5 * static_cast<double>(frames));
    // Slow: 10 levels at 0.05 to 0.5 Hz move by at most a few levels from one second to the next.
    EXPECT_LT(fastest, 4);
    EXPECT_GT(fastest, 0.5);

    options.wander = 0;
    options.redShare = 0;
    options.exposureStep = 3;
    const FingertipRecording stepping(options);
    std::vector<double> levels;
    for (std::size_t k = 0; k < stepping.frameCount(); ++k) {
        const double green = stepping.meanColour(k)[1];
        if (k % 30 != 0) {
            ASSERT_EQ(green, stepping.meanColour(k - 1)[1]) << "frame " << k; // held within a second
            continue;
        }
        levels.push_back(green);
    }
    for (std::size_t i = 1; i < levels.size(); ++i) {
        ASSERT_NEAR(std::abs(levels[i] - levels[i - 1]), 3, 1e-9) << "second " << i;
        ASSERT_LE(std::abs(levels[i] - 40), 6 + 1e-9) << "second " << i;
    }
}

TEST_F(FingertipRecordingTest, OptionsOutOfRangeAreRefused) {
    struct Case {
        const char* name;
        void (*change)(Options&);
    };
    const Case cases[] = {
        {"no frames a second", [](Options& o) { o.framesPerSecond = 0; }},
        {"no width", [](Options& o) { o.width = 0; }},
        {"negative length", [](Options& o) { o.seconds = -1; }},
        {"not a rate", [](Options& o) { o.bpm = std::nan(""); }},
        {"rate too high", [](Options& o) { o.bpm = 400; }},
        {"variability too large", [](Options& o) { o.variability = 500; }},
        {"interval too short",
         [](Options& o) {
             o.rrIntervals = {800, 20};
         }},
        {"negative noise", [](Options& o) { o.noise = -1; }},
        {"red above 255", [](Options& o) { o.red = 255.5; }},
        {"negative blue", [](Options& o) { o.blue = -1; }},
        {"blue more than green", [](Options& o) { o.blueShare = 1.5; }},
        {"negative wander", [](Options& o) { o.wander = -1; }},
        {"exposure step of 100 levels", [](Options& o) { o.exposureStep = 100; }},
        {"red more than the change", [](Options& o) { o.redShare = 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = small();
        c.change(options);
        EXPECT_THROW(FingertipRecording{options}, InvalidOptionError);
    }
}

TEST_F(FingertipRecordingTest, RRSeriesFilesAreReadOrRefusedWithTheLine) {
    const auto root = Foundation::Process::current().sandboxRoot();
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(root / name) << text;
        return root / name;
    };
    EXPECT_EQ(readRRSeries(write("good.txt", "# ms\n664\n781.5\r\n\n828\n")),
              (std::vector<double>{664, 781.5, 828}));
    struct Case {
        const char* name;
        std::filesystem::path path;
        std::size_t line;
    };
    const Case cases[] = {
        {"missing", root / "none.txt", 0},
        {"empty", write("empty.txt", "\n# nothing\n"), 0},
        {"text", write("text.txt", "800\nabc\n"), 2},
        {"negative", write("negative.txt", "800\n900\n-5\n"), 3},
        {"trailing garbage", write("trailing.txt", "800ms\n"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)readRRSeries(c.path);
            ADD_FAILURE() << "read " << c.path;
        } catch (const RRSeriesError& error) {
            EXPECT_EQ(error.line(), c.line);
            EXPECT_EQ(error.path(), c.path);
        }
    }
}

} // namespace

} // namespace fingertip_recording_test
