// The notepad window's handlers: showing, saving, printing, clearing and the
// results table.
#include "not95.h"

#include "cis2001.h"
#include "cis_extra.h"
#include "controls.h"
#include "core/messages.h"
#include "core/notepad.h"
#include "core/prndrv.h"
#include "core/tabela.h"
#include "core/textprint.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/messageboxes.h"
#include "platform/printerchooser.h"
#include "platform/printertextchannel.h"
#include "platform/zapispliku.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>

namespace korvena {

TForm2::TForm2(Stan &stan_, Platforma &platforma_, TForm1 &form1, QWidget *parent)
    : QWidget(parent), stan(stan_), platforma(platforma_), Form1(form1)
{
    zbudujOkno();
    const auto guarded = [this](auto handler) { return GuardedSlot(platforma.boxes, std::move(handler)); };
    connect(Powrot, &QAbstractButton::clicked, this, guarded([this] { PowrotClick(Powrot); }));
    connect(TabPrint, &QAbstractButton::clicked, this, guarded([this] { TabPrintClick(TabPrint); }));
    connect(TabSave, &QAbstractButton::clicked, this, guarded([this] { TabSaveClick(TabSave); }));
    connect(Wydruk, &QAbstractButton::clicked, this, guarded([this] { WydrukClick(Wydruk); }));
    connect(Zapisz, &QAbstractButton::clicked, this, guarded([this] { ZapiszClick(Zapisz); }));
    connect(Memzer, &QAbstractButton::clicked, this, guarded([this] { MemzerClick(Memzer); }));
}

TForm2::~TForm2() = default;

QStringList TForm2::notatnik() const
{
    QStringList lines;
    for (QTextBlock b = bmem->document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

void TForm2::dopisz(const QStringList &lines)
{
    for (const QString &line : lines)
        bmem->appendPlainText(line);
}

void TForm2::wyczysc()
{
    bmem->clear();
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window is not a new showing.
    if (!event->spontaneous())
        FormShow(this);
}

void TForm2::FormShow(QObject *)
{
    for (int n = 0; n < stan.twind; ++n)
        bmem->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

void TForm2::PowrotClick(QObject *)
{
    Form1.E_nazod->setText(teksty::OdcinekNr + QString::number(stan.twind));
    close();
}

namespace {

/// Runs the shared save dialog; a confirmed path is kept for the next use
/// and gets the default suffix when it has no extension.
std::optional<QString> zapytajOSciezke(TForm2 &form, const QString &title, const QString &suffix)
{
    const auto path = form.platforma.files.getSaveFileName(
        {title, suffix, suffix, OfferedSavePath(form.SaveDialog1Path, suffix)}, &form);
    if (!path)
        return std::nullopt;
    form.SaveDialog1Path = ZDomyslnymRozszerzeniem(*path, suffix);
    return form.SaveDialog1Path;
}

void zapisz(TForm2 &form, const QString &path, const QByteArray &bytes)
{
    if (const auto blad = ZapiszPlik(path, bytes))
        form.platforma.boxes.show({BoxKind::Error, *blad, {}});
}

}  // namespace

void TForm2::ZapiszClick(QObject *)
{
    const auto path = zapytajOSciezke(*this, teksty::TytulZapisNotatnika, QStringLiteral("txt"));
    if (!path)
        return;
    zapisz(*this, *path, BajtyTekstu(notatnik()));
}

void TForm2::TabSaveClick(QObject *)
{
    const auto path = zapytajOSciezke(*this, teksty::TytulZapisTabeli, QStringLiteral("csv"));
    if (!path)
        return;
    zapisz(*this, *path, BajtyTabeli(wpisy()));
}

void TForm2::MemzerClick(QObject *)
{
    if (platforma.boxes.show({BoxKind::Confirmation, teksty::CzySkasowac, {}}) != BoxAnswer::Yes)
        return;
    Notatnik_init(Form1);
    close();
}

void TForm2::WydrukClick(QObject *)
{
    const auto device = platforma.printers.choose(this);
    if (!device)
        return;
    PrinterTextChannel channel(*device);
    DrukujNotatnik(channel, notatnik());
}

void TForm2::TabPrintClick(QObject *)
{
    const auto device = platforma.printers.choose(this);
    if (!device)
        return;
    TPrintObject prn(*device);
    Prn = &prn;
    const auto bezPrn = qScopeGuard([this] { Prn = nullptr; });
    DrukujTabele(prn, [this] { Do_Table(); });
}

std::span<const Fcis> TForm2::wpisy() const
{
    return std::span(stan.tc).first(static_cast<size_t>(std::clamp(stan.twind - 1, 0, TC_SIZE)));
}

void TForm2::Do_Table()
{
    RysujTabele(*Prn, wpisy());
}

}  // namespace korvena
