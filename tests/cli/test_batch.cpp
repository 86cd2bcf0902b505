// korvena-cli batch: a notepad exported by the window's own code comes back
// byte for byte, refused rows keep their inputs, and the table prints on as
// many sheets as it needs.
#include "core/catalogue.h"
#include "core/codepage.h"
#include "core/messages.h"
#include "core/notepad.h"
#include "core/obliczenie.h"
#include "core/validation.h"
#include "uruchom.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <vector>

namespace korvena::test {
namespace {

/// One section as the user sets it up in the window: list entries picked by
/// their position, fields typed.
struct Sekcja {
    int typ;       ///< entry of the series list
    int srednica;  ///< entry of the diameter list, 0 "dowolna"
    QString dlugosc, przeplyw, strataMax, nazwa;
};

/// What the window's Oblicz and Zapis store for the sections, through the
/// same core functions; every section must be storable.
std::vector<Fcis> notatnik(const std::vector<Sekcja> &sekcje)
{
    const CatalogueLoad katalog = ParseCatalogue(katalogCli);
    std::vector<Fcis> wpisy;
    for (const Sekcja &s : sekcje) {
        const QString typ = katalog.entries[s.typ];
        const SeriesRecords seria =
            FindSeries(katalog.rtab, katalog.rtab_max, SeriesNameFromEntry(typ), QLatin1Char('.'));
        const Kontrola k = SprawdzPola({s.dlugosc, s.przeplyw, s.strataMax, s.nazwa, s.srednica == 0});
        const Obliczenie o = ObliczOdcinek(katalog.rtab, seria.records, s.srednica, k, false, QLatin1Char('.'));
        EXPECT_TRUE(o.obliczone) << s.nazwa.toStdString();
        if (!o.obliczone)
            continue;
        wpisy.push_back(NowyWpis({s.nazwa, typ, seria.diameters[s.srednica], s.dlugosc, s.przeplyw, s.strataMax},
                                 *o.wyniki));
    }
    return wpisy;
}

/// More than twenty sections, over both series and both modes, with texts
/// that the store cuts, a decimal comma and Polish letters.
std::vector<Sekcja> sekcjeProjektu()
{
    std::vector<Sekcja> s{
        {0, 0, "100", "1", "50", "Pion Łąkowa"},
        {0, 4, "1000", "1", "", "Odcinek nr 2"},
        {0, 4, "12,5", "1,5", "7", "Zasilanie kotłowni B"},  // name cut to 15, limit kept as typed
        {1, 0, "250", "12", "20", "Magistrala"},
        {1, 2, "80", "3", "", "Odgałęzienie"},
    };
    for (int q = 1; q <= 19; ++q)
        s.push_back({1, 0, "100", QString::number(q), "20", "Odcinek nr " + QString::number(q + 5)});
    return s;
}

struct Droga {
    const char *nazwa;
    bool zWejscia;  ///< IN read from standard input, OUT written to a file
};

class CliBatchPowrot : public ::testing::TestWithParam<Droga> {};

TEST_P(CliBatchPowrot, ExportedNotepadComesBackByteForByte)
{
    const std::vector<Fcis> wpisy = notatnik(sekcjeProjektu());
    ASSERT_GT(wpisy.size(), 20u);  // there is no twenty-row limit here
    const QByteArray eksport = BajtyTabeli(wpisy);
    Katalog k;
    k.zapisz("tabela.csv", eksport);

    Wynik w;
    QByteArray wynik;
    if (GetParam().zWejscia) {
        w = k.uruchom({"batch", "-", "-o", "wynik.csv"}, LocaleC, eksport);
        EXPECT_TRUE(w.out.isEmpty());
        wynik = k.czytaj("wynik.csv");
    } else {
        w = k.uruchom({"batch", "tabela.csv"});
        wynik = w.out;
    }
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.err, "");
    EXPECT_EQ(wynik, eksport);
}

INSTANTIATE_TEST_SUITE_P(Drogi, CliBatchPowrot,
                         ::testing::Values(Droga{"FileToStandardOutput", false}, Droga{"StandardInputToFile", true}),
                         [](const ::testing::TestParamInfo<Droga> &info) { return std::string(info.param.nazwa); });

QByteArray cp(const QStringList &lines)
{
    return BajtyTekstu(lines);
}

TEST(CliBatch, RefusedRowsKeepTheirInputsAndNameTheirLine)
{
    Katalog k;
    k.zapisz("in.csv", cp({NaglowekTabeli(),
                           "Odcinek nr 2;PE 100 SDR 11;40;1000;1",  // short row: the limit is empty
                           "Za długa nazwa odcinka;PE 100 SDR 11;;100;0,5;5",
                           "",
                           "B;PE 100 SDR 11;;1000;1;0",
                           "C;Nieznana seria;32;1;1;1",
                           "D;PE 100 SDR 11;25;1000;1;;PE-999;x;y;z;v;k",  // columns past 6 are not read
                           "E"}) +
                           "F\x98;PE 100 SDR 11;;100;1;50\r\n");  // a byte the code page leaves undefined
    const Wynik w = k.uruchom({"batch", "in.csv"});
    EXPECT_EQ(w.kod, 1);
    // The first row is the window's own stored line for the same inputs.
    EXPECT_EQ(w.out, cp({NaglowekTabeli(),
                         "Odcinek nr 2;PE   - PE 100 SDR 11 ;40;1000;1;;PE-040;40 / 33;54.12;54.12;1.20;0.01",
                         "Za długa nazwa ;PE   - PE 100 SDR 11 ;dowolna;100;0,5;5;;;;;;",
                         "B;PE   - PE 100 SDR 11 ;dowolna;1000;1;0;;;;;;",
                         "C;Nieznana seria;32;1;1;1;;;;;;",
                         "D;PE   - PE 100 SDR 11 ;25;1000;1;;;;;;;",
                         "E;;dowolna;;;;;;;;;",
                         "F?;PE 100 SDR 11;dowolna;100;1;50;;;;;;"}));
    EXPECT_EQ(w.err, "row 3: Przepływ nie może być mniejszy od 1 [l/s]\n"
                     "row 5: " + wiersze(teksty::NieMoznaDobrac) +
                     "row 6: W katalogu rur nie ma serii „Nieznana seria” (serie katalogu wypisuje: "
                     "korvena-cli catalogue).\n"
                     "row 7: " + wiersze(teksty::Spadek300) +
                     "row 8: W katalogu rur nie ma serii „” (serie katalogu wypisuje: korvena-cli catalogue).\n"
                     "row 9: Tekst „F\uFFFD” zawiera znaki, których nie ma w stronie kodowej Windows-1250.\n");
}

TEST(CliBatch, MissingInputIsNamed)
{
    Katalog k;
    const Wynik w = k.uruchom({"batch", "brak.csv"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(w.err, "Brak zbioru \"brak.csv\"\n");
    EXPECT_TRUE(w.out.isEmpty());
}

TEST(CliBatch, HeaderOnlyGivesTheHeaderAndSucceeds)
{
    Katalog k;
    k.zapisz("in.csv", cp({NaglowekTabeli()}));
    const Wynik w = k.uruchom({"batch", "in.csv"});
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.out, cp({NaglowekTabeli()}));
}

/// A table of `n` storable rows.
QByteArray tabelaWierszy(int n)
{
    QStringList lines{NaglowekTabeli()};
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("Odcinek nr %1;PVC SPN 10;;100;%2;20").arg(i).arg(1 + i % 20);
    return cp(lines);
}

QString narzedzie(const char *name)
{
    for (const char *dir : {"/usr/bin/", "/usr/local/bin/"}) {
        const QString path = QString::fromLatin1(dir) + QLatin1String(name);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString uruchomNarzedzie(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Arkusze {
    int wierszy;
    int stron;
};

class CliBatchPdf : public ::testing::TestWithParam<Arkusze> {};

TEST_P(CliBatchPdf, TwentyRowsToASheet)
{
    const QString pdfinfo = narzedzie("pdfinfo");
    const QString pdftotext = narzedzie("pdftotext");
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "pdfinfo/pdftotext (poppler-utils) are not installed; the sheets cannot be counted";
    const Arkusze p = GetParam();
    Katalog k;
    k.zapisz("in.csv", tabelaWierszy(p.wierszy));
    const Wynik w = k.uruchom({"batch", "in.csv", "-o", "out.csv", "--pdf", "tabela.pdf"});
    ASSERT_EQ(w.kod, 0) << w.err.toStdString();
    EXPECT_EQ(k.czytaj("out.csv").count("\r\n"), p.wierszy + 1);

    const QString pdf = k.sciezka("tabela.pdf");
    const QString info = uruchomNarzedzie(pdfinfo, {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(p.stron))))
        << info.toStdString();
    // The last row stands on the last sheet, under the table's own headings,
    // and nowhere before it.
    const auto strona = [&](int n) {
        return uruchomNarzedzie(pdftotext, {"-f", QString::number(n), "-l", QString::number(n), pdf, "-"});
    };
    const QString ostatniWiersz = QStringLiteral("Odcinek nr %1").arg(p.wierszy);
    const QString ostatnia = strona(p.stron);
    EXPECT_TRUE(ostatnia.contains(ostatniWiersz)) << ostatnia.toStdString();
    EXPECT_TRUE(ostatnia.contains("Zadane parametry")) << ostatnia.toStdString();
    if (p.stron > 1) {
        EXPECT_FALSE(strona(p.stron - 1).contains(ostatniWiersz));
    }
}

INSTANTIATE_TEST_SUITE_P(Wiersze, CliBatchPdf, ::testing::Values(Arkusze{20, 1}, Arkusze{21, 2}));

TEST(CliBatch, FailedWritesAreReportedAndFail)
{
    Katalog k;
    k.zapisz("in.csv", tabelaWierszy(1));
    QDir(k.sciezka("")).mkdir("katalog");

    const Wynik out = k.uruchom({"batch", "in.csv", "-o", "katalog"});
    EXPECT_EQ(out.kod, 1);
    EXPECT_TRUE(out.err.startsWith("Nie można zapisać zbioru \"katalog\":")) << out.err.toStdString();

    // The table still goes out when only the print fails.
    const Wynik pdf = k.uruchom({"batch", "in.csv", "--pdf", "katalog"});
    EXPECT_EQ(pdf.kod, 1);
    EXPECT_TRUE(pdf.err.startsWith("Nie można zapisać zbioru \"katalog\":")) << pdf.err.toStdString();
    EXPECT_EQ(pdf.out, k.uruchom({"batch", "in.csv"}).out);
}

}  // namespace
}  // namespace korvena::test
