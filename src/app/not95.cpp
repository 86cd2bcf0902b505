// The notepad window's handlers: showing, saving, printing, clearing and the
// results table.
#include "app/not95.h"

#include "app/cis2001.h"
#include "app/cis_extra.h"
#include "app/controls.h"
#include "app/texts.h"
#include "core/io/savefile.h"
#include "core/io/textbytes.h"
#include "core/notepad/notepad.h"
#include "core/print/printertextchannel.h"
#include "core/print/prndrv.h"
#include "core/print/resultstable.h"
#include "core/print/textprint.h"
#include "core/texts.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/messageboxes.h"
#include "platform/printerchooser.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>

namespace korvena {

TForm2::TForm2(SharedState &shared_, DesktopServices &platform_, TForm1 &form1, QWidget *parent)
    : QWidget(parent), shared(shared_), platform(platform_), Form1(form1)
{
    buildWindow();
    // Every button handler is wrapped by GuardedSlot with the window's message boxes, so a failure
    // inside a handler is dealt with there rather than reaching the event loop.
    const auto guarded = [this](auto handler) { return GuardedSlot(platform.boxes, std::move(handler)); };
    connect(ui.Powrot, &QAbstractButton::clicked, this, guarded([this] { PowrotClick(ui.Powrot); }));
    connect(ui.TabPrint, &QAbstractButton::clicked, this, guarded([this] { TabPrintClick(ui.TabPrint); }));
    connect(ui.TabSave, &QAbstractButton::clicked, this, guarded([this] { TabSaveClick(ui.TabSave); }));
    connect(ui.Wydruk, &QAbstractButton::clicked, this, guarded([this] { WydrukClick(ui.Wydruk); }));
    connect(ui.Zapisz, &QAbstractButton::clicked, this, guarded([this] { ZapiszClick(ui.Zapisz); }));
    connect(ui.Memzer, &QAbstractButton::clicked, this, guarded([this] { MemzerClick(ui.Memzer); }));
    // The memo shows the notepad's text as it grows.
    shared.notepad.setView({[this] { ui.bmem->clear(); },
                            [this](const QStringList &lines) {
                                // Each line is appended as its own paragraph, so the memo holds
                                // one block per notepad line.
                                for (const QString &line : lines)
                                    ui.bmem->appendPlainText(line);
                            }});
}

TForm2::~TForm2()
{
    // An empty view stops the notepad, which outlives this window, from calling into a destroyed
    // memo.
    shared.notepad.setView({});
}

QStringList TForm2::notepadLines() const
{
    QStringList lines;
    // A QTextDocument always has at least one block, so an empty memo yields one empty line.
    for (QTextBlock b = ui.bmem->document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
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
    // Scrolls the memo down one page for each count in shared.twind; zero leaves it at the top.
    for (int n = 0; n < shared.twind; ++n)
        ui.bmem->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

void TForm2::PowrotClick(QObject *)
{
    Form1.proposeSectionName();
    close();
}

namespace {

void saveFile(TForm2 &form, const QString &path, const QByteArray &bytes)
{
    // On a failed write the error box is shown and the sections stay counted as unsaved.
    if (const Status saved = WriteUserFile(path, bytes); !saved) {
        form.platform.boxes.show({BoxKind::Error, saved.error(), {}});
        return;
    }
    form.shared.unsaved.kept();
}

}  // namespace

void TForm2::ZapiszClick(QObject *)
{
    // Both save commands share SaveDialog1Path; an empty result means the dialog was cancelled and
    // nothing is written.
    const auto path =
        AskForSavePath(platform.files, SaveDialog1Path, texts::kSaveNotepadTitle, QStringLiteral("txt"), this);
    if (!path)
        return;
    saveFile(*this, *path, shared.notepad.textBytes());
}

void TForm2::TabSaveClick(QObject *)
{
    const auto path =
        AskForSavePath(platform.files, SaveDialog1Path, texts::kSaveTableTitle, QStringLiteral("csv"), this);
    if (!path)
        return;
    saveFile(*this, *path, shared.notepad.tableBytes());
}

void TForm2::MemzerClick(QObject *)
{
    // Any answer but Yes leaves the notepad untouched.
    if (platform.boxes.show({BoxKind::Confirmation, texts::kConfirmClear, {}}) != BoxAnswer::Yes)
        return;
    Form1.resetNotepad();
    close();
}

void TForm2::WydrukClick(QObject *)
{
    const auto device = platform.printers.choose(this);
    if (!device)
        return;
    PrinterTextChannel channel(*device);
    PrintNotepad(channel, shared.notepad.lines());
    // A failed print has thrown and keeps the sections counted as unsaved.
    shared.unsaved.kept();
}

void TForm2::TabPrintClick(QObject *)
{
    const auto device = platform.printers.choose(this);
    if (!device)
        return;
    // Prn lives only for this print: the scope guard releases it even when PrintTable throws, and
    // Do_Table, called back from PrintTable, relies on it being set.
    Prn = std::make_unique<TPrintObject>(*device);
    const auto clearPrn = qScopeGuard([this] { Prn.reset(); });
    PrintTable(*Prn, [this] { Do_Table(); });
    shared.unsaved.kept();
}

void TForm2::Do_Table()
{
    // Only valid while TabPrintClick holds Prn.
    DrawTable(*Prn, shared.notepad.entries());
}

}  // namespace korvena
