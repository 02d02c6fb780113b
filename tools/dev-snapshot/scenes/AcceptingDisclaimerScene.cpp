// Scene "accepting-disclaimer": the first start's terms screen, built through the application's
// own root wireframe: the terms document in a white card above the accept button.

#include "ScreenScene.h"

#include "Application/RootWireframe.h"

namespace {

QImage render(const SceneRegistry::Options& options)
{
    ScreenScene scene(options);
    RootWireframe rootWireframe(&scene.assemblyFactory(), &scene.window());
    rootWireframe.showAcceptingDisclaimer();
    return scene.picture();
}

const SceneRegistry::Registration registration({
    QStringLiteral("accepting-disclaimer"),
    QStringLiteral("The first start's terms screen: the document in a card above \"ACCEPT & ENTER\"."),
    render,
});

} // namespace
