#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace ui {
class Window;
}

// The scenes the snapshot tool can picture, each built in a window of its own.
class DemoScenes
{
public:
    static QStringList names();
    // The window showing the named scene, or null for an unknown name.
    static std::unique_ptr<ui::Window> build(const QString &name);
};
