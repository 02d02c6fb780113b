// dev-snapshot-lists: pictures the list widgets, rendered offscreen, as a PNG file: a grouped
// table with section headers under an active search field, one row showing its swipe buttons.
//
//   dev-snapshot-lists <output.png> [--scale <factor>]

#include "Platform/Widgets/BaseViewModelInterface.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/SearchField.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/TextField.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

const QColor kNavy(0x14, 0x1E, 0x55);
const QColor kGrey(0x4C, 0x4C, 0x4C);

// One table row as finished text; the numbers are never parsed, and only the first character of
// the change matters, for its colour.
struct QuoteRow
{
    QString name;
    QString price;
    QString change;
};

// A type of its own, because main() registers the cell and the row height by model type.
struct QuoteModel : ui::BaseViewModel<QuoteRow>
{
    using BaseViewModel::BaseViewModel;
};

// Holds the title as written; the header view turns it into capitals.
struct SectionModel : ui::BaseViewModel<QString>
{
    using BaseViewModel::BaseViewModel;
};

// Sized in pixels, not points, so that the text does not grow or shrink with the screen's logical
// resolution.
QFont pixelFont(int pixels, QFont::Weight weight = QFont::Normal)
{
    QFont result;
    result.setPixelSize(pixels);
    result.setWeight(weight);
    return result;
}

// A row with a name, a price, a change and a hairline below them. The constructor creates the
// children once, update() fills in their texts, and resizeEvent() places them, so new content
// needs no new layout.
class QuoteCell : public ui::TableViewCell
{
public:
    QuoteCell()
    {
        m_name = new ui::Label(contentView());
        m_name->setFont(pixelFont(14));
        m_name->setTextColor(kGrey);
        m_price = new ui::Label(contentView());
        m_price->setFont(pixelFont(14, QFont::DemiBold));
        m_price->setTextColor(kNavy);
        m_price->setAlignment(Qt::AlignRight);
        m_change = new ui::Label(contentView());
        m_change->setFont(pixelFont(14));
        m_change->setAlignment(Qt::AlignRight);
        m_separator = new QWidget(contentView());
        // A plain QWidget paints no background by itself; with this set, it fills itself with the
        // palette's Window colour, which makes the line visible.
        m_separator->setAutoFillBackground(true);
        QPalette palette = m_separator->palette();
        palette.setColor(QPalette::Window, QColor(0xE9, 0xE9, 0xE9));
        m_separator->setPalette(palette);
        setSelectionStyle(SelectionStyle::none);
        // The handlers only return true and change no data: the buttons are here to be pictured,
        // and nothing in main() presses them.
        setRightSwipeButtons({
            ui::SwipeButton{QStringLiteral("demoDelete"), QString(), QColor(0xE9, 0xE9, 0xE9), QMargins(16, 0, 16, 0),
                            [](ui::TableViewCell &) { return true; }},
            ui::SwipeButton{QStringLiteral("demoAlert"), QString(), QColor(0xE9, 0xE9, 0xE9), QMargins(16, 0, 16, 0),
                            [](ui::TableViewCell &) { return true; }},
        });
    }

    void update(const std::shared_ptr<QuoteModel> &model)
    {
        m_name->setText(model->item.name);
        m_price->setText(model->item.price);
        m_change->setText(model->item.change);
        // The first character decides: "-0.42%" turns red, "+1.26%" green. A text without a sign,
        // such as "0.00%", would be green too.
        m_change->setTextColor(model->item.change.startsWith(QLatin1Char('-')) ? QColor(0xD0, 0x02, 0x1B)
                                                                               : QColor(0x41, 0x75, 0x05));
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        ui::TableViewCell::resizeEvent(event);
        // At a width of 375 the name runs from 16 to 191, the price from 195 to 285 and the change
        // from 289 to 359, which leaves 16 free at the right. The separator covers 16 to 359 on
        // the bottom line. Changing one offset means checking its neighbours, since the columns
        // are fixed and do not follow the length of the text.
        const int w = width();
        m_name->setGeometry(16, 0, w - 200, height());
        m_price->setGeometry(w - 180, 0, 90, height());
        m_change->setGeometry(w - 86, 0, 70, height());
        m_separator->setGeometry(16, height() - 1, w - 32, 1);
    }

private:
    ui::Label *m_name;
    ui::Label *m_price;
    ui::Label *m_change;
    QWidget *m_separator;
};

class SectionHeader : public ui::TableViewHeaderFooterView
{
public:
    SectionHeader()
    {
        m_title = new ui::Label(contentView());
        m_title->setFont(pixelFont(12, QFont::Bold));
        m_title->setTextColor(kNavy);
        setBackgroundColor(QColor(0xF9, 0xF9, 0xF9));
    }
    void update(const std::shared_ptr<SectionModel> &model) { m_title->setText(model->item.toUpper()); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        ui::TableViewHeaderFooterView::resizeEvent(event);
        // Anchored to the bottom edge: in a header 50 high the title takes 26 to 44, with 6 left
        // beneath it.
        m_title->setGeometry(16, height() - 24, width() - 32, 18);
    }

private:
    ui::Label *m_title;
};

