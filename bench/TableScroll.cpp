// Scrolls a 100,000-row table of two cell types through its whole height and reports the time
// per scroll step and the number of cell widgets alive. One type has a fixed height, the other
// an automatic height (wrapping text measured by the bound cell), which the table computes only
// for the rows that show.
//
// A second benchmark scrolls rows laid out by the layout helper (a card with three labels and a
// hairline) through tables of 1,000 and 100,000 rows, running the due layout passes after every
// step as a display refresh would: a step costs the same at both sizes, only rebound rows are
// laid out again (passesPerStep), and a table left idle runs no pass (idlePasses).

#include "Platform/Widgets/Hairline.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/ViewLook.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

struct QuoteModel : ui::BaseViewModel<int> {
    using BaseViewModel::BaseViewModel;
};

struct NoteModel : ui::BaseViewModel<QString> {
    using BaseViewModel::BaseViewModel;
};

class QuoteCell : public ui::TableViewCell
{
public:
    QuoteCell()
    {
        name_ = new QLabel(contentView());
        name_->setGeometry(16, 0, 200, 50);
        price_ = new QLabel(contentView());
        price_->setGeometry(260, 0, 100, 50);
    }
    void update(const std::shared_ptr<QuoteModel>& model)
    {
        name_->setText(QStringLiteral("Product %1").arg(model->item));
        price_->setText(QString::number(model->item * 0.25, 'f', 2));
    }

private:
    QLabel* name_;
    QLabel* price_;
};

class NoteCell : public ui::TableViewCell
{
public:
    NoteCell()
    {
        auto* layout = new QVBoxLayout(contentView());
        layout->setContentsMargins(16, 8, 16, 8);
        text_ = new QLabel;
        text_->setWordWrap(true);
        layout->addWidget(text_);
    }
    void update(const std::shared_ptr<NoteModel>& model) { text_->setText(model->item); }

private:
    QLabel* text_;
};

constexpr int kRows = 100000;

struct CardModel : ui::BaseViewModel<int> {
    using BaseViewModel::BaseViewModel;
};

// Layout passes run by the card cells.
std::int64_t cardPasses = 0;

// A card that paints a hairline along its bottom edge.
class Card : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        ui::Hairline::paint(painter, ui::Hairline::along(QRectF(rect()), Qt::BottomEdge), QColor(0xe9, 0xe9, 0xe9));
    }
};

class CardCell : public ui::TableViewCell
{
public:
    CardCell()
    {
        using ui::Layout;
        using A = ui::LayoutAttribute;
        auto* card = new Card(contentView());
        ui::ViewLook* look = ui::ViewLook::of(card);
        look->setBackgroundColor(QColor(0xf9, 0xf9, 0xf9));
        look->setCornerRadius(8);
        Layout::pinEdges(card, contentView(), QMarginsF(8, 4, 8, 4));
        name_ = new ui::Label(card);
        price_ = new ui::Label(card);
        change_ = new ui::Label(card);
        Layout::equal(name_, A::left, card, A::left, 12);
        Layout::equal(name_, A::centerY, card, A::centerY);
        Layout::equal(price_, A::right, card, A::right, -12);
        Layout::equal(price_, A::top, card, A::top, 6);
        Layout::equal(change_, A::right, card, A::right, -12);
        Layout::equal(change_, A::bottom, card, A::bottom, -6);
        Layout::atLeast(price_, A::left, name_, A::right, 8);
        Layout::setLayoutHook(card, [] { ++cardPasses; });
    }
    void update(const std::shared_ptr<CardModel>& model)
    {
        name_->setText(QStringLiteral("Product %1").arg(model->item));
        price_->setText(QString::number(model->item * 0.25, 'f', 2));
        change_->setText(QStringLiteral("%1%").arg(model->item % 7 - 3));
    }

private:
    ui::Label* name_;
    ui::Label* price_;
    ui::Label* change_;
};

void scrollWholeTable(benchmark::State& state)
{
    ui::TableView table;
    table.resize(375, 812 - 49);
    table.show();
    ui::TableViewManager manager(&table);
    manager.registerCell<QuoteCell, QuoteModel>();
    manager.registerCell<NoteCell, NoteModel>();
    manager.setRowHeight<QuoteModel>(50);
    manager.setAutomaticRowHeight<NoteModel>();
    auto storage = std::make_shared<ui::MemoryStorage>();
    std::vector<ui::ViewModelPtr> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        if (i % 5 == 4) {
            rows.push_back(std::make_shared<NoteModel>(
                QStringLiteral("Note %1: a longer text that wraps over more than one line of the row").arg(i)));
        } else {
            rows.push_back(std::make_shared<QuoteModel>(i));
        }
    }
    storage->setItems(std::move(rows));
    manager.setStorage(storage);

    const qreal step = qreal(state.range(0));
    qreal y = 0;
    int largestWidgetCount = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        y += step;
        if (y > table.contentSize().height()) {
            y = 0;
        }
        table.setContentOffset(QPointF(0, y));
        largestWidgetCount = std::max(largestWidgetCount, table.cellWidgetCount());
        ++steps;
    }
    state.counters["cellWidgetsAlive"] = table.cellWidgetCount();
    state.counters["cellWidgetsMax"] = largestWidgetCount;
    state.counters["visibleRows"] = double(table.visibleCells().size());
    state.counters["rows"] = kRows;
    state.SetItemsProcessed(steps);
}

void scrollLaidOutRows(benchmark::State& state)
{
    ui::TableView table;
    table.resize(375, 812 - 49);
    table.show();
    ui::TableViewManager manager(&table);
    manager.registerCell<CardCell, CardModel>();
    manager.setRowHeight<CardModel>(64);
    auto storage = std::make_shared<ui::MemoryStorage>();
    const int rowCount = int(state.range(0));
    std::vector<ui::ViewModelPtr> rows;
    rows.reserve(std::size_t(rowCount));
    for (int i = 0; i < rowCount; ++i) {
        rows.push_back(std::make_shared<CardModel>(i));
    }
    storage->setItems(std::move(rows));
    manager.setStorage(storage);
    QCoreApplication::processEvents();
    ui::Layout::layoutIfNeeded(&table);

    cardPasses = 0;
    qreal y = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        y += 37;
        if (y > table.contentSize().height() - table.height()) {
            y = 0;
        }
        table.setContentOffset(QPointF(0, y));
        ui::Layout::layoutIfNeeded(&table);
        ++steps;
    }
    state.counters["passesPerStep"] = double(cardPasses) / double(steps);
    // Idle: several turns of the event loop with nothing changed.
    cardPasses = 0;
    for (int turn = 0; turn < 5; ++turn) {
        QCoreApplication::processEvents();
    }
    state.counters["idlePasses"] = double(cardPasses);
    state.counters["rows"] = rowCount;
    state.SetItemsProcessed(steps);
}

} // namespace

// The argument is the row count; the table scrolls 37 points a step, wrapping at the end.
BENCHMARK(scrollLaidOutRows)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// The argument is the scroll step in points. 20,000 steps of 400 points pass the whole table
// (about 5.5 million points high) and start again at the top; steps of 37 points scroll finely
// through its first part.
BENCHMARK(scrollWholeTable)->Arg(37)->Arg(400)->Unit(benchmark::kMicrosecond)->Iterations(20000);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
