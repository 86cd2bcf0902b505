// Catalogue loading and lists, input validation and the notepad reset.
#include "app/cis_extra.h"

#include "app/controls.h"
#include "app/not95.h"
#include "app/sharedstate.h"
#include "app/texts.h"
#include "core/catalogue/catalogue.h"
#include "core/catalogue/location.h"
#include "core/io/userfiles.h"
#include "core/sizing/validation.h"
#include "core/text/numbers.h"
#include "core/texts.h"
#include "platform/messageboxes.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <cerrno>

namespace korvena {

namespace {

const QColor kRed(255, 0, 0);

/// Makes `loaded` the catalogue in use, read from `path`, and selects its
/// first series.
void useCatalogue(const MainWindowParts &form, const CatalogueLoad &loaded, const QString &path)
{
    form.shared.rtab = loaded.rtab;
    form.shared.rtab_max = loaded.rtab_max;
    form.shared.catalogueFile = path;
    form.Combo_Typ.clear();
    form.Combo_Typ.addItems(loaded.entries);
    form.Combo_Typ.setItemIndex(form.Combo_Typ.count() > 0 ? 0 : -1);
}

}  // namespace

bool DataLoad(const MainWindowParts &form)
{
    SharedState &shared = form.shared;
    form.Combo_Typ.clear();

    // The working directory's file first, then the user's and the system's
    // data folders; messages name the file as found.
    const std::optional<QString> path = FindCatalogue();
    const Result<QByteArray> read = path ? ReadUserFile(*path, kCatalogueFileMax) : Fail({}, ENOENT);
    if (!read && read.failure().missing()) {
        form.boxes.show({BoxKind::Error, texts::kMissingFile, {}});
        return false;
    }

    // Whatever goes wrong below, the window keeps a consistent catalogue:
    // the records read before the fault, or none.
    shared.rtab = {};
    shared.rtab_max = -1;
    shared.catalogueFile = QDir::current().absoluteFilePath(*path);
    QString error = read ? QString() : read.error();
    if (read) {
        const CatalogueLoad loaded = ParseCatalogue(*read);
        useCatalogue(form, loaded, shared.catalogueFile);
        error = loaded.userMessage(*path);
    }
    form.Combo_Typ.setItemIndex(form.Combo_Typ.count() > 0 ? 0 : -1);
    SredLoad(form);
    if (!error.isEmpty())
        form.boxes.show({BoxKind::Failure, error, {}});
    return true;
}

bool OpenCatalogue(const MainWindowParts &form, const QString &path, const std::function<void()> &seriesChanged)
{
    const Result<QByteArray> read = ReadUserFile(path, kCatalogueFileMax);
    if (!read) {
        // A file that is not there is the user's slip; one that cannot be
        // read, a fault.
        form.boxes.show({read.failure().missing() ? BoxKind::Error : BoxKind::Failure, read.error(), {}});
        return false;
    }
    const CatalogueLoad loaded = ParseCatalogue(*read);
    if (const Status accepted = loaded.asReplacement(path, form.shared.catalogueFile); !accepted) {
        form.boxes.show({BoxKind::Failure, accepted.error(), {}});
        return false;
    }
    useCatalogue(form, loaded, QFileInfo(path).absoluteFilePath());
    seriesChanged();
    if (const QString notes = loaded.userMessage(path); !notes.isEmpty())
        form.boxes.show({BoxKind::Failure, notes, {}});
    return true;
}

void SredLoad(const MainWindowParts &form)
{
    SharedState &shared = form.shared;
    const QString name = SeriesNameFromEntry(form.Combo_Typ.selectedText());
    SeriesRecords series = FindSeries(shared.rtab, shared.rtab_max, name, DecimalSeparator());
    form.Combo_Sred.clear();
    form.Combo_Sred.addItems(series.diameters);
    // A series without records keeps start/stop of the one before, but its
    // diameter list and search cover no record at all.
    if (!series.records.empty()) {
        shared.start = series.records.front();
        shared.stop = series.records.back();
    }
    shared.diameterRecords = std::move(series.records);
    shared.plan = PlanSeries(shared.rtab, shared.diameterRecords);
    form.Combo_Sred.setItemIndex(0);
}

namespace {

QLineEdit *formField(const MainWindowParts &form, Field field)
{
    switch (field) {
    case Field::E_long:
        return &form.E_long;
    case Field::E_Q:
        return &form.E_Q;
    case Field::E_Smax:
        return &form.E_Smax;
    case Field::E_nazod:
        return &form.E_nazod;
    }
    return &form.E_nazod;
}

/// The validation boxes stand 50 px right of and 290 px below the main
/// window frame's top-left corner.
QPoint messagePosition(const MainWindowParts &form)
{
    return form.window.frameGeometry().topLeft() + QPoint(50, 290);
}

/// Shows a validation box with `edit` red and, when `blinks`, blinking.
void report(const MainWindowParts &form, const QString &text, QLineEdit *edit, bool blinks)
{
    SetRed(edit, true);
    if (blinks)
        form.Timer1.start();
    form.boxes.show({BoxKind::Error, text, messagePosition(form)});
    if (blinks)
        form.Timer1.stop();
    SetRed(edit, false);
}

}  // namespace

void SetRed(QLineEdit *edit, bool makeRed)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, makeRed ? kRed : QApplication::palette(edit).color(QPalette::Base));
    edit->setPalette(p);
}

