#pragma once

#include <QWidget>

namespace ui {

// A section header or footer of a TableView, reused like cells. Subclasses put their subviews
// into contentView().
class TableViewHeaderFooterView : public QWidget
{
    Q_OBJECT

public:
    explicit TableViewHeaderFooterView(QWidget *parent = nullptr);

    QWidget *contentView() const { return m_contentView; }
    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString &identifier) { m_reuseIdentifier = identifier; }
    virtual void prepareForReuse() {}

    void setBackgroundColor(const QColor &color);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_contentView = nullptr;
    QString m_reuseIdentifier;
};

} // namespace ui
