// The one entry of the browser module: a web view for the main window's form area. The
// program drives it through its "url" property and its "loadFinished" signal only, so that
// nothing of the browser engine is linked into the program itself.
#include <QWebEngineView>

extern "C" Q_DECL_EXPORT QWidget *CreateElectronicFormBrowser(QWidget *parent)
{
    auto *view = new QWebEngineView(parent);
    view->setObjectName(QStringLiteral("FormBrowser"));
    return view;
}
