/*
 * Lays out and fills a watchlist row, and leads its swipe buttons back to the data source that
 * owns it. Columns hang from the right edge by shared offsets, while the name takes the room
 * between the left edge and the first visible column. Most subviews are created by their accessors
 * on first use, and some accessors call others to have something to align with. A binding runs
 * through update, which settles visibility and the name's edges before it sets the texts.
 */
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/WatchlistCell.h"

#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/ProductCellViewModelDelegate.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/WatchlistColumnOffsets.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoCurrency.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/Extensions/ScreenType.h"
#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Library/UI/ReusableViews/View/MetalType.h"
#include "Platform/Widgets/ImageView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;
using Kind = WatchlistCellViewModel::ProductCellViewModelType::Kind;

namespace {

// Distances in points. The name's left edge is computed from these same constants, so changing a
// badge's size moves the name along with it.
constexpr double kInset = 16;
constexpr double kMetalSize = 8;
constexpr double kCryptoIconSize = 12;
constexpr double kBadgeSpacing = 8;

double labelSize()
{
    return screenType() == ScreenType::iPhone5 ? 13 : 14;
}

// Tells which kinds fill the type column; for the others it is hidden and the name may run up to
// the first attribute column. The return after the switch covers a value outside the enumeration.
bool showsTypeColumn(Kind kind)
{
    switch (kind) {
    case Kind::warrant:
    case Kind::miniFuture:
    case Kind::underlying:
    case Kind::etf:
    case Kind::mf: return true;
    case Kind::index:
    case Kind::currencyPair:
    case Kind::preciousMetal:
    case Kind::crypto: return false;
    }
    return false;
}

// None unless the row is a precious metal, its record really holds that model and the pair's name
// maps to a known metal. get_if yields null instead of throwing when the record holds another
// type, so a mismatch just leaves the row without a badge.
std::optional<MetalType> metalOf(const WatchlistCellViewModel& viewModel)
{
    if (viewModel.item.kind != Kind::preciousMetal) {
        return std::nullopt;
    }
    const auto* metal = std::get_if<PreciousMetalDomainModel>(&viewModel.item.record);
    return metal ? metalTypeFromPairName(metal->title) : std::nullopt;
}

std::optional<CryptoCurrency> cryptoOf(const WatchlistCellViewModel& viewModel)
{
    if (viewModel.item.kind != Kind::crypto) {
        return std::nullopt;
    }
    const auto* crypto = std::get_if<CryptoDetailsDTO>(&viewModel.item.record);
    if (!crypto || !crypto->name) {
        return std::nullopt;
    }
    // The first three characters are taken as the currency: "BTC/USD" is looked up as "BTC". A
    // shorter name is used whole.
    return cryptoCurrencyFromRawValue(crypto->name->left(3));
}

// The data source behind a row, when the row, its view model and the data source still exist.
std::shared_ptr<ProductCellViewModelDelegate> dataSourceOf(ui::TableViewCell& row, QString& id)
{
    // The swipe action receives the base type; a row of another class gives null here and the tap
    // does nothing.
    auto* cell = dynamic_cast<WatchlistCell*>(&row);
    const auto viewModel = cell ? cell->viewModel() : nullptr;
    if (!viewModel) {
        return nullptr;
    }
    // Set even when the data source turns out to be gone, so callers use the identifier only after
    // testing the returned pointer. That pointer is shared and keeps the data source alive during
    // the call.
    id = viewModel->id();
    return viewModel->delegate.lock();
}

} // namespace

// The swipe buttons and the separator do not depend on the product, so they are set up here and
// not touched by update.
WatchlistCell::WatchlistCell(QWidget* parent)
    : TableViewCell(parent)
{
    setupSwipeButtons();
    bottomSeparator_ = new HairlineView(colorFromHex(QStringLiteral("e9e9e9")), contentView());
    bottomSeparator_->show();
    Layout::equal(bottomSeparator_, A::height, 1);
    Layout::equal(bottomSeparator_, A::width, ui::Screen::main().bounds().width() - 32);
    Layout::equal(bottomSeparator_, A::centerX, contentView(), A::centerX);
    Layout::equal(bottomSeparator_, A::bottom, contentView(), A::bottom);
}

// The actions capture nothing and look up the view model at the moment of the tap, so they stay
// right when the row is bound to another product.
void WatchlistCell::setupSwipeButtons()
{
    // Each button reaches the row it was tapped on and answers true: the buttons close.
    ui::SwipeButton remove;
    remove.imageName = QStringLiteral("watchlistDelete");
    remove.action = [](ui::TableViewCell& row) {
        QString id;
        if (const auto dataSource = dataSourceOf(row, id)) {
            dataSource->deleteSelected(id);
        }
        return true;
    };
    ui::SwipeButton alert;
    alert.imageName = QStringLiteral("watchlistAlert");
    alert.action = [](ui::TableViewCell& row) {
        QString id;
        if (const auto dataSource = dataSourceOf(row, id)) {
            dataSource->alertSelected(id);
        }
        return true;
    };
    setRightSwipeButtons({ std::move(remove), std::move(alert) });
}

