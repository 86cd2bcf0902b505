// Catalogue loading and lists, input validation and the notepad reset.
#include "cis_extra.h"

#include "cis2001.h"
#include "controls.h"
#include "core/catalogue.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/validation.h"
#include "core/zbiory.h"
#include "not95.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace korvena {

namespace {

const QColor czerwony(255, 0, 0);

}  // namespace

void DataLoad(TForm1 &form)
{
    Stan &stan = form.stan;
    form.Combo_Typ->clear();

    // The file is read from the working directory, where the program started.
    const QString path = QStringLiteral("pipe_wod.dat");
    if (!QFileInfo::exists(QDir::current().filePath(path))) {
        form.platforma.boxes.show({BoxKind::Error, teksty::BrakZbioru, {}});
        form.zakonczPrzyStarcie();
        return;
    }

    // Whatever goes wrong below, the window keeps a consistent catalogue:
    // the records read before the fault, or none.
    stan.rtab = {};
    stan.rtab_max = -1;
    QString blad;
    if (const auto bytes = CzytajZbior(path, &blad)) {
        CatalogueLoad wczytany = ParseCatalogue(*bytes);
        stan.rtab = wczytany.rtab;
        stan.rtab_max = wczytany.rtab_max;
        form.Combo_Typ->addItems(wczytany.entries);
        blad = wczytany.userMessage();
    }
    form.Combo_Typ->setItemIndex(form.Combo_Typ->count() > 0 ? 0 : -1);
    SredLoad(form);
    if (!blad.isEmpty())
        form.platforma.boxes.show({BoxKind::Failure, blad, {}});
}

void SredLoad(TForm1 &form)
{
    Stan &stan = form.stan;
    const QString nazwa = SeriesNameFromEntry(form.Combo_Typ->selectedText());
    SeriesRecords seria = FindSeries(stan.rtab, stan.rtab_max, nazwa, SeparatorDziesietny());
    form.Combo_Sred->clear();
    form.Combo_Sred->addItems(seria.diameters);
    // A series without records keeps start/stop of the one before, but its
    // diameter list and search cover no record at all.
    if (!seria.records.empty()) {
        stan.start = seria.records.front();
        stan.stop = seria.records.back();
    }
    stan.sred = std::move(seria.records);
    form.Combo_Sred->setItemIndex(0);
}

namespace {

QLineEdit *poleFormy(TForm1 &form, Pole pole)
{
    switch (pole) {
    case Pole::E_long: return form.E_long;
    case Pole::E_Q: return form.E_Q;
    case Pole::E_Smax: return form.E_Smax;
    case Pole::E_nazod: return form.E_nazod;
    }
    return form.E_nazod;
}

/// The validation boxes stand 50 px right of and 290 px below the main
/// window frame's top-left corner.
QPoint pozycjaKomunikatu(const TForm1 &form)
{
    return form.frameGeometry().topLeft() + QPoint(50, 290);
}

/// Shows a validation box with `edit` red and, when `miga`, blinking.
void zglos(TForm1 &form, const QString &text, QLineEdit *edit, bool miga)
{
    UstawCzerwony(edit, true);
    if (miga)
        form.Timer1->start();
    form.platforma.boxes.show({BoxKind::Error, text, pozycjaKomunikatu(form)});
    if (miga)
        form.Timer1->stop();
    UstawCzerwony(edit, false);
}

}  // namespace

void UstawCzerwony(QLineEdit *edit, bool czerwonyKolor)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, czerwonyKolor ? czerwony : QApplication::palette(edit).color(QPalette::Base));
    edit->setPalette(p);
}

bool JestCzerwony(const QLineEdit *edit)
{
    return edit->palette().color(QPalette::Base) == czerwony;
}

void Numeric_Error(TForm1 &form, QString msg, QLineEdit *edit)
{
    zglos(form, msg + teksty::SufiksNieprawidlowo, edit, false);
}

void Puste_Pole_Error(TForm1 &form, QString msg, QLineEdit *edit)
{
    zglos(form, msg + teksty::SufiksPuste, edit, true);
}

bool Kontrola_Pol(TForm1 &form)
{
    Stan &stan = form.stan;
    const Kontrola k = SprawdzPola({form.E_long->text(), form.E_Q->text(), form.E_Smax->text(),
                                    form.E_nazod->text(), form.Combo_Sred->ItemIndex() == 0});
    if (k.L)
        stan.L = *k.L;
    if (k.Q)
        stan.Q = *k.Q;
    if (k.hmax)
        stan.hmax = *k.hmax;
    if (k.iter)
        stan.iter = 1;
    form.ex = poleFormy(form, k.ex);
    switch (k.blad) {
    case Blad::Brak:
        return true;
    case Blad::Pusty:
        Puste_Pole_Error(form, k.nazwa, form.ex);
        return false;
    case Blad::Nieprawidlowy:
        Numeric_Error(form, k.nazwa, form.ex);
        return false;
    case Blad::PozaZakresem:
        zglos(form, k.komunikat, form.ex, true);
        return false;
    }
    return false;
}

void Notatnik_init(TForm1 &form)
{
    form.Form2->wyczysc();
    form.Form2->dopisz(NaglowekNotatnika());
    form.stan.twind = 1;
    form.E_nazod->setText(teksty::OdcinekNr + QString::number(form.stan.twind));
}

}  // namespace korvena
