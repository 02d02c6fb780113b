#include "RecordingController.h"

#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Style = ui::AlertAction::Style;

namespace {

class Alert : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = new ui::ViewController;
        window.setRootViewController(root);
        window.show();
        uitest::drainEvents();
    }

    // What a handler saw when it ran.
    struct Seen {
        int runs = 0;
        bool alertStillPresented = true;
        QString title;
    };

    ui::AlertController* presentAlert(std::optional<QString> message, QList<Style> styles, Seen& seen)
    {
        auto* alert = new ui::AlertController(QStringLiteral("Delete?"), std::move(message));
        for (int i = 0; i < styles.size(); ++i) {
            alert->addAction(ui::AlertAction(QStringLiteral("Button %1").arg(i), styles[i],
                                             [this, &seen](const ui::AlertAction& action) {
                                                 ++seen.runs;
                                                 seen.title = action.title();
                                                 seen.alertStillPresented = root->presentedViewController() != nullptr;
                                             }));
        }
        root->present(alert, true);
        uitest::drainEvents();
        return alert;
    }

    ui::Window window;
    ui::ViewController* root = nullptr;
};

TEST_F(Alert, EachActionRunsItsHandlerOnceAfterTheAlertHasClosed)
{
    for (int tapped = 0; tapped < 3; ++tapped) {
        Seen seen;
        auto* alert = presentAlert(std::nullopt, { Style::Destructive, Style::Cancel, Style::Default }, seen);
        QPointer<ui::AlertController> watch(alert);
        auto* button = qobject_cast<QPushButton*>(alert->buttonForAction(tapped));
        ASSERT_NE(button, nullptr);

        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(seen.runs, 0) << "the handler waits for the alert to close";
        uitest::drainEvents();

        EXPECT_EQ(seen.runs, 1) << "tapped " << tapped;
        EXPECT_EQ(seen.title, QStringLiteral("Button %1").arg(tapped));
        EXPECT_FALSE(seen.alertStillPresented);
        EXPECT_TRUE(watch.isNull());
        EXPECT_EQ(window.topPresentedViewController(), root);
    }
}

TEST_F(Alert, ShowsTitleMessageAndTextsAsPlainText)
{
    Seen seen;
    auto* alert = presentAlert(QStringLiteral("<i>not markup</i>"), { Style::Cancel }, seen);
    alert->view();
    QStringList texts;
    for (QLabel* label : alert->view()->findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        texts.append(label->text());
    }
    EXPECT_EQ(texts, (QStringList { "Delete?", "<i>not markup</i>" }));
    EXPECT_TRUE(alert->buttonForAction(0)->isVisible());
    EXPECT_EQ(alert->view()->geometry(), window.rect()) << "the alert covers the window";
    EXPECT_TRUE(root->view()->isVisible()) << "the presenter stays on screen under it";
}

TEST_F(Alert, TextFieldsAreConfiguredAndShown)
{
    auto* alert = new ui::AlertController(QStringLiteral("Log in"), std::nullopt);
    alert->addTextField([](QLineEdit* field) { field->setPlaceholderText(QStringLiteral("Password")); });
    alert->addAction(ui::AlertAction(QStringLiteral("OK"), Style::Default));
    root->present(alert, false);
    uitest::drainEvents();

    ASSERT_EQ(alert->textFields().size(), 1);
    QLineEdit* field = alert->textFields().first();
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Password"));
    EXPECT_TRUE(field->isVisible());
    QTest::keyClicks(field, QStringLiteral("secret"));
    EXPECT_EQ(field->text(), QStringLiteral("secret"));
}

TEST(AlertWithoutView, OwnsItsTextFields)
{
    // Under the address sanitizer a leak or a double delete here fails the run.
    auto* alert = new ui::AlertController(std::nullopt, std::nullopt);
    alert->addTextField();
    EXPECT_EQ(alert->alertTitle(), std::nullopt);
    delete alert;
}

} // namespace