// Spans 4 to 12 points from the left, clear of the name's inset of 16, and the radius of 4 makes
// the 8-point square a circle. It is not shown here: update decides its visibility on each
// binding.
QWidget* WatchlistCell::notificationDotView()
{
    if (!notificationDotView_) {
        notificationDotView_ = new QWidget(contentView());
        ui::ViewLook* look = ui::ViewLook::of(notificationDotView_);
        look->setBackgroundColor(colorFromHex(QStringLiteral("971B2F")));
        look->setCornerRadius(4);
        Layout::equal(notificationDotView_, A::width, 8);
        Layout::equal(notificationDotView_, A::height, 8);
        Layout::equal(notificationDotView_, A::left, contentView(), A::left, 4);
        Layout::equal(notificationDotView_, A::centerY, contentView(), A::centerY);
    }
    return notificationDotView_;
}

ui::Label* WatchlistCell::nameLabel()
{
    if (!nameLabel_) {
        nameLabel_ = makeKitLabel(contentView(), labelSize(), BrandFontWeight::light, QStringLiteral("#141e55"),
                                  Qt::AlignLeft | Qt::AlignVCenter);
        nameLabel_->show();
        // This constraint is kept, unlike the vertical ones, because placeName moves it whenever a
        // badge or icon comes or goes.
        nameLeft_ = Layout::equal(nameLabel_, A::left, contentView(), A::left, kInset);
        Layout::equal(nameLabel_, A::top, contentView(), A::top);
        Layout::equal(nameLabel_, A::height, contentView(), A::height);
    }
    return nameLabel_;
}

namespace {

// Fixes what the columns have in common, the font and the vertical centre; each caller still has
// to bind the horizontal edges.
ui::Label* makeColumnLabel(QWidget* content, const char* colorHex, Qt::Alignment alignment)
{
    auto* label = makeKitLabel(content, labelSize(), BrandFontWeight::light, QString::fromLatin1(colorHex),
                               alignment | Qt::AlignVCenter);
    label->show();
    Layout::equal(label, A::centerY, content, A::centerY);
    return label;
}

} // namespace

// The offsets are numbered from the right: 0 is the change, 1 the price, 2 and 3 the second and
// first attribute, and 4 the type. The section header uses the same offsets, so an index changed
// here alone would put the cells out of line with their headings.
ui::Label* WatchlistCell::typeLabel()
{
    if (!typeLabel_) {
        typeLabel_ = makeColumnLabel(contentView(), "999999", Qt::AlignRight);
        Layout::equal(typeLabel_, A::right, contentView(), A::right, watchlistColumnOffsets()[4]);
    }
    return typeLabel_;
}

ui::Label* WatchlistCell::firstAttribute()
{
    if (!firstAttribute_) {
        firstAttribute_ = makeColumnLabel(contentView(), "#4c4c4c", Qt::AlignLeft);
        Layout::equal(firstAttribute_, A::right, contentView(), A::right, watchlistColumnOffsets()[3]);
    }
    return firstAttribute_;
}

// Bound on both sides, from 2 points after the first attribute to its own offset, so its width
// follows from the offsets and not from its text. The call to firstAttribute creates that label if
// needed.
ui::Label* WatchlistCell::secondAttribute()
{
    if (!secondAttribute_) {
        secondAttribute_ = makeColumnLabel(contentView(), "#4c4c4c", Qt::AlignRight);
        Layout::equal(secondAttribute_, A::left, firstAttribute(), A::right, 2);
        Layout::equal(secondAttribute_, A::right, contentView(), A::right, watchlistColumnOffsets()[2]);
    }
    return secondAttribute_;
}

// Starts 2 points after the second attribute, which in turn needs the first: asking for the price
// on a new row creates all three labels.
ui::Label* WatchlistCell::priceLabel()
{
    if (!priceLabel_) {
        priceLabel_ = makeColumnLabel(contentView(), "#4c4c4c", Qt::AlignRight);
        Layout::equal(priceLabel_, A::left, secondAttribute(), A::right, 2);
        Layout::equal(priceLabel_, A::right, contentView(), A::right, watchlistColumnOffsets()[1]);
    }
    return priceLabel_;
}

ui::Label* WatchlistCell::changesLabel()
{
    if (!changesLabel_) {
        changesLabel_ = makeColumnLabel(contentView(), "#4c4c4c", Qt::AlignLeft);
        Layout::equal(changesLabel_, A::right, contentView(), A::right, watchlistColumnOffsets()[0]);
    }
    return changesLabel_;
}

