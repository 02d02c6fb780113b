#pragma once

#include "Platform/Widgets/LayoutConstraint.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace ui {

// The layout helper's state of one widget (Layout is its interface): as a parent, the
// constraints of its children, its hooks and whether a pass is due; as a child, its solved frame
// and the own sizes its last placement used. Made on first use, deleted with its widget.
class LayoutNode : public QObject
{
public:
    using ConstraintData = LayoutConstraint::Data;

    static LayoutNode* find(const QWidget* widget);
    static LayoutNode* ensure(QWidget* widget);
    // The parent whose passes place the widget: its layout parent when hosted, else its parent.
    static QWidget* layoutParentOf(const QWidget* widget);
    // The widget's frame in its layout parent: the solved one while the widget keeps the geometry
    // it was given, else its geometry.
    static QRectF currentFrame(const QWidget* widget);
    // Runs the due passes of the widget and its descendants (of every widget when null).
    static void layoutIfNeeded(QWidget* root);

    ~LayoutNode() override;

    QWidget* widget() const { return widget_; }
    void addConstraint(std::shared_ptr<ConstraintData> constraint);
    void removeConstraintsOf(const QWidget* view);
    void setNeedsLayout();
    void setLayoutHook(std::function<void()> hook) { hook_ = std::move(hook); }
    void setFirstLayoutHook(std::function<void()> hook) { firstHook_ = std::move(hook); }
    void setHost(QWidget* layoutParent, QWidget* host);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Span {
        qreal min = 0;
        qreal size = 0;
    };
    struct Item;

    explicit LayoutNode(QWidget* widget);

    static void postFlush();
    static void flush(QWidget* root);
    void runPass();
    void solve();
    void resolve(Item& item, int axis, const std::vector<Item>& items);
    void place(Item& item);
    void logBroken(int axis);
    void checkOwnSizes();
    void placeInHost();
    std::optional<Span> sourceSpan(const ConstraintData& constraint, int axis, const std::vector<Item>& items,
                                   bool& pending) const;

    QWidget* widget_;
    // As a parent.
    std::vector<std::shared_ptr<ConstraintData>> constraints_;
    std::function<void()> hook_;
    std::function<void()> firstHook_;
    bool needsLayout_ = false;
    bool laidOut_ = false;
    QSize passSize_;
    // As a child.
    QRectF frame_;
    QRect geometry_;
    bool hasFrame_ = false;
    std::array<std::optional<qreal>, 2> ownSizeUsed_;
    bool loggedBroken_ = false;
    QPointer<QWidget> layoutParent_;
    QPointer<QWidget> host_;
    bool hiddenByParent_ = false;
};

} // namespace ui