// Gives every row a model of its own, in the order of the list, as the base pointer type that the
// storage takes.
std::vector<ui::ViewModelPtr> quotes(std::initializer_list<QuoteRow> rows)
{
    std::vector<ui::ViewModelPtr> result;
    for (const QuoteRow &row : rows) {
        result.push_back(std::make_shared<QuoteModel>(row));
    }
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a picture of the list widgets as PNG."));
    parser.addHelpOption();
    const QCommandLineOption scale(QStringLiteral("scale"), QStringLiteral("Pixels per point (default 2)."),
                                   QStringLiteral("factor"), QStringLiteral("2"));
    parser.addOption(scale);
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PNG file to write."));
    parser.process(app);
    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        // Ends the process with status 2, so the code below can count on exactly one positional
        // argument.
        parser.showHelp(2);
    }
    bool validScale = false;
    const double factor = parser.value(scale).toDouble(&validScale);
    // Text that is no number fails through validScale. At the upper limit of 4 the picture
    // measures 1500 by 3248 pixels.
    if (!validScale || factor <= 0 || factor > 4) {
        err << "dev-snapshot-lists: the scale must be a number above 0 and at most 4\n";
        return 2;
    }
    // Lets files be found under the prefix "images:", and comes before the widgets that are given
    // icon names. The macro has to expand to a string literal, since QStringLiteral accepts
    // nothing else.
    QDir::addSearchPath(QStringLiteral("images"), QStringLiteral(DEMO_IMAGES_DIR));

    QWidget screen;
    screen.resize(375, 812);
    auto *layout = new QVBoxLayout(&screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Created without a parent; adding it to the layout makes it a child of the screen, which then
    // deletes it. The same holds for the table.
    auto *search = new ui::SearchField;
    search->setFixedHeight(56);
    search->setBarColor(kNavy);
    search->setFieldColor(QColor(0xFF, 0xFF, 0xFF, 0x30));
    search->setTextColor(Qt::white);
    search->setTintColor(Qt::white);
    search->setSearchIcon(QStringLiteral("demoSearch"));
    search->setPlaceholder(QStringLiteral("Name/ISIN/Valor/Symbol"));
    layout->addWidget(search);

    auto *table = new ui::TableView(ui::TableView::Style::grouped);
    table->setShowsVerticalScrollIndicator(false);
    // The stretch factor gives the table all the height that the search field leaves: 812 - 56 =
    // 756.
    layout->addWidget(table, 1);

    // Declared after the screen, so it is destroyed first, while the table it was given still
    // exists.
    ui::TableViewManager manager(table);
    manager.registerCell<QuoteCell, QuoteModel>();
    manager.setRowHeight<QuoteModel>(50);
    manager.registerHeader<SectionHeader, SectionModel>();
    manager.setHeaderHeight<SectionModel>(50);
    auto storage = std::make_shared<ui::MemoryStorage>();
    // Fills three sections, numbered from 0, before the manager receives the storage. The header
    // models go by position, so "Shares" belongs to section 0 and must move along if the sections
    // are reordered. One name carries <b> tags, so the picture also shows what the label makes of
    // markup.
    storage->performUpdates([&] {
        storage->setItems(quotes({{QStringLiteral("Alpine Holding AG"), QStringLiteral("104.25"), QStringLiteral("+1.26%")},
                                  {QStringLiteral("Lakeside Foods <b>N</b>"), QStringLiteral("98.10"), QStringLiteral("-0.42%")},
                                  {QStringLiteral("Nordbahn Logistik"), QStringLiteral("12.87"), QStringLiteral("+0.08%")}}),
                          0);
        storage->setItems(quotes({{QStringLiteral("Orion Pharma"), QStringLiteral("301.60"), QStringLiteral("-2.15%")},
                                  {QStringLiteral("Summit Energy"), QStringLiteral("44.02"), QStringLiteral("+3.40%")}}),
                          1);
        storage->setItems(quotes({{QStringLiteral("Alps 20 Index"), QStringLiteral("11'482.30"), QStringLiteral("+0.61%")},
                                  {QStringLiteral("Lake Region Mid"), QStringLiteral("2'904.11"), QStringLiteral("-0.17%")}}),
                          2);
        storage->setSectionHeaderModels({std::make_shared<SectionModel>(QStringLiteral("Shares")),
                                         std::make_shared<SectionModel>(QStringLiteral("Funds")),
                                         std::make_shared<SectionModel>(QStringLiteral("Indices"))});
    });
    manager.setStorage(storage);

    screen.show();
    screen.activateWindow();
    // A widget gets keyboard focus only in an active window, so showing and activating are
    // processed before the search field asks for it.
    QCoreApplication::processEvents();
    search->textField()->setFocus(Qt::OtherFocusReason);
    // Only fills the field: nothing here connects it to the storage, so all rows stay listed.
    search->setText(QStringLiteral("al"));
    QCoreApplication::processEvents();
    // Without a cell at this position the picture is still written, just without swipe buttons.
    if (ui::TableViewCell *swiped = table->cellForRow({1, 0})) {
        swiped->showSwipe();
    }
    QCoreApplication::processEvents();

    // The size is in pixels: 375 by 812 points become 750 by 1624 at the default scale. The device
    // pixel ratio set next lets the painter go on drawing in points.
    QImage image(screen.size() * factor, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(factor);
    // A new QImage holds uninitialised memory, so it needs a fill before anything is drawn over
    // it.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        screen.render(&painter);
    }
    const QString output = parser.positionalArguments().at(0);
    if (!image.save(output, "PNG")) {
        err << "dev-snapshot-lists: cannot write " << output << '\n';
        return 1;
    }
    QTextStream(stdout) << "wrote " << output << '\n';
    return 0;
}
