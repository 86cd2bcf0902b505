#include "app/manual.h"

#include "app/controls.h"
#include "app/texts.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace korvena {
namespace {

/// The manual's page with the program's own text on its water put in, so
/// that the text is kept in one place with the others.
class ManualBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || name.path() != ManualWindow::source().path())
            return resource;
        QString html = resource.typeId() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                  : resource.toString();
        html.replace(QStringLiteral("@VISCOSITY@"), texts::overview::kViscosityHelp.toHtmlEscaped());
        return html;
    }
};

}  // namespace

ManualWindow::ManualWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ManualWindow"));
    setWindowTitle(texts::menu::kManualTitle);
    setWindowIcon(ProgramIcon());
    m_browser = new ManualBrowser(this);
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

void ManualWindow::keyPressEvent(QKeyEvent *event)
{
    if (!CloseOnEscape(*this, event))
        QWidget::keyPressEvent(event);
}

const QUrl &ManualWindow::source()
{
    static const QUrl page(QStringLiteral("qrc:/manual.html"));
    return page;
}

}  // namespace korvena
