// size, batch and catalogue: reading the files, running each section through
// the window's rules and writing what the window would show or store.
#include "polecenia.h"

#include "core/catalogue.h"
#include "core/codepage.h"
#include "core/messages.h"
#include "core/notepad.h"
#include "core/numbers.h"
#include "core/zbiory.h"
#include "odcinek.h"
#include "pdf.h"
#include "platform/zapispliku.h"
#include "teksty_cli.h"
#include "wyjscie.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace korvena::cli {
namespace {

namespace t = teksty::cli;

const QString DomyslnyKatalog = QStringLiteral("pipe_wod.dat");

/// A file's bytes; "-" is standard input where `zWejscia` allows it. On a
/// failure the reason is written to standard error.
std::optional<QByteArray> czytaj(const QString &path, bool zWejscia = false)
{
    QString blad;
    std::optional<QByteArray> bajty;
    if (zWejscia && path == QLatin1String("-")) {
        QFile plik;
        if (plik.open(stdin, QIODevice::ReadOnly))
            bajty = CzytajZbior(plik, path, &blad);
        else
            blad = teksty::NieMoznaOdczytac.arg(path, plik.errorString());
    } else if (!QFileInfo::exists(path)) {
        blad = t::BrakZbioru.arg(path);
    } else {
        bajty = CzytajZbior(path, &blad);
    }
    if (!bajty)
        WypiszBlad(blad + u'\n');
    return bajty;
}

/// The catalogue for sizing. A file the loader stopped in, or one with more
/// pipes than the table holds, is refused: a search over part of a series
/// could report another pipe than the whole series gives. A missing end line
/// (the whole file was read) is only reported.
std::optional<CatalogueLoad> wczytajKatalogDoObliczen(const std::optional<QString> &path)
{
    const auto bajty = czytaj(path.value_or(DomyslnyKatalog));
    if (!bajty)
        return std::nullopt;
    CatalogueLoad katalog = ParseCatalogue(*bajty);
    const QString uwagi = katalog.userMessage();
    if (!uwagi.isEmpty())
        WypiszBlad(JakoWiersze(uwagi) + u'\n');
    if (katalog.error || katalog.droppedRecords > 0)
        return std::nullopt;
    return katalog;
}

void wypiszKomunikaty(const QStringList &komunikaty, const QString &prefiks = {})
{
    for (const QString &k : komunikaty)
        WypiszBlad(prefiks + JakoWiersze(k) + u'\n');
}

/// A table line split as the export joins it; missing trailing fields are empty.
DaneOdcinka daneWiersza(const QString &wiersz)
{
    QStringList pola = wiersz.split(u';');
    while (pola.size() < 6)
        pola << QString();
    return {pola[1], pola[2], pola[3], pola[4], pola[5], pola[0]};
}

}  // namespace

int Size(const Argumenty &a)
{
    const auto katalog = wczytajKatalogDoObliczen(a.katalog);
    if (!katalog)
        return KodOdmowa;
    // Without --name the field holds the name the window proposes first.
    const DaneOdcinka dane{*a.seria,         a.srednica.value_or(QString()),
                           *a.dlugosc,       *a.przeplyw,
                           a.strataMax.value_or(QString()), a.nazwa.value_or(teksty::OdcinekNr + u'1')};
    const WynikOdcinka wynik = ObliczOdcinekZDanych(*katalog, dane, SeparatorDziesietny());
    if (wynik.wyniki) {
        // Shown results are printed also when a 300 per mille warning keeps
        // them out of the notepad.
        const Fcis wpis = NowyWpis(wynik.zadane, *wynik.wyniki);
        const QStringList blok = BlokWpisu(wpis, wynik.dowolna, !dane.strataMax.isEmpty());
        if (!Wypisz(blok.join(u'\n') + u'\n')) {
            WypiszBlad(t::NieMoznaWypisac + u'\n');
            return KodOdmowa;
        }
    }
    wypiszKomunikaty(wynik.komunikaty);
    return wynik.zapisany ? KodOk : KodOdmowa;
}

