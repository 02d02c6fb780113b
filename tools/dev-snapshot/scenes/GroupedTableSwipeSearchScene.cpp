// Scene "grouped-table-swipe-search": the list widgets: a grouped table with section headers under
// an active search field, one row showing its swipe buttons.

#include "SceneRegistry.h"

#include "Platform/Widgets/BaseViewModelInterface.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/SearchField.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/TextField.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// One colour for the search bar, the prices and the section titles.
const QColor kNavy(0x14, 0x1E, 0x55);
const QColor kGrey(0x4C, 0x4C, 0x4C);

// The texts are shown as they stand, with no number formatting. The first character of the change
// also picks its colour.
struct QuoteRow {
    QString name;
    QString price;
    QString change;
};

// The manager finds the cell and the row height by the model's type, so quotes and section titles
// need a type each, even though both only wrap a value.
struct QuoteModel : ui::BaseViewModel<QuoteRow> {
    using BaseViewModel::BaseViewModel;
};

struct SectionModel : ui::BaseViewModel<QString> {
    using BaseViewModel::BaseViewModel;
};

// The size is in pixels, not points, so the text does not grow or shrink with the resolution of
// the machine that takes the picture.
QFont pixelFont(int pixels, QFont::Weight weight = QFont::Normal)
{
    QFont result;
    result.setPixelSize(pixels);
    result.setWeight(weight);
    return result;
}

// A quote: name, price and change, with a delete and an alert button behind a left swipe.
class QuoteCell : public ui::TableViewCell
{
public:
    // Builds what stays the same for every quote: fonts, alignment, the line and the swipe
    // buttons. Texts and the colour of the change come from update(), positions from
    // resizeEvent().
    QuoteCell()
    {
        name_ = new ui::Label(contentView());
        name_->setFont(pixelFont(14));
        name_->setTextColor(kGrey);
        price_ = new ui::Label(contentView());
        price_->setFont(pixelFont(14, QFont::DemiBold));
        price_->setTextColor(kNavy);
        price_->setAlignment(Qt::AlignRight);
        change_ = new ui::Label(contentView());
        change_->setFont(pixelFont(14));
        change_->setAlignment(Qt::AlignRight);
        separator_ = new QWidget(contentView());
        // A plain child widget does not paint its palette's window colour by itself; without this
        // the separator would be invisible.
        separator_->setAutoFillBackground(true);
        QPalette palette = separator_->palette();
        palette.setColor(QPalette::Window, QColor(0xE9, 0xE9, 0xE9));
        separator_->setPalette(palette);
        setSelectionStyle(SelectionStyle::none);
        // The handlers only return true: the scene shows the buttons and never taps them. The two
        // names are looked up as images, which is why render() adds a search path first.
        setRightSwipeButtons({
            ui::SwipeButton { QStringLiteral("demoDelete"), QString(), QColor(0xE9, 0xE9, 0xE9), QMargins(16, 0, 16, 0),
                              [](ui::TableViewCell&) { return true; } },
            ui::SwipeButton { QStringLiteral("demoAlert"), QString(), QColor(0xE9, 0xE9, 0xE9), QMargins(16, 0, 16, 0),
                              [](ui::TableViewCell&) { return true; } },
        });
    }

    // Needs a model, as the pointer is not checked. It sets each text and the colour of the change
    // anew, so a cell used for another quote keeps nothing of the one before.
    void update(const std::shared_ptr<QuoteModel>& model)
    {
        name_->setText(model->item.name);
        price_->setText(model->item.price);
        change_->setText(model->item.change);
        // Only a leading ASCII minus gives red: "-0.42%" is red, "+1.26%" green, and a text
        // without a sign would be green too.
        change_->setTextColor(model->item.change.startsWith(QLatin1Char('-')) ? QColor(0xD0, 0x02, 0x1B)
                                                                              : QColor(0x41, 0x75, 0x05));
    }

protected:
    // Price and change hang from the right edge and the name takes what is left. At a width of 375
    // the name spans 16 to 191, the price 195 to 285 and the change 289 to 359, where the
    // separator ends as well.
    void resizeEvent(QResizeEvent* event) override
    {
        ui::TableViewCell::resizeEvent(event);
        const int w = width();
        name_->setGeometry(16, 0, w - 200, height());
        price_->setGeometry(w - 180, 0, 90, height());
        change_->setGeometry(w - 86, 0, 70, height());
        separator_->setGeometry(16, height() - 1, w - 32, 1);
    }

private:
    ui::Label* name_;
    ui::Label* price_;
    ui::Label* change_;
    QWidget* separator_;
};

// A section's title in capitals at the bottom of a light grey band.
class SectionHeader : public ui::TableViewHeaderFooterView
{
public:
    SectionHeader()
    {
        title_ = new ui::Label(contentView());
        title_->setFont(pixelFont(12, QFont::Bold));
        title_->setTextColor(kNavy);
        setBackgroundColor(QColor(0xF9, 0xF9, 0xF9));
    }
    // The capitals are made here, so the model keeps "Shares" while the band shows "SHARES". The
    // model must not be null.
    void update(const std::shared_ptr<SectionModel>& model) { title_->setText(model->item.toUpper()); }

protected:
    // Measured from the bottom, so a taller band gains space above the title. At the scene's
    // height of 50 the title spans 26 to 44, with 6 points left below.
    void resizeEvent(QResizeEvent* event) override
    {
        ui::TableViewHeaderFooterView::resizeEvent(event);
        title_->setGeometry(16, height() - 24, width() - 32, 18);
    }

private:
    ui::Label* title_;
};

