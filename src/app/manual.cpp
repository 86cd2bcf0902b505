#include "app/manual.h"

#include "app/controls.h"
#include "core/messages.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace korvena {

ManualWindow::ManualWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ManualWindow"));
    setWindowTitle(texts::menu::kManualTitle);
    setWindowIcon(ProgramIcon());
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("ManualBrowser"));
    // Links within the manual move through it; links out go to the browser.
    m_browser->setOpenExternalLinks(true);
    m_browser->setSource(source());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(720, 640);
    CentreOnScreen(*this);
}

const QUrl &ManualWindow::source()
{
    static const QUrl page(QStringLiteral("qrc:/manual.html"));
    return page;
}

}  // namespace korvena
