/*
 * Shows the list with its header line over the no-connection view and keeps both in step with the
 * view model. The constructor builds the widgets, applies the model's current state once and then
 * connects its signals. From then on a changed list rebuilds the rows, and a changed connection
 * flag switches the content between opaque and transparent. Taps on rows go back to the view
 * model.
 */
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/View/CryptosListView.h"

#include "Controllers/MainWorkflow/Cryptos/ApplicationLogic/CryptosListViewModel.h"
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosListItemView.h"
#include "Library/Extensions/BrandFont.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QFont& headerFont()
{
    static const QFont font = brandFont(14, BrandFontWeight::regular);
    return font;
}

constexpr int kDefaultPadding = 16;

} // namespace

// Sibling widgets stack in order of creation, so noConnectionView_ has to be made before content_
// to lie beneath it. The header and the scroll area are children of content_ and need it to exist
// first.
CryptosListView::CryptosListView(std::shared_ptr<CryptosListViewModel> viewModel, QWidget* parent)
    : QWidget(parent)
    , viewModel_(std::move(viewModel))
    , noConnectionView_(new CryptosNoConnectionView(viewModel_.get(), this))
    , content_(new QWidget(this))
    , header_(new QLabel(content_))
    , scrollArea_(new QScrollArea(content_))
    , rowsLayout_(nullptr)
{
    header_->setFont(headerFont());
    header_->setAlignment(Qt::AlignCenter);
    QPalette palette = header_->palette();
    palette.setColor(QPalette::WindowText, QColor(142, 142, 147));
    header_->setPalette(palette);

    auto* rowsContainer = new QWidget();
    rowsLayout_ = new QVBoxLayout(rowsContainer);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(8);
    // This stretch stays the last item and keeps a short list at the top instead of spreading its
    // rows over the height.
    rowsLayout_->addStretch(1);
    scrollArea_->setWidget(rowsContainer);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget(), which turns automatic background filling on for the widget it
    // is given; a filled container would paint over what lies behind the rows.
    rowsContainer->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, kDefaultPadding, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(header_);
    layout->addWidget(scrollArea_, 1);

    CryptosListViewModel* model = viewModel_.get();
    // The current state is applied by hand, as the signals connected below tell of later changes
    // only.
    header_->setText(model->lastUpdateDateString());
    updateContentOpacity(model->isNoConnectionViewHidden());
    reloadRows();
    connect(model, &CryptosListViewModel::lastUpdateDateStringChanged, header_, &QLabel::setText);
    connect(model, &CryptosListViewModel::isNoConnectionViewHiddenChanged, this,
            &CryptosListView::updateContentOpacity);
    connect(model, &CryptosListViewModel::listChanged, this, &CryptosListView::reloadRows);
}

CryptosListView::~CryptosListView() = default;

double CryptosListView::contentOpacity() const
{
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(content_->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

void CryptosListView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The two views overlap, which a box layout cannot do, so each is given the full area by hand
    // at every resize.
    noConnectionView_->setGeometry(rect());
    content_->setGeometry(rect());
}

void CryptosListView::updateContentOpacity(bool noConnectionViewHidden)
{
    // Fully opaque needs no effect (and painting through one costs an offscreen pass).
    if (noConnectionViewHidden) {
        // Setting a null effect also makes Qt delete the one installed before, so the opacity
        // effect needs no clean-up of its own.
        content_->setGraphicsEffect(nullptr);
    } else if (!content_->graphicsEffect()) {
        // Made only when none is installed, so a repeated call with false keeps the effect already
        // in place.
        auto* transparent = new QGraphicsOpacityEffect(content_);
        transparent->setOpacity(0);
        content_->setGraphicsEffect(transparent);
    }
    // Transparency alone does not stop input: without this attribute, which covers the children
    // too, the unseen rows would still take the clicks meant for the view beneath.
    content_->setAttribute(Qt::WA_TransparentForMouseEvents, !noConnectionViewHidden);
}

// Rebuilds every row from the view model's list rather than comparing old and new. Deleting a row
// widget also takes it out of the layout, so only the stretch is left when the new rows go in.
void CryptosListView::reloadRows()
{
    for (CryptosListItemView* row : rows_) {
        delete row;
    }
    rows_.clear();
    int index = 0;
    for (const auto& item : viewModel_->list()) {
        auto* row = new CryptosListItemView(item);
        connect(row, &CryptosListItemView::tapped, this, [this](qint64 id) { viewModel_->openCryptoDetails(id); });
        // Inserting at a running index keeps the list's order and leaves the stretch last: three
        // rows take places 0 to 2 and the stretch moves to 3.
        rowsLayout_->insertWidget(index++, row);
        rows_.push_back(row);
    }
}
