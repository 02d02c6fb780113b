#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <vector>

class QWidget;

// The kit's separators (#e9e9e9, one device pixel thick) on a view, painted by that view under its
// children, since no widget can be a fraction of a point thick. Each separator is a placeholder
// child of the view that constraints place like any other view, with its thickness fixed at one
// device pixel; the placeholder draws nothing, the view fills the placeholder's solved frame.
// Owned by the view; it takes the view's layout hook to repaint after each pass.
class HairlineSeparators : public QObject
{
public:
    explicit HairlineSeparators(QWidget* view);

    // A new placeholder: its height is one device pixel for a horizontal line, its width for a
    // vertical one. The caller adds the constraints that place it.
    QWidget* makeSeparator(Qt::Orientation orientation);

    // The lines as painted, in the view's coordinates.
    QList<QRectF> lines() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* view_;
    std::vector<QPointer<QWidget>> separators_;
};