// Wraps each row in a model of its own, in the order given, and returns them under the base
// pointer type that the storage takes for mixed models.
std::vector<ui::ViewModelPtr> quotes(std::initializer_list<QuoteRow> rows)
{
    std::vector<ui::ViewModelPtr> result;
    for (const QuoteRow& row : rows) {
        result.push_back(std::make_shared<QuoteModel>(row));
    }
    return result;
}

// Stacks the search field over the table, fills three sections, then lets events run between
// focus, text and swipe, since each of these needs the widgets as the step before left them.
QImage render(const SceneRegistry::Options& options)
{
    // The swipe buttons' and the search field's icons ("demo..."), from this tool's folder.
    QDir::addSearchPath(QStringLiteral("images"), QStringLiteral(SNAPSHOT_IMAGES_DIR));

    QWidget screen;
    screen.resize(375, 812);
    auto* layout = new QVBoxLayout(&screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Made without a parent: adding it to the layout hands it to the screen, which deletes it. The
    // table below goes the same way.
    auto* search = new ui::SearchField;
    search->setFixedHeight(56);
    search->setBarColor(kNavy);
    search->setFieldColor(QColor(0xFF, 0xFF, 0xFF, 0x30));
    search->setTextColor(Qt::white);
    search->setTintColor(Qt::white);
    search->setSearchIcon(QStringLiteral("demoSearch"));
    search->setPlaceholder(QStringLiteral("Name/ISIN/Valor/Symbol"));
    layout->addWidget(search);

    auto* table = new ui::TableView(ui::TableView::Style::grouped);
    table->setShowsVerticalScrollIndicator(false);
    // The stretch gives the table all the height the field leaves: 812 - 56 = 756 points.
    layout->addWidget(table, 1);

    ui::TableViewManager manager(table);
    manager.registerCell<QuoteCell, QuoteModel>();
    manager.setRowHeight<QuoteModel>(50);
    manager.registerHeader<SectionHeader, SectionModel>();
    manager.setHeaderHeight<SectionModel>(50);
    auto storage = std::make_shared<ui::MemoryStorage>();
    // The last argument of each setItems() call is the section's index. Items and headers are set
    // as one batch, and the table sees them only when the storage is attached afterwards.
    storage->performUpdates([&] {
        storage->setItems(
            quotes({ { QStringLiteral("Alpine Holding AG"), QStringLiteral("104.25"), QStringLiteral("+1.26%") },
                     { QStringLiteral("Lakeside Foods <b>N</b>"), QStringLiteral("98.10"), QStringLiteral("-0.42%") },
                     { QStringLiteral("Nordbahn Logistik"), QStringLiteral("12.87"), QStringLiteral("+0.08%") } }),
            0);
        storage->setItems(
            quotes({ { QStringLiteral("Orion Pharma"), QStringLiteral("301.60"), QStringLiteral("-2.15%") },
                     { QStringLiteral("Summit Energy"), QStringLiteral("44.02"), QStringLiteral("+3.40%") } }),
            1);
        storage->setItems(
            quotes({ { QStringLiteral("Alps 20 Index"), QStringLiteral("11'482.30"), QStringLiteral("+0.61%") },
                     { QStringLiteral("Lake Region Mid"), QStringLiteral("2'904.11"), QStringLiteral("-0.17%") } }),
            2);
        // Matched to the sections by position, so this list needs one title per section, in the
        // order 0, 1, 2.
        storage->setSectionHeaderModels({ std::make_shared<SectionModel>(QStringLiteral("Shares")),
                                          std::make_shared<SectionModel>(QStringLiteral("Funds")),
                                          std::make_shared<SectionModel>(QStringLiteral("Indices")) });
    });
    manager.setStorage(storage);

    screen.show();
    // Keyboard focus takes effect only in an active window, so the window is shown and activated,
    // and the events handled, before the field is given focus.
    screen.activateWindow();
    QCoreApplication::processEvents();
    search->textField()->setFocus(Qt::OtherFocusReason);
    // Only fills the field. Nothing here connects it to the storage, so all seven quotes stay in
    // the table.
    search->setText(QStringLiteral("al"));
    QCoreApplication::processEvents();
    // Asked for after events have run, so that the table has had the chance to make its cells.
    // Should there be no cell for this row, the picture is still taken, just without an open
    // swipe.
    if (ui::TableViewCell* swiped = table->cellForRow({ 1, 0 })) {
        swiped->showSwipe();
    }
    QCoreApplication::processEvents();

    // Painted straight onto a white picture: the screen is a plain widget, not a phone window.
    QImage image(screen.size() * options.scale, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in points while the image holds pixels: at scale 2 the
    // 375 by 812 screen fills 750 by 1624 pixels.
    image.setDevicePixelRatio(options.scale);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is returned.
        QPainter painter(&image);
        screen.render(&painter);
    }
    return image;
}

// Built with the program's static objects; render() is reached only through the pointer handed
// over here.
const SceneRegistry::Registration registration({
    QStringLiteral("grouped-table-swipe-search"),
    QStringLiteral("Grouped table with section headers under an active search field, one row swiped open."),
    render,
});

} // namespace
