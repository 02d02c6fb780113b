#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/ViewController.h"
#include "Platform/Widgets/Window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace {

// A controller whose view is one colour.
class Coloured : public ui::ViewController
{
public:
    explicit Coloured(QColor colour)
        : colour_(colour)
    {
    }

protected:
    void loadView() override
    {
        auto* view = new QWidget;
        view->setAutoFillBackground(true);
        QPalette palette = view->palette();
        palette.setColor(QPalette::Window, colour_);
        view->setPalette(palette);
        setView(view);
    }

private:
    QColor colour_;
};

TEST(ViewSnapshot, PicturesAControllerOnItsOwnAtThePhoneSize)
{
    Coloured controller(Qt::red);
    const QImage picture = ui::ViewSnapshot::image(&controller);
    EXPECT_EQ(picture.size(), QSize(375, 812));
    EXPECT_EQ(picture.pixelColor(100, 400), QColor(Qt::red));

    const QImage doubled = ui::ViewSnapshot::image(&controller, 2.0);
    EXPECT_EQ(doubled.size(), QSize(750, 1624));
}

TEST(ViewSnapshot, PicturesAWindowRootWithWhatIsPresentedOverIt)
{
    ui::Window window;
    auto* root = new Coloured(Qt::red);
    window.setRootViewController(root);
    window.show();
    auto* cover = new Coloured(Qt::blue);
    cover->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
    root->present(cover, false);

    EXPECT_EQ(ui::ViewSnapshot::image(root).pixelColor(100, 400), QColor(Qt::blue));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("window.png"));
    ASSERT_TRUE(ui::ViewSnapshot::savePng(root, path));
    EXPECT_EQ(QImage(path).size(), QSize(375, 812));
    EXPECT_FALSE(ui::ViewSnapshot::savePng(root, dir.filePath(QStringLiteral("missing/folder/x.png"))));
}

} // namespace
