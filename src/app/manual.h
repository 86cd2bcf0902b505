// The manual: the program's Polish instructions, built into the program and
// shown in a window of their own beside the main window.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace korvena {

class ManualWindow : public QWidget {
public:
    explicit ManualWindow(QWidget *parent = nullptr);

    /// Where the manual's text comes from: a page of the program's resources.
    static const QUrl &source();

    QTextBrowser *browser() const { return m_browser; }

protected:
    /// Escape closes the window.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTextBrowser *m_browser = nullptr;
};

}  // namespace korvena
