#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Counts the times a widget is told to show, whether or not its parents show: a test that must
// see a short-lived widget (an activity indicator during a fast reload) counts its showing rather
// than reading its visibility at a moment the reload may already have passed.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget* widget)
        : widget_(widget)
    {
        widget->installEventFilter(this);
    }
    ~ShowCounter() override
    {
        if (widget_) {
            widget_->removeEventFilter(this);
        }
    }
    ShowCounter(const ShowCounter&) = delete;
    ShowCounter& operator=(const ShowCounter&) = delete;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent) {
            ++shown;
        }
        return false;
    }
    int shown = 0;

private:
    QPointer<QWidget> widget_;
};
