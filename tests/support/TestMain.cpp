#include "Platform/Core/SystemFont.h"
#include "Platform/Widgets/ScrollIndicatorStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

// CTest runs test cases as separate processes in parallel. Each process gets folders of its own
// for settings, data and caches, so that no two processes share the user-defaults file, the log
// file or the statistics database. A child process that a test starts inherits its parent's
// folders (the marker variable is already set), so it sees the same store.
std::unique_ptr<QTemporaryDir> isolateUserFolders()
{
    if (qEnvironmentVariableIsSet("PBM_TEST_ISOLATED_FOLDERS")) {
        return nullptr;
    }
    auto root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/pbm-test-XXXXXX"));
    if (!root->isValid()) {
        return nullptr;
    }
    const QByteArray base = root->path().toUtf8();
    for (const char* name : { "config", "data", "cache", "state" }) {
        QDir().mkpath(root->path() + QLatin1Char('/') + QLatin1String(name));
    }
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("XDG_CACHE_HOME", base + "/cache");
    qputenv("XDG_STATE_HOME", base + "/state");
    qputenv("PBM_TEST_ISOLATED_FOLDERS", base);
    return root;
}

} // namespace

// Every test executable runs inside one QApplication, on the offscreen platform unless the
// environment asks for another.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const auto folders = isolateUserFolders();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("PrivateBankMarketsTests"));
    QApplication::setApplicationName(QStringLiteral("PrivateBankMarketsTests"));
    // Texts measure and draw as in the application, whatever fonts the machine has.
    SystemFont::install();
    ui::ScrollIndicatorStyle::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
