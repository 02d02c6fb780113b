#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// Every test executable runs inside one QApplication, on the offscreen platform unless the
// environment asks for another. Settings and data folders are redirected to the test locations.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("PrivateBankMarketsTests"));
    QApplication::setApplicationName(QStringLiteral("PrivateBankMarketsTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
