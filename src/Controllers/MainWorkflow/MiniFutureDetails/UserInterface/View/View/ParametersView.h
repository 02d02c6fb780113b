#pragma once

#include <QScrollArea>

class QVBoxLayout;
struct MiniFutureDetailsViewModel;

// The mini-future details page's grid: a vertically scrolling column of twelve rows on white, the
// price summary, the traded volume and ten key figures (valor, financing level, stop-loss level,
// distance to it, expiry, extended trading hours, closing, ratio, currency, leverage). Every
// update builds all twelve afresh: the page rebuilds it at most once per feed batch (3 s).
class ParametersView : public QScrollArea
{
    Q_OBJECT

public:
    explicit ParametersView(QWidget* parent = nullptr);

    // The column the rows stand in, top to bottom, each its natural height, the view's width.
    QWidget* containerView() const { return containerView_; }
    // The rows in order (empty before the first update).
    QList<QWidget*> rows() const;

    void update(const MiniFutureDetailsViewModel& viewModel);

private:
    void setup();

    QWidget* containerView_ = nullptr;
    QVBoxLayout* stack_ = nullptr;
};