int Batch(const Argumenty &a)
{
    const auto katalog = wczytajKatalogDoObliczen(a.katalog);
    if (!katalog)
        return KodOdmowa;
    const auto wejscie = czytaj(*a.wejscie, true);
    if (!wejscie)
        return KodOdmowa;

    const QChar separator = SeparatorDziesietny();
    std::vector<Fcis> wpisy;
    bool odrzucony = false;
    // Line 1 is the header. Rows are numbered by their line in the file, which
    // is also their row number in a spreadsheet; empty lines are no rows.
    const QList<QByteArray> linie = wejscie->split('\n');
    for (qsizetype i = 1; i < linie.size(); ++i) {
        QByteArray linia = linie[i];
        if (linia.endsWith('\r'))
            linia.chop(1);
        if (linia.isEmpty())
            continue;
        const WynikOdcinka wynik = ObliczOdcinekZDanych(*katalog, daneWiersza(cp1250::decode(linia)), separator);
        wpisy.push_back(wynik.wpis());
        if (!wynik.zapisany) {
            odrzucony = true;
            wypiszKomunikaty(wynik.komunikaty, t::PrefiksWiersza.arg(i + 1));
        }
    }

    const QByteArray tabela = BajtyTabeli(wpisy);
    int kod = odrzucony ? KodOdmowa : KodOk;
    if (!a.wyjscie || *a.wyjscie == QLatin1String("-")) {
        if (!WypiszBajty(tabela)) {
            WypiszBlad(t::NieMoznaWypisac + u'\n');
            kod = KodOdmowa;
        }
    } else if (const auto blad = ZapiszPlik(*a.wyjscie, tabela)) {
        WypiszBlad(JakoWiersze(*blad) + u'\n');
        kod = KodOdmowa;
    }
    if (a.pdf) {
        if (const auto blad = ZapiszTabelePdf(*a.pdf, wpisy)) {
            WypiszBlad(JakoWiersze(*blad) + u'\n');
            kod = KodOdmowa;
        }
    }
    return kod;
}

int Catalogue(const Argumenty &a)
{
    const QString path = a.katalog.value_or(DomyslnyKatalog);
    const auto bajty = czytaj(path);
    if (!bajty)
        return KodOdmowa;
    const CatalogueLoad katalog = ParseCatalogue(*bajty);
    const QChar separator = SeparatorDziesietny();

    QStringList raport;
    raport << t::RaportZbior.arg(path) << t::RaportSerie.arg(katalog.entries.size()).arg(katalog.rtab_max + 1);
    QStringList uwagi;
    std::vector<bool> wSerii(static_cast<size_t>(std::max(katalog.rtab_max + 1, 0)), false);
    for (const QString &entry : katalog.entries) {
        const QString nazwa = SeriesNameFromEntry(entry);
        const SeriesRecords seria = FindSeries(katalog.rtab, katalog.rtab_max, nazwa, separator);
        const QString tekst = entry.endsWith(u' ') ? entry.chopped(1) : entry;
        if (seria.records.empty()) {
            raport << t::RaportSeriaBezRur.arg(tekst);
            uwagi << t::RaportSeriaPusta.arg(tekst);
            continue;
        }
        double najmniejsza = katalog.rtab[static_cast<size_t>(seria.records.front())].Dz;
        double najwieksza = najmniejsza;
        for (const int n : seria.records) {
            wSerii[static_cast<size_t>(n)] = true;
            najmniejsza = std::min(najmniejsza, katalog.rtab[static_cast<size_t>(n)].Dz);
            najwieksza = std::max(najwieksza, katalog.rtab[static_cast<size_t>(n)].Dz);
        }
        if (seria.records.size() == 1)
            raport << t::RaportSeriaJednaRura.arg(tekst, FormatGeneral(najmniejsza, separator));
        else
            raport << t::RaportSeria.arg(tekst)
                          .arg(seria.records.size())
                          .arg(FormatGeneral(najmniejsza, separator), FormatGeneral(najwieksza, separator));
    }

    // Lines passed over and the line loading stopped at, in file order.
    std::vector<CatalogueNote> wiersze = katalog.skipped;
    if (katalog.error)
        wiersze.push_back(*katalog.error);
    std::stable_sort(wiersze.begin(), wiersze.end(),
                     [](const CatalogueNote &x, const CatalogueNote &y) { return x.line < y.line; });
    for (const CatalogueNote &n : wiersze) {
        QString w = t::RaportWiersz.arg(n.line).arg(n.reason);
        if (!n.text.isEmpty())
            w += t::RaportTresc.arg(n.text);
        uwagi << w;
    }
    if (katalog.skipped.size() >= 100)
        uwagi << t::RaportLimitPominietych.arg(katalog.skipped.size());
    if (katalog.error)
        uwagi << t::RaportZatrzymane.arg(katalog.error->line);
    if (!katalog.error && !katalog.endLineSeen)
        uwagi << QStringLiteral("  ") + (katalog.lastLine == 0 ? teksty::KatPusty : teksty::KatBrakKonca.arg(katalog.lastLine));
    if (katalog.droppedRecords > 0)
        uwagi << QStringLiteral("  ") + teksty::KatZaDuzo.arg(katalog.droppedRecords);
    const auto bezSerii = std::count(wSerii.begin(), wSerii.end(), false);
    if (bezSerii > 0)
        uwagi << t::RaportBezSerii.arg(bezSerii);

    raport << QString();
    if (uwagi.isEmpty())
        raport << t::RaportBezUwag;
    else
        raport << t::RaportUwagi << uwagi;
    if (!Wypisz(raport.join(u'\n') + u'\n')) {
        WypiszBlad(t::NieMoznaWypisac + u'\n');
        return KodOdmowa;
    }
    return uwagi.isEmpty() ? KodOk : KodOdmowa;
}

}  // namespace korvena::cli
