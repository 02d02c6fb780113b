#pragma once

#include <QWidget>

namespace ui {

// A section header or footer of a TableView, reused like cells. Subclasses put their subviews
// into contentView().
class TableViewHeaderFooterView : public QWidget
{
    Q_OBJECT

public:
    explicit TableViewHeaderFooterView(QWidget* parent = nullptr);

    QWidget* contentView() const { return contentView_; }
    QString reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(const QString& identifier) { reuseIdentifier_ = identifier; }
    virtual void prepareForReuse() { }

    void setBackgroundColor(const QColor& color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* contentView_ = nullptr;
    QString reuseIdentifier_;
};

} // namespace ui