bool IsRed(const QLineEdit *edit)
{
    return edit->palette().color(QPalette::Base) == kRed;
}

// The field's name is taken by value, as the routine has always taken it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Numeric_Error(const MainWindowParts &form, QString msg, QLineEdit *edit)
{
    report(form, msg + texts::kSuffixMalformed, edit, false);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Puste_Pole_Error(const MainWindowParts &form, QString msg, QLineEdit *edit)
{
    report(form, msg + texts::kSuffixEmpty, edit, true);
}

bool Kontrola_Pol(const MainWindowParts &form)
{
    SharedState &shared = form.shared;
    const FieldCheck k = CheckFields({form.E_long.text(), form.E_Q.text(), form.E_Smax.text(), form.E_nazod.text(),
                                      form.Combo_Sred.ItemIndex() == 0});
    // The values read are kept also when a later field fails.
    const FieldValues read = k ? FieldValues{k->L, k->Q, k->hmax, k->hmax.has_value()} : k.failure().parsed;
    if (read.L)
        shared.L = *read.L;
    if (read.Q)
        shared.Q = *read.Q;
    if (read.hmax)
        shared.hmax = *read.hmax;
    if (read.iter)
        shared.iter = 1;
    if (k) {
        form.ex = &form.E_nazod;
        return true;
    }
    const FieldFailure &f = k.failure();
    form.ex = formField(form, f.ex);
    switch (f.error) {
    case FieldFault::None:
        return true;
    case FieldFault::Empty:
        Puste_Pole_Error(form, f.name, form.ex);
        return false;
    case FieldFault::Malformed:
        Numeric_Error(form, f.name, form.ex);
        return false;
    case FieldFault::TooLong:
    case FieldFault::OutOfRange:
        report(form, f.message, form.ex, true);
        return false;
    }
    return false;
}

void Notatnik_init(const MainWindowParts &form)
{
    form.shared.notepad.reset();
    form.shared.unsaved.replaced();
    ProposeSectionName(form);
}

void ProposeSectionName(const MainWindowParts &form)
{
    form.E_nazod.setText(texts::kSectionNo + QString::number(form.shared.twind));
}

void RestoreNotepad(const MainWindowParts &form, std::span<const Fcis> entries)
{
    SharedState &shared = form.shared;
    shared.notepad.restore(entries);
    // What was read from a file is kept there.
    shared.unsaved.replaced();
    ProposeSectionName(form);
}

}  // namespace korvena
