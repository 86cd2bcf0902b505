// The sample catalogue data/pipe_wod.dat against the wall thickness rules of
// its standards: EN 12201-2 for the PE 100 series, EN ISO 1452-2 for the
// PVC-U series (data/README.md names the tables).
#include "core/catalogue/catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace korvena {
namespace {

/// The pipe series S of ISO 4065 nearest to `s`: a number of the R10 series
/// (10, 12.5, 16 ... as 10^(n/10); 12.5 is 12.589...).
double SeriesS(double s)
{
    return std::pow(10.0, std::round(10.0 * std::log10(s)) / 10.0);
}

/// Nominal wall thickness [mm] of ISO 4065: dn / (2S + 1), taken to the
/// hundredth and then rounded up to the tenth of a millimetre.
double Iso4065Wall(double dn, double s)
{
    const long long hundredths = std::llround(dn * 100.0 / (2.0 * s + 1.0));
    return static_cast<double>((hundredths + 9) / 10) / 10.0;
}

/// EN 12201-2 (PE): at least 2.0 mm, and up to dn 32 a wall is rounded up
/// to the next of 2.0, 2.3 and 3.0 mm.
double PeWall(double dn, int sdr)
{
    double e = std::max(2.0, Iso4065Wall(dn, SeriesS((sdr - 1) / 2.0)));
    if (dn <= 32) {
        for (const double step : {2.0, 2.3, 3.0}) {
            if (e <= step) {
                e = step;
                break;
            }
        }
    }
    return e;
}

/// EN ISO 1452-2 (PVC-U, MRS 25 MPa): the design coefficient C is 2.5 up to
/// dn 90 and 2.0 above, so S = (25 / C) / PN is 10 and 12.5 for PN 10, 6.3
/// and 8 for PN 16.
double PvcWall(double dn, int pn)
{
    const double designStress = 25.0 / (dn <= 90 ? 2.5 : 2.0);
    return Iso4065Wall(dn, SeriesS(designStress / (pn / 10.0)));
}

CatalogueLoad Sample()
{
    QFile file(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return ParseCatalogue(file.readAll());
}

TEST(SampleStandards, RuleGivesThePublishedWalls)
{
    // Walls printed in the standards' tables, among them those the bare
    // dn/SDR would miss (75: 6.8 not 6.9; SDR 17 dn 90: 5.4 not 5.3) and the
    // rounded-up small pipes.
    struct Published {
        double dn;
        int sdr;
        double wall;
    };
    for (const Published &p :
         {Published{20, 11, 2.0}, Published{25, 11, 2.3}, Published{32, 11, 3.0}, Published{40, 11, 3.7},
          Published{75, 11, 6.8}, Published{355, 11, 32.2}, Published{32, 17, 2.0}, Published{40, 17, 2.4},
          Published{90, 17, 5.4}, Published{250, 17, 14.8}, Published{630, 17, 37.4}})
        EXPECT_DOUBLE_EQ(PeWall(p.dn, p.sdr), p.wall) << "SDR " << p.sdr << " dn " << p.dn;
    EXPECT_DOUBLE_EQ(PvcWall(40, 10), 1.9);
    EXPECT_DOUBLE_EQ(PvcWall(90, 10), 4.3);
    EXPECT_DOUBLE_EQ(PvcWall(110, 10), 4.2);  // thinner than dn 90: C changes
    EXPECT_DOUBLE_EQ(PvcWall(90, 16), 6.7);
    EXPECT_DOUBLE_EQ(PvcWall(110, 16), 6.6);
}

TEST(SampleStandards, EveryWallOfTheSampleFollowsItsStandard)
{
    const CatalogueLoad c = Sample();
    ASSERT_FALSE(c.error);
    const QRegularExpression sdr(QStringLiteral("^PE 100 SDR (\\d+)\\b"));
    const QRegularExpression pn(QStringLiteral("^PVC-U S?PN (\\d+)\\b"));
    int checked = 0;
    for (const QString &entry : c.entries) {
        const QString name = SeriesNameFromEntry(entry);
        const SeriesRecords series = FindSeries(c.rtab, c.rtab_max, name, u'.');
        const auto pe = sdr.match(name);
        const auto pvc = pn.match(name);
        ASSERT_TRUE(pe.hasMatch() || pvc.hasMatch()) << "no standard for the series " << name.toStdString();
        for (const int n : series.records) {
            const Rura &r = c.rtab[static_cast<size_t>(n)];
            const double expected =
                pe.hasMatch() ? PeWall(r.Dz, pe.captured(1).toInt()) : PvcWall(r.Dz, pvc.captured(1).toInt());
            EXPECT_DOUBLE_EQ(r.Grub, expected) << name.toStdString() << " dn " << r.Dz;
            ++checked;
        }
    }
    EXPECT_EQ(checked, c.rtab_max + 1);
}

}  // namespace
}  // namespace korvena
