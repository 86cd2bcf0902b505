// Work done once per catalogue gives what the per-section work gave: the
// series index against FindSeriesEntry, FindSeries and FindDiameterEntry,
// a pipe's terms against EvaluatePipe, and the planned search against the
// search pipe by pipe, bit for bit.
#include "core/catalogue/catalogue.h"
#include "core/sizing/hydraulics.h"
#include "core/sizing/search.h"
#include "core/sizing/section.h"
#include "core/sizing/seriesindex.h"
#include "core/text/numbers.h"
#include "support/batchtable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

namespace korvena {
namespace {

using test::BatchRandom;

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void ExpectSameChoice(const PipeChoice &a, const PipeChoice &b, const std::string &what)
{
    EXPECT_EQ(a.obliczone, b.obliczone) << what;
    EXPECT_EQ(a.record, b.record) << what;
    EXPECT_EQ(a.over300, b.over300) << what;
    EXPECT_EQ(a.invalid, b.invalid) << what;
    EXPECT_TRUE(SameBits(a.evaluation.x, b.evaluation.x)) << what;
    EXPECT_TRUE(SameBits(a.evaluation.i, b.evaluation.i)) << what;
    EXPECT_TRUE(SameBits(a.evaluation.h, b.evaluation.h)) << what;
    EXPECT_TRUE(SameBits(a.evaluation.v, b.evaluation.v)) << what;
}

/// A catalogue of `n` pipes in one series "A" with the given outer diameters.
QByteArray OneSeries(const std::vector<double> &dz, double wallShare, const char *k = "0.01")
{
    QByteArray out = "\"RURTYP\",\"A SDR 11\"\r\n";
    for (const double d : dz)
        out +=
            QByteArray::number(d, 'g', 12) + ',' + QByteArray::number(d * wallShare, 'g', 12) + ',' + k + ",\"X\"\r\n";
    return out + "\"END\"\r\n";
}

TEST(SeriesIndex, FindsTheEntryFindSeriesEntryFinds)
{
    // Entries that the three rules tell apart: texts, names, cut texts and
    // names that stand for another entry's text.
    CatalogueLoad c = ParseCatalogue("\"RURTYP\",\"PE 100 SDR 11\"\r\n20,2,0.01,\"1\"\r\n"
                                     "\"RURTYP\",\"PVC SPN 10\"\r\n110,3,0.01,\"2\"\r\n"
                                     "\"RURTYP\",\"PVC 10\"\r\n110,3,0.01,\"3\"\r\n"
                                     "\"RURTYP\",\"PE 100 SDR 11\"\r\n25,2,0.01,\"4\"\r\n"
                                     "\"RURTYP\",\"PE   - PE 100 SDR 11\"\r\n25,2,0.01,\"5\"\r\n"
                                     "\"RURTYP\",\"SDR " +
                                     QByteArray(60, 'x') + "\"\r\n25,2,0.01,\"6\"\r\n\"END\"\r\n");
    ASSERT_EQ(c.entries.size(), 6);
    const SeriesIndex index(c, u'.');
    QStringList probes{QString(), QStringLiteral(" "), QStringLiteral("PE"), QStringLiteral("dowolna")};
    for (const QString &e : c.entries) {
        const QString name = SeriesNameFromEntry(e);
        probes << e << e.left(50) << e.chopped(1) << name << name + u' ' << e + u' ' << e.left(49) << e.toUpper()
               << SeriesType(name) << SeriesEntryText(name) << SeriesEntryText(e);
    }
    for (const QString &p : probes)
        EXPECT_EQ(index.findEntry(p), FindSeriesEntry(c.entries, p)) << p.toStdString();
}

TEST(SeriesIndex, ListsAndDiametersAreThoseOfFindSeries)
{
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        const CatalogueLoad c = ParseCatalogue(test::BatchCatalogue());
        const SeriesIndex index(c, separator);
        for (int e = 0; e < c.entries.size(); ++e) {
            const SeriesRecords s = FindSeries(c.rtab, c.rtab_max, SeriesNameFromEntry(c.entries[e]), separator);
            EXPECT_EQ(index.series(e).records.records, s.records);
            EXPECT_EQ(index.series(e).records.diameters, s.diameters);
            QStringList probes{QString(),           QStringLiteral("dowolna"), QStringLiteral("33"),
                               QStringLiteral("x"), QStringLiteral("1e2"),     QStringLiteral(" 110")};
            for (const QString &d : s.diameters) {
                QString other = d;
                other.replace(u'.', u',');
                probes << d << other << d + QStringLiteral(".0") << d + u' ';
            }
            for (const QString &d : probes)
                EXPECT_EQ(index.findDiameter(e, d), FindDiameterEntry(s.diameters, d)) << d.toStdString();
        }
        for (int n = 0; n <= c.rtab_max; ++n) {
            const PipeTexts p = index.pipeTexts()[static_cast<std::size_t>(n)];
            const ResultTexts w = FormatResults(c.rtab[n], PipeEvaluation{}, separator);
            EXPECT_EQ(p.E_Sred, w.E_Sred);
            EXPECT_EQ(p.E_Nrkat, w.E_Nrkat);
            EXPECT_EQ(p.E_k, w.E_k);
        }
    }
}

TEST(PipeTerms, EvaluateAsTheRecordDoes)
{
    const CatalogueLoad c = ParseCatalogue(test::BatchCatalogue());
    BatchRandom random(7);
    for (int n = 0; n <= c.rtab_max; ++n) {
        const PipeTerms t = MakePipeTerms(c.rtab[n]);
        for (int k = 0; k < 20; ++k) {
            const double Q = 1e-3 * std::exp(random.unit() * std::log(2000.0));
            const double L = random.unit() * 3000;
            int hint = kNoStopHint;
            const PipeEvaluation a = EvaluatePipe(t, Q, L, hint);
            const PipeEvaluation b = EvaluatePipe(c.rtab[n], Q, L);
            ASSERT_TRUE(SameBits(a.x, b.x) && SameBits(a.i, b.i) && SameBits(a.h, b.h) && SameBits(a.v, b.v))
                << n << ' ' << Q << ' ' << L;
        }
    }
}

/// Every search over the series, pipe by pipe and planned, at flows over the
/// whole range, lengths of every kind and limits right at the pipes' own
/// losses (equal is not below) and one ulp on either side.
void ExpectPlannedSearchesIdentical(const CatalogueLoad &c, std::span<const int> records, std::uint64_t seed)
{
    const SeriesPlan plan = PlanSeries(c.rtab, records);
    ASSERT_TRUE(PlanFits(plan, c.rtab, records));
    BatchRandom random(seed);
    const double lengths[] = {1000, 0.5, 1e-250, 1e300, -100, 0, std::numeric_limits<double>::quiet_NaN()};
    for (int k = 0; k < 300; ++k) {
        const double Q = 1e-3 *
            (k < 10 ? std::vector<double>{1, 2000, 1.5, 400, 3, 10, 100, 1000, 1999, 1.01}[k]
                    : std::exp(random.unit() * std::log(2000.0)));
        const double L = k % 10 < 7 ? 5 + random.unit() * 3000 : lengths[random.below(7)];
        std::vector<double> limits{0, -1, 1e300, std::numeric_limits<double>::infinity(), 0.5 + random.unit() * 60};
        if (!records.empty()) {
            const int n = records[static_cast<std::size_t>(random.below(static_cast<int>(records.size())))];
            const double h = n >= 0 && n < kRtabSize ? EvaluatePipe(c.rtab[n], Q, L).h : 1.0;
            limits.insert(limits.end(), {h, std::nextafter(h, 1e308), std::nextafter(h, -1e308)});
        }
        for (const double hmax : limits) {
            ExpectSameChoice(SearchSeries(c.rtab, plan, Q, L, hmax), SearchSeries(c.rtab, records, Q, L, hmax),
                             "Q " + std::to_string(Q) + " L " + std::to_string(L) + " hmax " + std::to_string(hmax));
        }
    }
}

/// Positions 0 .. the first pipe whose successor is less than 0.6 % wider:
/// a run holds at least these. Closer pipes may break it where the larger one
/// takes the exact root at the loop's floor, up to 0.03 below the smaller
/// one's stepped term (see SeriesPlan).
int WellSpacedLead(const std::array<Rura, kRtabSize> &rtab, std::span<const int> records)
{
    std::size_t p = 0;
    while (p + 1 < records.size() && rtab[records[p + 1]].Dw > 1.006 * rtab[records[p]].Dw)
        ++p;
    return static_cast<int>(p + 1);
}

TEST(SeriesPlan, SearchesGiveTheSameBitsOverRealisticSeries)
{
    const CatalogueLoad c = ParseCatalogue(test::BatchCatalogue());
    for (int e = 0; e < c.entries.size(); ++e) {
        const SeriesRecords s = FindSeries(c.rtab, c.rtab_max, SeriesNameFromEntry(c.entries[e]), u'.');
        const SeriesPlan plan = PlanSeries(c.rtab, s.records);
        // Sorted series: one run as far as the pipes are well spaced.
        EXPECT_GE(plan.runEnd.front(), WellSpacedLead(c.rtab, s.records));
        ExpectPlannedSearchesIdentical(c, s.records, 100 + static_cast<std::uint64_t>(e));
    }
}

TEST(SeriesPlan, SearchesGiveTheSameBitsOverTheLongestSeries)
{
    std::vector<double> dz;
    for (int k = 0; k < kRtabSize; ++k)
        dz.push_back(20 + 5 * k);
    const CatalogueLoad c = ParseCatalogue(OneSeries(dz, 1 / 11.0));
    std::vector<int> all(kRtabSize);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_GE(PlanSeries(c.rtab, all).runEnd.front(), WellSpacedLead(c.rtab, all));
    ExpectPlannedSearchesIdentical(c, all, 5);
}

TEST(SeriesPlan, UnsortedCloseAndOddPipesSplitTheRuns)
{
    // Unsorted, equal, too close (a step of 0.1 %), rougher, invalid and
    // huge pipes: each breaks a run, and the searches stay the same.
    const CatalogueLoad c = ParseCatalogue(
        "\"RURTYP\",\"A SDR 11\"\r\n"
        "20,2,0.01,\"1\"\r\n25,2,0.01,\"2\"\r\n32,2,0.01,\"3\"\r\n30,2,0.01,\"4\"\r\n40,2,0.01,\"5\"\r\n"
        "40,2,0.01,\"6\"\r\n40.04,2,0.01,\"7\"\r\n50,2,0.05,\"8\"\r\n63,2,0.01,\"9\"\r\n75,40,0.01,\"10\"\r\n"
        "90,2,0.01,\"11\"\r\n110,2,2000,\"12\"\r\n125,2,0.01,\"13\"\r\n1e9,2,0.01,\"14\"\r\n160,2,0.01,\"15\"\r\n"
        "180,2,0.01,\"16\"\r\n\"END\"\r\n");
    std::vector<int> all(static_cast<std::size_t>(c.rtab_max + 1));
    std::iota(all.begin(), all.end(), 0);
    const SeriesPlan plan = PlanSeries(c.rtab, all);
    EXPECT_EQ(plan.runEnd[0], 3);  // 20, 25, 32; then 30 is smaller
    EXPECT_EQ(plan.runEnd[4], 5);  // 40 then 40 again
    EXPECT_EQ(plan.runEnd[5], 6);  // 40 then 40.04: too close
    ExpectPlannedSearchesIdentical(c, all, 11);
    // A list with indices outside the table, and an empty one.
    const std::vector<int> odd{-1, 0, 1, 500, 2, 3};
    ExpectPlannedSearchesIdentical(c, odd, 12);
    ExpectPlannedSearchesIdentical(c, std::vector<int>{}, 13);
}

TEST(SeriesPlan, NoLongerFitsAChangedTable)
{
    CatalogueLoad c = ParseCatalogue(test::BatchCatalogue());
    const std::vector<int> records{0, 1, 2};
    const SeriesPlan plan = PlanSeries(c.rtab, records);
    EXPECT_TRUE(PlanFits(plan, c.rtab, records));
    EXPECT_FALSE(PlanFits(plan, c.rtab, std::vector<int>{0, 1}));
    c.rtab[1].Dw += 1;
    EXPECT_FALSE(PlanFits(plan, c.rtab, records));
}

TEST(SizeSection, OverTheIndexAsOverTheCatalogue)
{
    const CatalogueLoad c = ParseCatalogue(test::BatchCatalogue());
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        const SeriesIndex index(c, separator);
        const QList<QByteArray> lines = test::BatchTable(3000, 99).split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QString row = QString::fromLatin1(lines[i].trimmed());  // names only need to differ
            QStringList f = row.split(u';');
            while (f.size() < 6)
                f << QString();
            const SectionInputs in{f[1], f[2], f[3], f[4], f[5], f[0]};
            const SectionOutcome a = SizeSection(index, in);
            const SectionOutcome b = SizeSection(c, in, separator);
            ASSERT_EQ(a.stored, b.stored) << row.toStdString();
            ASSERT_EQ(a.messages, b.messages) << row.toStdString();
            ASSERT_EQ(EntryFields(a.entry()), EntryFields(b.entry())) << row.toStdString();
        }
    }
}

}  // namespace
}  // namespace korvena
