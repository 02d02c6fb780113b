// Scene "tabs-with-alert": a tab bar of three navigation stacks; the first shows a pushed page
// with right bar items and presents an alert with a destructive and a cancel button.

#include "SceneRegistry.h"

#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/NavigationBarAppearance.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/TabBarController.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A page with a few rows of text, enough to see where the bars and the content lie.
class DemoPage : public ui::ViewController
{
public:
    // The title is set here and not in loadView, so it is known before the page's view is built.
    DemoPage(const QString& title, QStringList rows)
        : rows_(std::move(rows))
    {
        setTitle(title);
    }

protected:
    void loadView() override
    {
        auto* view = new QWidget;
        // A plain child widget does not paint its own background; with auto-fill on, Qt fills it
        // with the palette's Window colour set below.
        view->setAutoFillBackground(true);
        QPalette palette = view->palette();
        palette.setColor(QPalette::Window, Qt::white);
        view->setPalette(palette);
        auto* layout = new QVBoxLayout(view);
        layout->setContentsMargins(16, 12, 16, 12);
        // The const view keeps the range loop from detaching the implicitly shared list.
        for (const QString& row : std::as_const(rows_)) {
            auto* label = new QLabel(row, view);
            label->setTextFormat(Qt::PlainText);
            label->setFont(ui::NavigationBarAppearance::defaultFont(15, QFont::Normal));
            label->setMinimumHeight(44);
            // The style sheet sets only border and text colour, which leaves the font set above in
            // force.
            label->setStyleSheet(QStringLiteral("border-bottom: 1px solid #E9E9E9; color: #141E55;"));
            layout->addWidget(label);
        }
        // The stretch takes the spare height. Without it the layout would spread the rows down the
        // page instead of keeping them at the top.
        layout->addStretch(1);
        setView(view);
    }

private:
    QStringList rows_;
};

// Returns a button without a parent, which the caller wraps in a bar item. Its text is white, so
// it needs a dark bar such as the one from demoAppearance() to be readable.
QWidget* barButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setFlat(true);
    button->setFixedSize(44, 44);
    button->setStyleSheet(QStringLiteral("color: white; font-size: 20px; border: none;"));
    return button;
}

ui::NavigationBarAppearance demoAppearance()
{
    ui::NavigationBarAppearance look;
    look.backgroundColor = QColor(0x14, 0x1E, 0x55);
    look.titleColor = Qt::white;
    look.largeTitleColor = Qt::white;
    look.tintColor = Qt::white;
    look.titleFont = ui::NavigationBarAppearance::defaultFont(17, QFont::Bold);
    look.largeTitleFont = ui::NavigationBarAppearance::defaultFont(24, QFont::Bold);
    look.prefersLargeTitles = true;
    return look;
}

QImage render(const SceneRegistry::Options& options)
{
    // The bars take the demo look while they are built; the default comes back for later scenes.
    ui::NavigationBarAppearance::setDefault(demoAppearance());
    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));

    auto* list = new DemoPage(QStringLiteral("Shares"),
                              { QStringLiteral("Alpine Holding AG"), QStringLiteral("Lakeside Foods"),
                                QStringLiteral("Nordbahn Logistik"), QStringLiteral("Orion Pharma") });
    auto* details = new DemoPage(
        QStringLiteral("Alpine Holding AG"),
        { QStringLiteral("Last 104.25"), QStringLiteral("Change +1.30 (1.26%)"), QStringLiteral("Volume 1'204'331") });
    // The demo look prefers large titles; this page opts out, so its title stays in the bar's
    // small form.
    details->navigationItem()->setLargeTitleDisplayMode(ui::NavigationItem::LargeTitleDisplayMode::Never);
    details->navigationItem()->setRightBarButtonItems({ ui::BarButtonItem(barButton(QStringLiteral("\u260E"))),
                                                        ui::BarButtonItem(barButton(QStringLiteral("\u2606"))) });
    auto* first = new ui::NavigationController(list);
    // The push happens before the window is shown and without animation, so the stack already
    // holds two pages, list below details, when the tabs appear.
    first->pushViewController(details, false);

    auto* second = new ui::NavigationController(
        new DemoPage(QStringLiteral("Markets"), { QStringLiteral("Indices"), QStringLiteral("Currencies") }));
    auto* third = new ui::NavigationController(
        new DemoPage(QStringLiteral("More"), { QStringLiteral("Settings"), QStringLiteral("Contact") }));

    auto* tabs = new ui::TabBarController;
    // The order of this list is the order of the tabs; the stack with the pushed page comes first.
    tabs->setViewControllers({ first, second, third }, false);
    window.setRootViewController(tabs);
    window.makeKeyAndVisible();

    auto* alert = new ui::AlertController(QStringLiteral("Remove the alerts of Alpine Holding AG?"),
                                          QStringLiteral("You will no longer be told when its price moves."));
    alert->addAction(ui::AlertAction(QStringLiteral("Delete"), ui::AlertAction::Style::Destructive));
    alert->addAction(ui::AlertAction(QStringLiteral("Cancel"), ui::AlertAction::Style::Cancel));
    // Presented once the window is visible, and without animation, so there is no transition to
    // wait for before the picture.
    details->present(alert, false);
    ui::NavigationBarAppearance::setDefault(ui::NavigationBarAppearance());

    // One pass over the pending events is enough here: the page texts are fixed and no service is
    // asked, so the timed wait of the signed-in scenes is not needed.
    QCoreApplication::processEvents();
    // The picture is taken of the window and not of its root controller, so it takes in the alert
    // lying over the tabs. The cast selects the widget form of image().
    return ui::ViewSnapshot::image(static_cast<QWidget*>(&window), options.scale);
}

// The last field is left out and keeps its default; the scenes that sign in to the local service
// pass true there.
const SceneRegistry::Registration registration({
    QStringLiteral("tabs-with-alert"),
    QStringLiteral("Tab bar of navigation stacks; the first pushed a page with bar items and presents an alert."),
    render,
});

} // namespace