// A circle, as the radius is half of the 8-point size. The fill and border colours depend on the
// metal and are set by update, which also shows it.
QWidget* WatchlistCell::metalView()
{
    if (!metalView_) {
        metalView_ = new QWidget(contentView());
        ui::ViewLook* look = ui::ViewLook::of(metalView_);
        look->setClipsToBounds(true);
        look->setCornerRadius(4);
        look->setBorderWidth(0.5);
        Layout::equal(metalView_, A::width, kMetalSize);
        Layout::equal(metalView_, A::height, kMetalSize);
        Layout::equal(metalView_, A::centerY, contentView(), A::centerY);
        Layout::equal(metalView_, A::left, contentView(), A::left, kInset);
    }
    return metalView_;
}

// Starts at the same inset as the metal badge; the two never show together, since a row has one
// kind. At 12 points with a radius of 4 it is a rounded square.
ui::ImageView* WatchlistCell::cryptoIconImageView()
{
    if (!cryptoIconImageView_) {
        cryptoIconImageView_ = new ui::ImageView(contentView());
        ui::ViewLook* look = ui::ViewLook::of(cryptoIconImageView_);
        look->setClipsToBounds(true);
        look->setCornerRadius(4);
        Layout::equal(cryptoIconImageView_, A::width, kCryptoIconSize);
        Layout::equal(cryptoIconImageView_, A::height, kCryptoIconSize);
        Layout::equal(cryptoIconImageView_, A::centerY, contentView(), A::centerY);
        Layout::equal(cryptoIconImageView_, A::left, contentView(), A::left, kInset);
    }
    return cryptoIconImageView_;
}

void WatchlistCell::placeName(double left)
{
    // Called for its side effect: nameLeft_ is assigned when the label is created, so the label
    // must exist before the constant is set.
    nameLabel();
    nameLeft_.setConstant(left);
}

void WatchlistCell::boundNameRight(bool toTypeColumn)
{
    // An empty optional equals neither true nor false, so the first binding always gets past this
    // test. Later ones return here while the column stays the same, for instance from a warrant to
    // an ETF.
    if (nameRightOnTypeColumn_ == toTypeColumn) {
        return;
    }
    // The old bound goes before the new one is made; with both in place the name would be tied to
    // two columns at once.
    nameRight_.remove();
    QWidget* column = toTypeColumn ? static_cast<QWidget*>(typeLabel()) : firstAttribute();
    // Ends 8 points before the column: a name running into it covered the currency or type.
    nameRight_ = Layout::equal(nameLabel(), A::right, column, A::left, -8);
    nameRightOnTypeColumn_ = toTypeColumn;
}

void WatchlistCell::update(const std::shared_ptr<WatchlistCellViewModel>& viewModel)
{
    // Stored before the null test, so that a row bound to null loses its former product and its
    // swipe buttons no longer act on it.
    viewModel_ = viewModel;
    if (!viewModel) {
        return;
    }
    const WatchlistCellViewModel& row = *viewModel;

    const bool typeShown = showsTypeColumn(row.item.kind);
    typeLabel()->setVisible(typeShown);
    boundNameRight(typeShown);

    // Without a badge the name starts at 16, after a metal badge at 16 + 8 + 8 = 32, and after a
    // cryptocurrency icon at 16 + 12 + 8 = 36.
    double nameLeft = kInset;
    if (const std::optional<MetalType> metal = metalOf(row)) {
        const MetalColors metalColors = colors(*metal);
        QWidget* badge = metalView();
        ui::ViewLook::of(badge)->setBackgroundColor(metalColors.fill);
        ui::ViewLook::of(badge)->setBorderColor(metalColors.border);
        badge->show();
        nameLeft = kInset + kMetalSize + kBadgeSpacing;
    } else if (metalView_) {
        // The member is tested directly, since calling metalView() would create a badge just to
        // hide it. The icon below is handled in the same way.
        metalView_->hide();
    }
    if (const std::optional<CryptoCurrency> crypto = cryptoOf(row)) {
        ui::ImageView* icon = cryptoIconImageView();
        // The currency's raw value doubles as the image name, so a new currency needs an image of
        // that name.
        icon->setImageName(rawValue(*crypto));
        icon->show();
        nameLeft = kInset + kCryptoIconSize + kBadgeSpacing;
    } else if (cryptoIconImageView_) {
        cryptoIconImageView_->hide();
    }
    // Runs on every binding, also with the plain inset, so a reused row gives back the space of an
    // earlier badge or icon.
    placeName(nameLeft);

    nameLabel()->setText(row.title());
    typeLabel()->setText(row.typeText());
    firstAttribute()->setText(row.firstAttributeText());
    secondAttribute()->setText(row.secondAttributeText());
    priceLabel()->setText(row.priceText());
    changesLabel()->setAttributedText(row.changeText());
    notificationDotView()->setVisible(row.hasNotification());
}
