/*
 * Loads the rows, subscribes to their live prices and turns each batch into display values. A
 * successful load stores the rows, emits listChanged, updates the header and starts the feed. Each
 * feed batch then passes through applyPriceUpdates(), refreshRows() and updateLastUpdateDate(), in
 * that order, since the later steps read what the first one wrote. The rows are shared objects
 * changed in place, so a price update does not emit listChanged.
 */
#include "Controllers/MainWorkflow/Cryptos/ApplicationLogic/CryptosListViewModel.h"

#include "Controllers/MainWorkflow/Cryptos/CryptosTransitionDelegate.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/DateFormatters.h"
#include "Library/Logger/Logger.h"
#include <L10n.h>

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Minutes since 1970, the granularity at which price times are compared.
qint64 minuteOf(const QDateTime& date)
{
    // An invalid date counts as older than any real one. Half of the minimum is used so that the
    // negation and the added 59 below cannot overflow.
    const qint64 seconds = date.isValid() ? date.toSecsSinceEpoch() : std::numeric_limits<qint64>::min() / 2;
    // Rounds down before 1970 too, where plain division would round toward zero: -1 gives minute
    // -1, -60 also gives -1, and -61 gives -2.
    return seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
}

} // namespace

CryptosListViewModel::CryptosListViewModel(ServiceFactory& serviceFactory,
                                           std::weak_ptr<CryptosTransitionDelegate> transitionDelegate)
    : loader_(
        std::make_unique<CryptosLoader>(serviceFactory.makeCryptosContentService(), serviceFactory.makeErrorHandler()))
    , transitionDelegate_(std::move(transitionDelegate))
    , self_(std::make_shared<CryptosListViewModel*>(this))
{
    // This must follow the creation of self_, from which the load's callbacks take their weak
    // pointer.
    loadCryptos();
}

CryptosListViewModel::~CryptosListViewModel()
{
    *self_ = nullptr;
}

void CryptosListViewModel::loadCryptos()
{
    Logger::log(QStringLiteral("The cryptos data is starting to load."), Logger::LogType::default_,
                Logger::Level::info);
    // The callbacks share a small cell holding this object's address, not the object itself.
    // Locking it does not keep the view model alive, so both the lock and the address inside have
    // to be checked.
    std::weak_ptr<CryptosListViewModel*> weakSelf = self_;
    loader_->loadCryptos(
        [weakSelf](Rows rows) {
            const auto self = weakSelf.lock();
            if (!self || !*self) {
                return;
            }
            (*self)->list_ = std::move(rows);
            emit(*self)->listChanged();
            (*self)->updateLastUpdateDate();
            (*self)->launchSocket();
        },
        [weakSelf](const ErrorBuilder&) {
            const auto self = weakSelf.lock();
            if (self && *self) {
                (*self)->setNoConnectionViewHidden(false);
            }
        });
}

void CryptosListViewModel::launchSocket()
{
    // The ids are taken from list_ as it is now, so after the list is replaced this has to run
    // again for the feed to follow the new rows.
    std::vector<qint64> ids;
    ids.reserve(list_.size());
    QStringList texts;
    for (const auto& row : list_) {
        ids.push_back(row->id);
        texts.append(QString::number(row->id));
    }
    Logger::log(QStringLiteral("The cryptos screen launch the socket to continuous loading cryptos with identifiers: [")
                    + texts.join(QStringLiteral(", ")) + QLatin1Char(']'),
                Logger::LogType::default_, Logger::Level::info);
    std::weak_ptr<CryptosListViewModel*> weakSelf = self_;
    loader_->contentService().startUpdates(
        ids,
        [weakSelf](std::vector<ProductUpdateModel> updates) {
            const auto self = weakSelf.lock();
            if (!self || !*self) {
                return;
            }
            (*self)->applyPriceUpdates(updates);
            (*self)->refreshRows();
            (*self)->updateLastUpdateDate();
        },
        [](const ErrorBuilder& error) {
            // A feed error is only logged: the rows keep their last prices and the no-connection
            // view stays as it is.
            Logger::log(
                [&] {
                    return QStringLiteral("Was received the error by loaded the cryptos data from socket: ")
                        + error.localizedDescription();
                },
                Logger::LogType::default_, Logger::Level::error);
        });
}

void CryptosListViewModel::updateLastUpdateDate()
{
    // Runs before the date check, so arriving data hides the view even when the list is empty.
    setNoConnectionViewHidden(true);
    const std::optional<QDateTime> date = latestPriceDate();
    if (!date) {
        return;
    }
    QString text = L10n::pairsDateLabelText1();
    text.replace(QStringLiteral("%@"), DateFormatters::shared().dateTimeCEST.string(*date));
    // Batches whose time formats to the same text send no signal.
    if (text != lastUpdateDateString_) {
        lastUpdateDateString_ = text;
        emit lastUpdateDateStringChanged(text);
    }
}

