/*
 * Turns one view model into a scrolling column of row widgets. Construction sets up the scroll
 * area, the white container and its vertical layout once; each update then empties that layout and
 * fills it again from the model, so no row carries state from one update to the next. The layout
 * itself is the only record of the rows, and the row list is read back from it.
 */
#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/ParametersView.h"

#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFutureDetailsViewModel.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/Cell/DetailsParameterCell/DetailsParameterCell.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCell.h"
#include "Library/UI/ReusableViews/Cell/TradedVolumeCell/TradedVolumeCell.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"

#include <QVBoxLayout>

#include <utility>

namespace {

using Parameter = K::WarrantDetails::ParameterType;

// The ten key figures of a mini-future, in the grid's order.
std::vector<std::pair<Parameter, QString>> figures(const MiniFutureDetailsViewModel& m)
{
    // The distance is held as a fraction: 0.125 is multiplied to 12.5 before it is formatted and
    // given its percent sign. The order here is the order on screen.
    return {
        { Parameter::valor, m.valor },
        { Parameter::financingLevel, formatDecimal(m.strikeLevel, 2) },
        { Parameter::stopLossLevel, formatDecimal(m.barrierLevel, 2) },
        { Parameter::distanceToStopLossLevel, formatDecimal(m.distanceToTopLevel * 100, 2) + QLatin1Char('%') },
        { Parameter::expiry, m.expiry },
        { Parameter::extendedTradingHours, m.extendedTradingHours ? QStringLiteral("Yes") : QStringLiteral("No") },
        { Parameter::closing, formatDecimal(m.priceSettled, 2) },
        { Parameter::ratio, m.ratio },
        { Parameter::currency, m.priceCurrency },
        { Parameter::leverage, formatDecimal(m.leverage, 2) },
    };
}

} // namespace

ParametersView::ParametersView(QWidget* parent)
    : QScrollArea(parent)
{
    resize(ui::Screen::main().bounds().toSize());
    setup();
}

void ParametersView::setup()
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::ViewLook::of(viewport())->setBackgroundColor(Qt::white);

    // The column is as tall as its rows and as wide as the view: it scrolls vertically only.
    containerView_ = new QWidget();
    ui::ViewLook::of(containerView_)->setBackgroundColor(Qt::white);
    stack_ = new QVBoxLayout(containerView_);
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->setSpacing(0);
    // A resizable scroll widget would otherwise be stretched to the viewport when the rows are
    // short; this holds the container within the layout's own minimum and maximum size.
    stack_->setSizeConstraint(QLayout::SetMinAndMaxSize);
    // The layout is installed before this call, as the scroll area requires; from here on the
    // scroll area owns the container.
    setWidget(containerView_);
    setWidgetResizable(true);
}

QList<QWidget*> ParametersView::rows() const
{
    QList<QWidget*> found;
    for (int i = 0; i < stack_->count(); ++i) {
        // Layout items that hold no widget, such as spacers, give null here and are left out.
        if (QWidget* row = stack_->itemAt(i)->widget()) {
            found.append(row);
        }
    }
    return found;
}

// Deletes the old rows at once, so pointers obtained earlier from rows() dangle after this call.
void ParametersView::update(const MiniFutureDetailsViewModel& viewModel)
{
    containerView_->setUpdatesEnabled(false);
    // Taking an item out of a layout frees neither the item nor its widget, so both are deleted,
    // the widget first because it is reached through the item. An empty layout yields null, which
    // ends the loop.
    while (QLayoutItem* item = stack_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto add = [&](QWidget* row) {
        // A fixed vertical policy keeps each row at its size hint, so spare height is not shared
        // out among the rows.
        row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        stack_->addWidget(row);
        row->show();
    };

    auto* info = new ItemDetailsInfoCell(containerView_);
    info->update(std::make_shared<ItemDetailsInfoCellViewModel>(viewModel.domainModel));
    add(info);

    auto* volume = new TradedVolumeCell(containerView_);
    volume->update(std::make_shared<TradedVolumeCellViewModel>(viewModel.tradedVolume));
    add(volume);

    // The pairs are bound by non-const reference to a temporary vector that lives as long as the
    // loop, so each text can be moved out.
    for (auto& [parameter, value] : figures(viewModel)) {
        auto* row = new DetailsParameterCell(containerView_);
        row->update(std::make_shared<DetailsParameterCellViewModel>(
            DetailsParameterModel { parameter, std::move(value), std::nullopt }));
        add(row);
    }
    // Placed now, so that no paint shows the new rows' labels before their first layout pass.
    stack_->activate();
    for (QWidget* row : rows()) {
        ui::Layout::layoutIfNeeded(row);
    }
    containerView_->setUpdatesEnabled(true);
}
