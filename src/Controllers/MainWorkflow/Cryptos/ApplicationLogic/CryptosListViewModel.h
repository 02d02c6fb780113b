#pragma once

#include "Controllers/MainWorkflow/Cryptos/ApplicationLogic/CryptosLoader.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosListItemViewModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CryptosTransitionDelegate;
class ServiceFactory;

// The cryptocurrency list: loads its rows at once, keeps them live through the price feed for as
// long as it exists, and publishes the header text, whether the no-connection view is hidden and
// the rows, each with its change signal. Main thread only.
class CryptosListViewModel : public QObject
{
    Q_OBJECT

public:
    using Rows = CryptosContentService::Rows;
    using Clock = std::function<QDateTime()>;

    static constexpr const char* kPriceTextColorUnchanged = "#9b9b9b";

    // Takes the content service and an error handler of its own from the factory and starts the
    // first load.
    CryptosListViewModel(ServiceFactory& serviceFactory, std::weak_ptr<CryptosTransitionDelegate> transitionDelegate);
    ~CryptosListViewModel() override;

    bool isNoConnectionViewHidden() const { return isNoConnectionViewHidden_; }
    QString lastUpdateDateString() const { return lastUpdateDateString_; }
    const Rows& list() const { return list_; }
    CryptosLoader& loader() const { return *loader_; }

    // "Now" for an update that carries no price time (the current time by default).
    void setClock(Clock clock) { clock_ = std::move(clock); }

    void loadCryptos();
    // (Re)starts the live prices of the current rows.
    void launchSocket();
    // Hides the no-connection view and writes the newest price minute into the header.
    void updateLastUpdateDate();
    // Takes each update's price time, change and last price into the row of its id.
    void applyPriceUpdates(const std::vector<ProductUpdateModel>& updates);
    // Recomputes every row's price text, colours and bars against the largest absolute change.
    void refreshRows();
    // The price time of the row whose price is newest to the minute (the first such row in list
    // order); none without rows.
    std::optional<QDateTime> latestPriceDate() const;

    // A row was tapped: asks the transition delegate, when it is still there, for its details.
    void openCryptoDetails(qint64 id) const;

    // The price truncated toward zero at `precision` decimals, on its shortest decimal text (not
    // its binary value), padded with zeros: 1234.5678 at 2 reads "1234.56", at 0 "1234".
    static QString priceText(double price, int precision);

signals:
    void isNoConnectionViewHiddenChanged(bool hidden);
    void lastUpdateDateStringChanged(const QString& text);
    void listChanged();

private:
    void setNoConnectionViewHidden(bool hidden);

    bool isNoConnectionViewHidden_ = false;
    QString lastUpdateDateString_;
    Rows list_;
    std::unique_ptr<CryptosLoader> loader_;
    std::weak_ptr<CryptosTransitionDelegate> transitionDelegate_;
    Clock clock_;
    // Lets late answers find out whether the view model is still there.
    std::shared_ptr<CryptosListViewModel*> self_;
};