std::optional<QDateTime> CryptosListViewModel::latestPriceDate() const
{
    std::optional<QDateTime> latest;
    for (const auto& row : list_) {
        const QDateTime& date = row->cryptoDTO.priceDateTime;
        // The strict comparison keeps the earlier row on a tie: 10:05:50 does not replace
        // 10:05:10. An invalid date in the first row is taken at first, then replaced by any valid
        // one. If all are invalid, the result is an invalid date, not an empty optional.
        if (!latest || minuteOf(date) > minuteOf(*latest)) {
            latest = date;
        }
    }
    return latest;
}

void CryptosListViewModel::applyPriceUpdates(const std::vector<ProductUpdateModel>& updates)
{
    for (const auto& row : list_) {
        // The search goes on after a match, so when a batch holds one id twice, the later entry
        // wins. Ids without a row are ignored.
        for (const ProductUpdateModel& update : updates) {
            if (update.id != row->id) {
                continue;
            }
            row->cryptoDTO.priceDateTime = update.priceUpdate ? *update.priceUpdate
                                                              : (clock_ ? clock_() : QDateTime::currentDateTimeUtc());
            row->cryptoDTO.priceChangePct = update.priceChangePct;
            row->cryptoDTO.lastTraded = update.lastTraded;
        }
    }
}

void CryptosListViewModel::refreshRows()
{
    // The maximum needs a pass of its own, because each row's bars are scaled against it. It stays
    // 0 when there are no rows or no price has changed.
    double maxPriceChange = 0;
    for (const auto& row : list_) {
        maxPriceChange = std::max(maxPriceChange, std::abs(row->cryptoDTO.priceChangePct));
    }
    static const QColor unchangedText = colorFromHex(QString::fromLatin1(kPriceTextColorUnchanged));
    for (const auto& row : list_) {
        // Clamping happens before the cast, so a huge 64-bit precision cannot wrap around when
        // narrowed to int.
        row->setPriceStringValue(
            priceText(row->cryptoDTO.lastTraded, int(std::clamp<qint64>(row->cryptoDTO.precision, 0, 17))));
        row->updatePositive(maxPriceChange);
        // For an unchanged row these calls come after updatePositive() and replace the colours and
        // bars it may have set.
        if (row->cryptoDTO.priceChangePct * 100 == 0) {
            row->setPriceColors(Qt::transparent, unchangedText);
            row->setPositiveProgress(0, QString());
            row->setNegativeProgress(0, QString());
        }
        row->updateNegative(maxPriceChange);
    }
}

void CryptosListViewModel::openCryptoDetails(qint64 id) const
{
    if (const auto delegate = transitionDelegate_.lock()) {
        delegate->openCryptoDetails(id);
    }
}

QString CryptosListViewModel::priceText(double price, int precision)
{
    // Clamped again because this function is public and can be called with any precision.
    precision = std::clamp(precision, 0, 17);
    // Infinity and NaN have no decimals to cut or pad, so they leave early.
    if (!std::isfinite(price)) {
        return QString::number(price);
    }
    // The shortest text that reads back as the price, in fixed notation.
    char buffer[400];
    // In fixed notation the longest shortest-form double takes fewer than 330 characters, so the
    // buffer cannot run out.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, price, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    qsizetype point = text.indexOf(QLatin1Char('.'));
    // A whole number comes without a point. 1234 becomes "1234." here, and at precision 2 the
    // padding below makes it "1234.00".
    if (point < 0) {
        point = text.size();
        text.append(QLatin1Char('.'));
    }
    // Cutting the text instead of scaling the number avoids binary error: 0.29 at 2 decimals stays
    // "0.29", though the stored double lies slightly below it.
    text = text.left(point + 1 + precision);
    text = text.leftJustified(point + 1 + precision, QLatin1Char('0'));
    if (precision == 0) {
        text.chop(1);
    }
    // True when the text is nothing but the sign, zeros and, with decimals, the point. "-0.00" has
    // 3 zeros plus 2, its full length of 5, and loses the sign; "-0.01" has only 2 zeros and keeps
    // it.
    if (text.startsWith(QLatin1Char('-')) && text.count(QLatin1Char('0')) + (precision > 0 ? 2 : 1) == text.size()) {
        // A small loss cut to zero reads as zero.
        text.remove(0, 1);
    }
    return text;
}

void CryptosListViewModel::setNoConnectionViewHidden(bool hidden)
{
    // The value starts as false, so a failed first load emits nothing, while the first success
    // emits true. The member is set before the signal, so a listener reading the getter sees the
    // new state.
    if (hidden != isNoConnectionViewHidden_) {
        isNoConnectionViewHidden_ = hidden;
        emit isNoConnectionViewHiddenChanged(hidden);
    }
}
