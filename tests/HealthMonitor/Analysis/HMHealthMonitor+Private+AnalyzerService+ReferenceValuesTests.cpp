// The analysis of fixed inputs against values recorded from the straightforward implementation
// (an elimination per model order, and every spectrum point summed term by term): a faster route
// must choose the same model order and keep every value within 1e-9 relative.

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+AutoRegressive.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+BeatService.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService.hpp"

#include "AnalysisTestSupport.hpp"

#include <cmath>
#include <limits>
#include <functional>
#include <random>
#include <string>

namespace ReferenceValuesTests {

using HMHealthMonitor::Private::AnalyzerService;
using AutoRegressive = AnalyzerService::SpectralService::AutoRegressive;
// Marks a recorded value that must be NaN. NaN compares unequal even to itself, so the comparison
// loop tests for it separately.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Takes the series by value, so the caller's copy stays whole. The count must not exceed the size:
// resize would pad with zeros, and a zero interval makes a series that cannot be timed.
std::vector<double> firstOf(std::vector<double> values, std::size_t count) {
    values.resize(count);
    return values;
}

// A deterministic irregular series around 800.
std::vector<double> wobble(std::size_t count) {
    std::vector<double> values;
    // The index is squared and reduced modulo 17 as an integer before the cast, so i = 5 uses 25 %
    // 17 = 8. Values stay within 800 ± 41, which keeps neighbouring ratios below 841/759 = 1.11,
    // inside the 0.8 to 1.2 that artefact removal accepts. All beats therefore survive and the
    // uniformity recorded for these cases is 100.
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(800 + 30 * std::sin(0.7 * static_cast<double>(i)) +
                         11 * std::cos(2.3 * static_cast<double>(i * i % 17)));
    return values;
}

std::vector<double> noiseSeries(std::size_t count) {
    // The seed, the mean, the sigma and the order of the draws are all part of the recorded
    // numbers. Changing one of them calls for new expected values in the noise case.
    std::mt19937 random(3);
    std::normal_distribution<double> gauss(0, 25);
    std::vector<double> values(count);
    for (auto& value : values)
        value = 800 + gauss(random);
    return values;
}

// One input with its recorded results. The expected list is purely positional, so its order has to
// follow the order in which appendSpectrum and observed append their values.
struct Case {
    const char* name;
    // A function instead of a vector, so a fixture file is read only when its case runs, inside
    // that case's trace.
    std::function<std::vector<double>()> intervals;
    std::vector<double> expected;
    // Kept last with a default, so that cases starting from beat intervals can leave it out.
    bool spectrumOnly = false; // the input is the 4 Hz series itself
};

// Appends 14 values, or none when no model could be fitted. Callers depend on the list staying
// untouched in that case, because that is how they notice the failure.
void appendSpectrum(const std::vector<double>& series, std::vector<double>& values) {
    const auto data = AutoRegressive::process(series);
    if (!data) return;
    // Points are 1/1024 Hz apart. Index 41 is 0.04004 Hz, the first point of the LF band, and 153
    // is 0.1494 Hz, its last; 400 is 0.3906 Hz, near the end of HF. Those from 777 on lie above
    // 0.4 Hz, in no band, so the band powers below would not reveal an error there. 2048 is the
    // final point, at 2 Hz.
    for (const std::size_t k : {0, 1, 7, 41, 153, 400, 777, 1024, 1500, 2048})
        values.push_back(data->points[k].psd);
    // The total is the sum of the three bands, not the power of the whole grid. For "alternating"
    // it is 5.03 + 16.59 + 80.10 = 101.72, although the spectrum goes on to 2 Hz.
    values.insert(values.end(), {data->total(), data->vlf(), data->lf(), data->hf()});
}

// Spectrum points of the chosen model, its band powers, the spectral result and the record's
// derived values, in one list.
std::vector<double> observed(const std::vector<double>& rr) {
    // Each failed stage returns what has been collected so far: nothing, 14 or 20 values instead
    // of the full 33. The size check in the test turns such a short list into a failure, so no
    // stage needs an assertion of its own here.
    std::vector<double> values;
    // Cleaning has to come before resampling, because the 4 Hz series is interpolated between the
    // beats that are left. The number of removed beats is not needed here.
    AnalyzerService::SpectralService::BeatService beats(rr);
    (void)beats.readAndRemoveArtifacts();
    const auto resampled = beats.resampledIntervals();
    if (!resampled) return values;
    appendSpectrum(*resampled, values);
    if (values.empty()) return values;

    // Gets the raw intervals, not the cleaned or resampled ones. The recorded band powers equal
    // those appended above to the last digit, so this call has to go through the same cleaning,
    // resampling and model fit by itself.
    const auto spectral = AnalyzerService::SpectralService().analyze(rr);
    if (!spectral) return values;
    // The bands come in another order than in appendSpectrum: total, hf, lf, vlf here, but total,
    // vlf, lf, hf there. Mixing them up shifts the expected values without changing their count.
    values.insert(values.end(), {spectral->pars, spectral->total, spectral->hf, spectral->lf,
                                 spectral->vlf, spectral->uniformity});

    double sum = 0;
    for (const double x : rr)
        sum += x;
    // Both callbacks return constants, so neither can make the record differ between runs.
    const AnalyzerService analyzer(AnalyzerService::Identity{
        [] { return Foundation::Date{800000000}; }, [] { return std::string("REF"); }});
    // The third member is the mean heart rate, 60000 divided by the mean interval in ms. For 800,
    // 900, 800 the mean is 833.33, which gives 72 beats per minute. An empty series never gets
    // here, since it cannot be resampled, so the division by the size is defined.
    const auto record =
        analyzer.analyze({rr, rr, 60000 / (sum / static_cast<double>(rr.size()))}, {15000},
                         HMHealthVariability::Source::Monitor::ppg, std::nullopt);
    if (!record) return values;
    const auto& bio = record->bio;
    // The record's pars is listed although the spectral result already supplied one, because the
    // two can differ: for "alternating" 10.7957 becomes 10 in the record, and the tension is 100.
    // Health can be retraced for "800 900 800": 72 beats score 94, energy is 18.79 and stress
    // 96.44, so the two halves are (94 + 18.79) / 2 = 56.40 and 100 * 18.79 / 115.23 = 16.31, and
    // their mean is 36.35.
    values.insert(values.end(),
                  {record->spectral.pars, record->spectral.frequency.relative.hfPercent,
                   record->spectral.frequency.relative.lfPercent,
                   record->spectral.frequency.relative.vlfPercent, record->geometric.stressIndex,
                   bio.energy, bio.tension, bio.stress, bio.balance.autonomic, bio.balance.harmony,
                   bio.balance.brainBody, bio.balance.health, bio.balance.lfhfRatio});
    return values;
}

// Adds only a suite name of its own; the quiet, fresh console per test comes from AnalysisTest.
class ReferenceValuesTest : public AnalysisTest {};

TEST_F(ReferenceValuesTest, RealAndWorkedSeriesKeepTheirValues) {
    // Cases that start from beats list 33 values, spectrum-only cases 14. wobble(50) occurs in
    // both forms and gives different numbers: as beats it spans about 39 s and is resampled to
    // roughly 160 values, while as a 4 Hz series it stays at 50. In "800 900 800" pars is NaN, and
    // with it the record's pars and the tension, while the other results remain finite.
    const std::vector<Case> cases{
        {"series_1", [] { return loadSeries("series_1.txt"); }, {
           46456.685511409072, 46414.15457564839, 44470.011944516264, 20282.706131649677,
           7485.4950662766714, 334.30017911062646, 27.448380475659143, 7.780748657930519,
           1.385026242147869, 1.2759566165120189, 2994.4981948623017, 1194.7820415283654,
           1284.9978139603384, 514.71833937359759, 2.9685539924684132, 2994.4981948623017,
           514.71833937359759, 1284.9978139603384, 1194.7820415283654, 98.03586678052946,
           2.9685539924684132, 17.188801123898031, 42.911958209392992, 39.899240666708963,
           29.560533403402744, 85.048150178199535, 29.685539924684132, 63.79721474085266,
           57.199946604923532, 67.710935581129405, 79.798481333417925, 73.838038290388553,
           2.4965067604238782}},
        {"series_1 first 100", [] { return firstOf(loadSeries("series_1.txt"), 100); }, {
           17931.925068634777, 17929.812643750967, 17828.923211113204, 14904.751522900753,
           3845.8080213749136, 380.27336340871852, 42.01334168380761, 10.260583899116158,
           2.8231056603136042, 3.7499186202491548, 1862.8501759102351, 606.41190077601811,
           934.09136087216007, 322.34691426205836, 3.4359216966155302, 1862.8501759102351,
           322.34691426205836, 934.09136087216007, 606.41190077601811, 100, 3.4359216966155302,
           17.303963487270337, 50.143128682677855, 32.552907830051879, 80, 53.814664855122487,
           34.359216966155302, 10.555555555555557, 51.311221671852337, 66.380409301311033,
           65.105815660103758, 79.537171688553116, 2.8977828530189429}},
        {"series_2", [] { return loadSeries("series_2.txt"); }, {
           167966.41047393883, 163999.96588743653, 77509.974938601343, 6825.8827601562089,
           3334.2396269424908, 257.90482000972042, 16.971134773193992, 5.3982392628242204,
           2.3498712987462369, 0.81020686735534175, 2360.9398953340974, 1030.5645823624859,
           572.6194421506359, 757.75587082097866, 2.9174587756934973, 2360.9398953340974,
           757.75587082097866, 572.6194421506359, 1030.5645823624859, 97.004765146358068,
           2.9174587756934973, 32.09551722678431, 24.253876317745238, 43.65060645547058,
           33.734210725361166, 67.561941111221088, 29.174587756934972, 59.391666456563215,
           86.08389475772745, 79.365453755725639, 87.30121291094116, 67.121357281706537,
           0.75567800158412546}},
        {"series_2 first 100", [] { return firstOf(loadSeries("series_2.txt"), 100); }, {
           17996.890380329303, 17988.729557856037, 17606.172345948478, 10471.191120878486,
           3388.8895363293195, 439.26733910712341, 38.461161130587442, 6.2552586953409959,
           4.5697139120727721, 2.2070059352957245, 1797.8297292648683, 528.61425078688114,
           579.23995912813143, 689.97551934985484, 3.0888620641308417, 1797.8297292648683,
           689.97551934985484, 579.23995912813143, 528.61425078688114, 91, 3.0888620641308417,
           38.378246177516793, 32.218844181922741, 29.402909640560413, 35.294117647058826,
           52.020100527710369, 30.888620641308417, 57.745098039215684, 91.275274994714465,
           89.910174311633028, 58.805819281120826, 60.036977979931166, 0.83950798670934512}},
        {"modulated 120 s", [] { return modulatedSeries(833, 40, 0.25, 120); }, {
           9.0647827002312891, 9.0633963248758356, 8.9987375916300198, 8.1677025589986894,
           18.785141535397944, 6.055153301351182, 0.21212857109377076, 0.13809676433578361,
           0.83774541925120272, 0.01725372856691651, 328.43108301259173, 0.3098362790331804,
           1.3736279913696874, 326.74761874218888, 0.72044411700887689, 328.43108301259173,
           326.74761874218888, 1.3736279913696874, 0.3098362790331804, 100, 0.72044411700887689,
           99.487422367286015, 0.41823933921535184, 0.094338293498639897, 640.97363083164294,
           20.40615832875131, 7.2044411700887689, 97.281947261663291, 0.83726854328645128,
           0.088758835488462098, 0.18867658699727485, 37.279621864221141, 1.1549304419954115e-05}},
        {"alternating", [] { return std::vector<double>{1000, 1100, 1000, 1100}; }, {
           138.58814523661843, 138.58918183138243, 138.63895074081239, 140.34560707450964,
           166.04966322463582, 651.07218372679029, 201.64863310950369, 58.238626350233162,
           34.115516062465126, 59.901007716678578, 101.71607964235226, 5.0300898188979808,
           16.585531535195901, 80.100458288258395, 10.795759112746261, 101.71607964235226,
           80.100458288258395, 16.585531535195901, 5.0300898188979808, 100, 10, 78.74906167235568,
           16.305712522064272, 4.9452258055800709, 250, 13.390535988078408, 100,
           95.333333333333329, 34.308034836237553, 0.081203262386447692, 9.8904516111601453,
           24.898539078960404, 0.0018338657086998515}},
        {"800 900 800", [] { return std::vector<double>{800, 900, 800}; }, {
           764.59061687343149, 764.58830895277049, 764.47754620792034, 760.73184188946573,
           714.34591489058357, 520.83882962538621, 292.20952083438857, 214.43727985294527,
           144.89661800686071, 124.70620731727146, 263.70278894452457, 27.577098242075614,
           81.823498379272621, 154.3021923231762, nan, 263.70278894452457, 154.3021923231762,
           81.823498379272621, 27.577098242075614, 100, nan, 58.513674785455876,
           31.028681458687917, 10.457643755856157, 416.66666666666652, 18.790092964817486, nan,
           96.444444444444443, 69.305036767372854, 4.1781562724615169, 20.915287511712307,
           36.350501240362476, 0.044633899246818855}},
        {"wobble 50", [] { return wobble(50); }, {
           93.510765441899011, 93.487681570124053, 92.411276833431529, 77.104312724380776,
           5187.2043170901179, 4.3293630939929271, 0.55430622890635939, 0.26841376933348482,
           0.046824761707103965, 0.054953191853941014, 329.10484818748114, 3.0746952035509718,
           261.06004529538262, 64.97010768854787, 3.7675141858765233, 329.10484818748114,
           64.97010768854787, 261.06004529538262, 3.0746952035509718, 100, 3.7675141858765233,
           19.74146173973601, 79.324278184642409, 0.93426007562167857, 362.49999999999989,
           20.415783545535444, 37.67514185876523, 96.083333333333329, 39.855275405615721,
           0.90663976399731239, 1.8685201512433594, 37.611578008977958, 0.45434898166418147}},
        {"wobble 13", [] { return wobble(13); }, {
           908.30469704309951, 908.3172437748832, 908.91826764414407, 927.85921373350288,
           837.07493582876214, 57.731117784846347, 5.8384256936070855, 2.881091476938717,
           1.9053067882932275, 2.2973996504459335, 210.82297131942545, 33.079312966322824,
           103.6521417023515, 74.091516650751004, 6.1143463494775672, 210.82297131942545,
           74.091516650751004, 103.6521417023515, 33.079312966322824, 100, 6.1143463494775672,
           35.143948587316075, 49.165487543245185, 15.690563869438671, 432.69230769230757,
           17.027432377314181, 61.143463494775673, 96.551282051282044, 83.368956549281847,
           3.3132701260460538, 31.381127738877339, 35.461776988054154, 0.071625109863229036}},
        // Up to 50 values the highest order divides its variance by zero and is skipped.
        {"4 Hz wobble 50", [] { return wobble(50); }, {
           34.776739175835139, 34.775352897928386, 34.709040395572345, 32.696111325427466,
           24.615150954507424, 694.56012342625161, 13.668652685173846, 24.836747535751481,
           13.871354966281396, 3.3754093469921433, 37.992616678839141, 1.2285621923902412,
           3.0609766713477198, 33.703077815101203}, true},
        {"4 Hz wobble 20", [] { return wobble(20); }, {
           142.7413258219261, 142.74232802210935, 142.79044472201673, 144.43942335767377,
           169.02842902619119, 529.9804675756385, 94.518308835771478, 24.661058464748045,
           6.8163977280696884, 4.4485000705936333, 96.336668122785781, 5.1794011492058534,
           16.993575927734398, 74.163691045845411}, true},
        {"4 Hz wobble 3", [] { return wobble(3); }, {
           7.3882185073267781, 7.3882199932249542, 7.388291316354807, 7.3907163230824171,
           7.4230055493992362, 7.6260108589506501, 8.280059920321623, 8.9115427976503909,
           10.332510757074783, 11.226191469158042, 2.9625352163366006, 0.26698922062078412,
           0.81701884111433909, 1.8785271546014746}, true},
        {"4 Hz noise 400", [] { return noiseSeries(400); }, {
           150.03073501829755, 150.03097097001842, 150.04229635956722, 150.4270151978933,
           155.47809796328991, 182.20505537805036, 182.72334175127929, 143.62253349637621,
           129.34411501801236, 207.79660903364658, 64.319609314893185, 5.4261280639989948,
           16.826578083746618, 42.066903167147622}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> values;
        if (c.spectrumOnly) {
            // Skips beat cleaning and resampling, so the model fit sees exactly the given number
            // of values. That is what lets these cases reach very short series.
            appendSpectrum(c.intervals(), values);
        } else {
            values = observed(c.intervals());
        }
        // Has to be an ASSERT: the loop indexes the expected list by the observed size, and a
        // stage that gave up early leaves fewer values.
        ASSERT_EQ(values.size(), c.expected.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The position identifies the value: 0 to 9 are spectrum points, 10 to 13 band powers,
            // 14 to 19 the spectral result, and 20 to 32 the record.
            SCOPED_TRACE(i);
            // EXPECT_NEAR cannot pass with NaN on either side, so an expected NaN needs this
            // branch. An unexpected NaN in the results still fails in the other one.
            if (std::isnan(c.expected[i])) {
                EXPECT_TRUE(std::isnan(values[i]));
            } else {
                // The tolerance scales with the expected value, because the list runs from about
                // 1e-5 to 1e5. A fixed 1e-9 would hardly test the smallest ratio, 1.15e-5, and
                // would ask more of 167966 than a double can hold steadily. An expected value of
                // exactly 0 would allow no deviation at all.
                EXPECT_NEAR(values[i], c.expected[i], 1e-9 * std::fabs(c.expected[i]));
            }
        }
    }
}

} // namespace ReferenceValuesTests
