#include <QApplication>
#include <QWidget>

// Process entry. The composition root (src/Application) grows into this; for now it opens the
// empty phone window.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("PrivateBankMarkets"));
    QApplication::setApplicationName(QStringLiteral("PrivateBankMarkets"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Markets"));
    window.setFixedSize(375, 812);
    window.show();
    return app.exec();
}
