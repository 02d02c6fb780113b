/*
 * Checks three simple rows: a button, a wrapping title and a placeholder text. Most tests bind a
 * view model with update, show the row at a chosen height and compare frames, colours and fonts
 * with fixed values for a width of 375. The button test also covers the lifetime of the view
 * model, which the cell does not keep alive.
 */
#include "Library/Extensions/BrandFont.h"
#include "Library/UI/ReusableViews/Cell/Button/ButtonCell.h"
#include "Library/UI/ReusableViews/Cell/Placeholder/PlaceholderCell.h"
#include "Library/UI/ReusableViews/Cell/Title/TitleCell.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Platform/Widgets/Label.h"
#include "RowFixture.h"

#include <QTest>

#include <gtest/gtest.h>

using rowtest::frameIn;
using rowtest::hex;
using rowtest::showAt;

namespace {

struct CountingDelegate : ButtonCellViewModelDelegate {
    void buttonCellDidTap() override { ++taps; }
    int taps = 0;
};

} // namespace

TEST(ButtonCell, TapReachesTheDelegateOfTheBoundViewModelOnly)
{
    // Only the first case may end with a tap counted; the other three must take the click and
    // leave the count at 0.
    enum class Binding { withDelegate, withoutDelegate, droppedViewModel, never };
    for (const Binding binding :
         { Binding::withDelegate, Binding::withoutDelegate, Binding::droppedViewModel, Binding::never }) {
        const auto delegate = std::make_shared<CountingDelegate>();
        auto model = std::make_shared<ButtonCellViewModel>(QStringLiteral("Show results"));
        // The delegate is set even for the dropped and the never bound view model, so a count of 0
        // there is due to the missing view model and not to a missing delegate.
        if (binding != Binding::withoutDelegate) {
            model->delegate = delegate;
        }
        ButtonCell cell;
        if (binding != Binding::never) {
            cell.update(model);
        }
        if (binding == Binding::droppedViewModel) {
            model.reset(); // the storage held it; the cell holds it only weakly
        }
        showAt(cell, 64);
        QTest::mouseClick(cell.button(), Qt::LeftButton);
        EXPECT_EQ(delegate->taps, binding == Binding::withDelegate ? 1 : 0) << int(binding);
    }
}

TEST(ButtonCell, WideDarkBlueButtonCentredInTheRow)
{
    ButtonCell cell;
    cell.update(std::make_shared<ButtonCellViewModel>(QStringLiteral("Save")));
    showAt(cell, 64);
    // The button fills the width, and 10 above, 44 for the button and 10 below make up the row
    // height of 64.
    EXPECT_EQ(frameIn(cell.button(), &cell), QRectF(0, 10, 375, 44));
    EXPECT_EQ(cell.button()->title(ui::Button::State::normal), QStringLiteral("Save"));
    EXPECT_EQ(cell.button()->backgroundColor(ui::Button::State::normal), hex(0x141e55));
    EXPECT_EQ(cell.button()->titleColor(ui::Button::State::normal), QColor(Qt::white));
}

TEST(TitleCell, LongTextWrapsBetweenTheMarginsWithTheLineAtTheBottom)
{
    TitleCell cell;
    const auto model = std::make_shared<TitleCellViewModel>(QStringLiteral(
        "Push notifications for price alerts and news are switched off by the device settings of this phone; "
        "switch them on there to receive them again."));
    cell.update(model);
    // The row is shown at exactly the height it asks for at this width, so the checks below also
    // prove that this height is enough for the text.
    const int height = cell.heightForWidth(375);
    // Measured with the view model's own font, so the lower bound of three lines holds whatever
    // font the machine supplies.
    const int oneLine = qCeil(QFontMetricsF(model->font).height());
    EXPECT_GE(height, 3 * oneLine) << "wrapped onto several lines";
    showAt(cell, height);
    // A margin of 27 on each side leaves 321 for the text, which is also the width used for the
    // truncation check.
    EXPECT_EQ(frameIn(cell.titleLabel(), &cell), QRectF(27, 0, 375 - 54, height));
    EXPECT_FALSE(cell.titleLabel()->isTruncated(375 - 54));
    const QRectF line = frameIn(cell.bottomSeparator(), &cell);
    EXPECT_DOUBLE_EQ(line.bottom(), height);
    EXPECT_DOUBLE_EQ(line.left(), 27);
    EXPECT_DOUBLE_EQ(line.right(), 375 - 27);
}

TEST(TitleCell, StylesOfThePlainTextAndOfThePushNotificationNote)
{
    struct Case {
        std::shared_ptr<TitleCellViewModel> model;
        QColor color;
        QFont font;
    };
    const Case cases[] = {
        { std::make_shared<TitleCellViewModel>(QStringLiteral("Note")), hex(0x141e55),
          brandFont(16, BrandFontWeight::light) },
        { TitleCellViewModel::pushNotificationsDisabled(), hex(0x4c4c4c), brandFont(16, BrandFontWeight::regular) },
    };
    for (const Case& c : cases) {
        TitleCell cell;
        cell.update(c.model);
        EXPECT_EQ(cell.titleLabel()->textColor(), c.color);
        // Compares the whole font, so a wrong size or weight fails as well.
        EXPECT_EQ(cell.titleLabel()->font(), c.font);
    }
    EXPECT_EQ(TitleCellViewModel::pushNotificationsDisabled()->item,
              QStringLiteral("Push notifications are switched off by device settings"));
}

TEST(PlaceholderCell, CentredGreyTextEightPointsDown)
{
    PlaceholderCell cell;
    cell.update(std::make_shared<PlaceholderCellViewModel>(QStringLiteral("No news categories")));
    showAt(cell, 44);
    // The 8 points at the top come off the label's height, which leaves 36 and takes the label
    // down to the bottom edge.
    EXPECT_EQ(frameIn(cell.titleLabel(), &cell), QRectF(0, 8, 375, 44 - 8));
    // The mask drops the vertical flags, so only the horizontal alignment is compared.
    EXPECT_EQ(cell.titleLabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(cell.titleLabel()->textColor(), hex(0x9b9b9b));
    EXPECT_EQ(cell.selectionStyle(), ui::TableViewCell::SelectionStyle::none);
}
