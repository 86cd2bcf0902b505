// The notepad window's handlers: showing, saving, printing, clearing and the
// results table.
#include "app/not95.h"

#include "app/cis2001.h"
#include "app/cis_extra.h"
#include "app/controls.h"
#include "core/messages.h"
#include "core/notepad/notepad.h"
#include "core/print/prndrv.h"
#include "core/print/resultstable.h"
#include "core/print/textprint.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/messageboxes.h"
#include "platform/printerchooser.h"
#include "platform/printertextchannel.h"
#include "platform/savefile.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>

namespace korvena {

TForm2::TForm2(SharedState &shared_, Platform &platform_, TForm1 &form1, QWidget *parent)
    : QWidget(parent), shared(shared_), platform(platform_), Form1(form1)
{
    buildWindow();
    const auto guarded = [this](auto handler) { return GuardedSlot(platform.boxes, std::move(handler)); };
    connect(Powrot, &QAbstractButton::clicked, this, guarded([this] { PowrotClick(Powrot); }));
    connect(TabPrint, &QAbstractButton::clicked, this, guarded([this] { TabPrintClick(TabPrint); }));
    connect(TabSave, &QAbstractButton::clicked, this, guarded([this] { TabSaveClick(TabSave); }));
    connect(Wydruk, &QAbstractButton::clicked, this, guarded([this] { WydrukClick(Wydruk); }));
    connect(Zapisz, &QAbstractButton::clicked, this, guarded([this] { ZapiszClick(Zapisz); }));
    connect(Memzer, &QAbstractButton::clicked, this, guarded([this] { MemzerClick(Memzer); }));
}

TForm2::~TForm2() = default;

QStringList TForm2::notepadLines() const
{
    QStringList lines;
    for (QTextBlock b = bmem->document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

void TForm2::append(const QStringList &lines)
{
    for (const QString &line : lines)
        bmem->appendPlainText(line);
}

void TForm2::clear()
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
    for (int n = 0; n < shared.twind; ++n)
        bmem->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

void TForm2::PowrotClick(QObject *)
{
    Form1.E_nazod->setText(texts::kSectionNo + QString::number(shared.twind));
    close();
}

namespace {

/// Runs the shared save dialog; a confirmed path is kept for the next use
/// and gets the default suffix when it has no extension.
std::optional<QString> askForPath(TForm2 &form, const QString &title, const QString &suffix)
{
    const auto path = form.platform.files.getSaveFileName(
        {title, suffix, suffix, OfferedSavePath(form.SaveDialog1Path, suffix)}, &form);
    if (!path)
        return std::nullopt;
    form.SaveDialog1Path = WithDefaultSuffix(*path, suffix);
    return form.SaveDialog1Path;
}

void saveFile(TForm2 &form, const QString &path, const QByteArray &bytes)
{
    if (const Status saved = WriteUserFile(path, bytes); !saved) {
        form.platform.boxes.show({BoxKind::Error, saved.error(), {}});
        return;
    }
    form.shared.unsaved.kept();
}

}  // namespace

void TForm2::ZapiszClick(QObject *)
{
    const auto path = askForPath(*this, texts::kSaveNotepadTitle, QStringLiteral("txt"));
    if (!path)
        return;
    saveFile(*this, *path, TextBytes(notepadLines()));
}

void TForm2::TabSaveClick(QObject *)
{
    const auto path = askForPath(*this, texts::kSaveTableTitle, QStringLiteral("csv"));
    if (!path)
        return;
    saveFile(*this, *path, TableBytes(entries()));
}

void TForm2::MemzerClick(QObject *)
{
    if (platform.boxes.show({BoxKind::Confirmation, texts::kConfirmClear, {}}) != BoxAnswer::Yes)
        return;
    Notatnik_init(Form1);
    close();
}

void TForm2::WydrukClick(QObject *)
{
    const auto device = platform.printers.choose(this);
    if (!device)
        return;
    PrinterTextChannel channel(*device);
    PrintNotepad(channel, notepadLines());
    // A failed print has thrown and keeps the sections counted as unsaved.
    shared.unsaved.kept();
}

void TForm2::TabPrintClick(QObject *)
{
    const auto device = platform.printers.choose(this);
    if (!device)
        return;
    Prn = std::make_unique<TPrintObject>(*device);
    const auto clearPrn = qScopeGuard([this] { Prn.reset(); });
    PrintTable(*Prn, [this] { Do_Table(); });
    shared.unsaved.kept();
}

std::span<const Fcis> TForm2::entries() const
{
    return std::span(shared.tc).first(static_cast<size_t>(std::clamp(shared.twind - 1, 0, kTcSize)));
}

void TForm2::Do_Table()
{
    DrawTable(*Prn, entries());
}

}  // namespace korvena
