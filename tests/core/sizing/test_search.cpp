// The calculation's search and chosen pipe: search, chosen pipe, result texts,
// and the records or inputs that give no numbers.
#include "core/sizing/search.h"

#include "pipetable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace korvena {
namespace {

// Dw 16.2, 20.4, 26.2 and 32.6 mm: PE 100 SDR 11, 20 to 40 mm.
const auto kFour = PipeTable({{20, 1.9}, {25, 2.3}, {32, 2.9}, {40, 3.7}});
const std::vector<int> kAll = {0, 1, 2, 3};

TEST(SearchSeries, FourPipeExample)
{
    // Q 0.5 l/s, L 100 m, hmax 5 m: the third pipe.
    const PipeChoice d = SearchSeries(kFour, kAll, 0.0005, 100, 5);
    ASSERT_TRUE(d.obliczone);
    EXPECT_EQ(d.record, 2);
    EXPECT_FALSE(d.over300);
    EXPECT_FALSE(d.invalid);
    const ResultTexts w = FormatResults(kFour[2], d.evaluation, u'.');
    EXPECT_EQ(w.E_sjedn, QStringLiteral("44.97"));
    EXPECT_EQ(w.E_scalk, QStringLiteral("4.50"));
    EXPECT_EQ(w.E_v, QStringLiteral("0.93"));
    EXPECT_EQ(w.E_Sred, QStringLiteral("32 / 26"));
    EXPECT_EQ(w.E_k, QStringLiteral("0.01"));
    EXPECT_EQ(w.E_Nrkat, QStringLiteral("N2"));
    // The losses of the first three, about 46.07, 15.02 and 4.50 m.
    EXPECT_NEAR(EvaluatePipe(kFour[0], 0.0005, 100).h, 46.07, 0.005);
    EXPECT_NEAR(EvaluatePipe(kFour[1], 0.0005, 100).h, 15.02, 0.005);
    EXPECT_NEAR(EvaluatePipe(kFour[2], 0.0005, 100).h, 4.50, 0.005);
}

TEST(SearchSeries, FourthPipeIsNotEvaluated)
{
    // Were it evaluated, its invalid diameter would show in invalid.
    auto t = kFour;
    t[3].Dw = 0;
    const PipeChoice d = SearchSeries(t, kAll, 0.0005, 100, 5);
    EXPECT_EQ(d.record, 2);
    EXPECT_FALSE(d.invalid);
}

TEST(SearchSeries, LossEqualToTheLimitIsPassedOver)
{
    const double h3 = EvaluatePipe(kFour[2], 0.0005, 100).h;
    const PipeChoice d = SearchSeries(kFour, kAll, 0.0005, 100, h3);
    EXPECT_EQ(d.record, 3);
    const PipeChoice e = SearchSeries(kFour, kAll, 0.0005, 100, std::nextafter(h3, 1e9));
    EXPECT_EQ(e.record, 2);
}

TEST(SearchSeries, NoPipePasses)
{
    // Nothing under 0.1 m at 3 l/s over 1 km; the last pipe is over 300 per mille.
    const PipeChoice d = SearchSeries(kFour, kAll, 0.003, 1000, 0.1);
    EXPECT_FALSE(d.obliczone);
    EXPECT_EQ(d.record, -1);
    EXPECT_FALSE(d.invalid);
    EXPECT_EQ(d.evaluation.i, EvaluatePipe(kFour[3], 0.003, 1000).i);  // of the last pipe, record stop
    EXPECT_TRUE(d.over300);
    // At 0.5 l/s the last pipe is under 300: no warning.
    const PipeChoice e = SearchSeries(kFour, kAll, 0.0005, 1000, 0.1);
    EXPECT_FALSE(e.obliczone);
    EXPECT_FALSE(e.over300);
}

TEST(SearchSeries, InvalidPipesArePassedOverAndReported)
{
    auto t = kFour;
    t[0].Dw = -3;  // negative: would give a negative, "passing" loss
    t[1].Dw = 0;
    const PipeChoice d = SearchSeries(t, kAll, 0.0005, 100, 5);
    EXPECT_EQ(d.record, 2);
    EXPECT_FALSE(d.invalid);  // a valid pipe passed
    // Only invalid pipes: no result, invalid, no 300 warning.
    const std::vector<int> firstTwo = {0, 1};
    const PipeChoice e = SearchSeries(t, firstTwo, 0.0005, 100, 5);
    EXPECT_FALSE(e.obliczone);
    EXPECT_TRUE(e.invalid);
    EXPECT_FALSE(e.over300);
}

TEST(SearchSeries, OverflowingLengthGivesNoResult)
{
    const PipeChoice d = SearchSeries(kFour, kAll, 0.0005, 1e308, 5);
    EXPECT_FALSE(d.obliczone);
    EXPECT_TRUE(d.invalid);
    EXPECT_FALSE(d.over300);  // the last pipe's i is fine, but its h is not a number
}

TEST(SearchSeries, IndicesOutsideTheTableAreIgnored)
{
    const std::vector<int> bad = {-1, 401, 100000, 2};
    const PipeChoice d = SearchSeries(kFour, bad, 0.0005, 100, 5);
    EXPECT_EQ(d.record, 2);
}

TEST(SearchSeries, CarriedFrictionHintChangesNoResult)
{
    // The search carries the friction term's stop hint from pipe to pipe. A
    // search over the first n records of a series that none passes ends with
    // the evaluation of record n-1 after all those before it: for every n it
    // must be the bits of that pipe evaluated afresh. Series of 401 pipes in
    // a catalogue's order, reversed, and zigzagging between the smallest and
    // largest with rough, negative-roughness and sub-micron pipes among them
    // (a hint far off, one the solver leaves alone, one past its table).
    std::vector<std::pair<double, double>> dzWall;
    for (int k = 0; k < kRtabSize; ++k)
        dzWall.emplace_back(20 + 5 * k, std::round((20 + 5 * k) / 11.0 * 10) / 10);
    auto t = PipeTable(dzWall);
    t[100].k = 2;
    t[101].k = -0.5;
    t[102].Dw = 1e-12;
    std::vector<int> rising(kRtabSize);
    for (int k = 0; k < kRtabSize; ++k)
        rising[k] = k;
    const std::vector<int> falling(rising.rbegin(), rising.rend());
    std::vector<int> zigzag;
    for (int k = 0; k < kRtabSize / 2; ++k) {
        zigzag.push_back(k);
        zigzag.push_back(kRtabSize - 1 - k);
    }
    zigzag.insert(zigzag.begin() + 7, {100, 101, 102, 300});
    const double L = 1000, none = -std::numeric_limits<double>::infinity();
    const std::vector<int> *const orders[] = {&rising, &falling, &zigzag};
    for (const auto *order : orders) {
        for (const double Q : {0.001, 0.1, 2.0}) {
            const std::span<const int> records(*order);
            for (std::size_t n = 1; n <= records.size(); ++n) {
                const Rura &last = t[records[n - 1]];
                const PipeEvaluation fresh = EvaluatePipe(last, Q, L);
                const PipeChoice d = SearchSeries(t, records.first(n), Q, L, none);
                ASSERT_FALSE(d.obliczone);
                for (const auto field :
                     {&PipeEvaluation::x, &PipeEvaluation::i, &PipeEvaluation::h, &PipeEvaluation::v}) {
                    ASSERT_EQ(std::bit_cast<uint64_t>(d.evaluation.*field), std::bit_cast<uint64_t>(fresh.*field))
                        << "Q=" << Q << " n=" << n;
                }
            }
        }
    }
    // A search that passes stops at the same record as one made pipe by pipe.
    const double hmax = EvaluatePipe(t[250], 0.1, L).h;
    EXPECT_EQ(SearchSeries(t, rising, 0.1, L, hmax).record, 251);
}

TEST(Oblicz, ChosenDiameterExample)
{
    // Q 1 l/s, L 1000 m, Dw 20.4 mm, k 0.01 mm: shown, and over 300.
    const PipeChoice d = EvaluateChosen(kFour, 1, 0.001, 1000);
    ASSERT_TRUE(d.obliczone);
    EXPECT_EQ(d.record, 1);
    EXPECT_TRUE(d.over300);
    EXPECT_FALSE(d.invalid);
    const ResultTexts w = FormatResults(kFour[1], d.evaluation, u',');
    EXPECT_EQ(w.E_sjedn, QStringLiteral("527,34"));
    EXPECT_EQ(w.E_scalk, QStringLiteral("527,34"));
    EXPECT_EQ(w.E_v, QStringLiteral("3,06"));
    EXPECT_EQ(w.E_Sred, QStringLiteral("25 / 20"));
    EXPECT_EQ(w.E_k, QStringLiteral("0,01"));
}

TEST(Oblicz, ThreeHundredIsStrict)
{
    // Find the flow at which pipe 1's unit loss crosses 300 per mille: just
    // above it the field shows 300.00 and the warning is due.
    double lo = 0.0005, hi = 0.001;  // i(lo) < 300 < i(hi)
    for (int it = 0; it < 200 && std::nextafter(lo, hi) != hi; ++it) {
        const double mid = lo + (hi - lo) / 2;
        (EvaluatePipe(kFour[1], mid, 1000).i > 300 ? hi : lo) = mid;
    }
    const PipeChoice above = EvaluateChosen(kFour, 1, hi, 1000);
    EXPECT_TRUE(above.over300);
    EXPECT_EQ(FormatResults(kFour[1], above.evaluation, u'.').E_sjedn, QStringLiteral("300.00"));
    const PipeChoice below = EvaluateChosen(kFour, 1, lo, 1000);
    EXPECT_FALSE(below.over300);
    EXPECT_LE(below.evaluation.i, 300);
}

TEST(Oblicz, InvalidRecordOrOverflow)
{
    auto t = kFour;
    t[0].Dw = 0;
    t[1].Dw = -1;
    for (int rec : {0, 1}) {
        const PipeChoice d = EvaluateChosen(t, rec, 0.001, 1000);
        EXPECT_FALSE(d.obliczone) << rec;
        EXPECT_TRUE(d.invalid) << rec;
        EXPECT_FALSE(d.over300) << rec;
        EXPECT_EQ(d.record, -1);
    }
    const PipeChoice big = EvaluateChosen(kFour, 2, 0.001, 1e308);  // h = i L / 1000 overflows
    EXPECT_FALSE(big.obliczone);
    EXPECT_TRUE(big.invalid);
    EXPECT_FALSE(big.over300);
    for (int rec : {-1, 401}) {
        const PipeChoice d = EvaluateChosen(kFour, rec, 0.001, 1000);
        EXPECT_FALSE(d.obliczone);
        EXPECT_TRUE(d.invalid);
    }
    // A large but finite loss is a result, in the scientific form.
    const PipeChoice large = EvaluateChosen(kFour, 0, 0.002, 1e9);
    ASSERT_TRUE(large.obliczone);
    EXPECT_TRUE(FormatResults(kFour[0], large.evaluation, u'.').E_scalk.contains(u'E'));
}

TEST(Oblicz, NegativeLengthIsComputedAsGiven)
{
    const PipeChoice d = EvaluateChosen(kFour, 2, 0.0005, -100);
    ASSERT_TRUE(d.obliczone);
    EXPECT_EQ(FormatResults(kFour[2], d.evaluation, u'.').E_scalk, QStringLiteral("-4.50"));
}

}  // namespace
}  // namespace korvena
