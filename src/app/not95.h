// The notepad window: the stored sections' text, saving, printing, clearing
// and the results table.
#pragma once

#include "app/desktopservices.h"
#include "app/sharedstate.h"

#include <QWidget>
#include <memory>
#include <span>

class QPlainTextEdit;

namespace korvena {

namespace test {
class WindowAccess;
}

class TBitBtn;
class TForm1;
class TPrintObject;

/// The notepad window's controls, named as in its layout.
struct Form2Controls {
    QPlainTextEdit *bmem = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    TBitBtn *Powrot = nullptr;
    TBitBtn *TabPrint = nullptr;
    TBitBtn *TabSave = nullptr;
    TBitBtn *Wydruk = nullptr;
    TBitBtn *Zapisz = nullptr;
    TBitBtn *Memzer = nullptr;
};

class TForm2 : public QWidget {
public:
    TForm2(SharedState &shared, DesktopServices &platform, TForm1 &form1, QWidget *parent = nullptr);
    ~TForm2() override;

    void FormShow(QObject *Sender);
    void PowrotClick(QObject *Sender);
    void ZapiszClick(QObject *Sender);
    void WydrukClick(QObject *Sender);
    void MemzerClick(QObject *Sender);
    void TabSaveClick(QObject *Sender);
    void TabPrintClick(QObject *Sender);
    void Do_Table();

    /// The notepad text as the memo shows it, line by line.
    QStringList notepadLines() const;

    SharedState &shared;
    DesktopServices &platform;
    TForm1 &Form1;

    /// The print object of a table print; there only while one runs.
    std::unique_ptr<TPrintObject> Prn;

    /// Full path of the save dialog's last confirmed use (either command).
    QString SaveDialog1Path;

protected:
    void showEvent(QShowEvent *event) override;

private:
    friend class test::WindowAccess;
    Form2Controls ui;

    void buildWindow();
};

}  // namespace korvena
