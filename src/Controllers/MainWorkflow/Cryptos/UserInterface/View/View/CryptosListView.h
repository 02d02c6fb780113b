#pragma once

#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/View/CryptosNoConnectionView.h"

#include <QWidget>

#include <memory>
#include <vector>

class CryptosListItemView;
class CryptosListViewModel;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// The list's root view: the no-connection view beneath, and over it the header line and the
// scrolling rows. While the view model asks for the no-connection view the rows keep their layout
// but are fully transparent and let input through to it.
class CryptosListView : public QWidget
{
    Q_OBJECT

public:
    explicit CryptosListView(std::shared_ptr<CryptosListViewModel> viewModel, QWidget* parent = nullptr);
    ~CryptosListView() override;

    CryptosNoConnectionView* noConnectionView() const { return noConnectionView_; }
    QWidget* content() const { return content_; }
    QLabel* header() const { return header_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    const std::vector<CryptosListItemView*>& rows() const { return rows_; }
    // The content's opacity, 1 or 0.
    double contentOpacity() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The rows fade out while the no-connection view shows.
    void updateContentOpacity(bool noConnectionViewHidden);
    void reloadRows();

    std::shared_ptr<CryptosListViewModel> viewModel_;
    CryptosNoConnectionView* noConnectionView_;
    QWidget* content_;
    QLabel* header_;
    QScrollArea* scrollArea_;
    QVBoxLayout* rowsLayout_;
    std::vector<CryptosListItemView*> rows_;
};
