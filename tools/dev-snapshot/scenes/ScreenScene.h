#pragma once

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Library/UI/Appearance.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QCoreApplication>

// A phone window for a screen that talks to no server: the application's navigation-bar look (as
// the launch sets it; the look before comes back afterwards, so that later scenes are unchanged)
// and the application's own factory pair.
class ScreenScene
{
public:
    explicit ScreenScene(const SceneRegistry::Options& options)
        : options_(options)
        , previousAppearance_(ui::NavigationBarAppearance::defaultAppearance())
        , assemblyFactory_(std::make_shared<ServiceFactoryImpl>())
    {
        Appearance::setup();
        window_.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
        window_.makeKeyAndVisible();
    }
    ~ScreenScene()
    {
        // The controllers go before the factories that made them.
        window_.setRootViewController(nullptr);
        ui::NavigationBarAppearance::setDefault(previousAppearance_);
    }
    ScreenScene(const ScreenScene&) = delete;
    ScreenScene& operator=(const ScreenScene&) = delete;

    ui::Window& window() { return window_; }
    AssemblyFactoryImpl& assemblyFactory() { return assemblyFactory_; }

    // The window once what is posted (documents shown, layout passes) has run.
    QImage picture()
    {
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        return ui::ViewSnapshot::image(window_.rootViewController(), options_.scale);
    }

private:
    SceneRegistry::Options options_;
    ui::NavigationBarAppearance previousAppearance_;
    AssemblyFactoryImpl assemblyFactory_;
    ui::Window window_;
};
