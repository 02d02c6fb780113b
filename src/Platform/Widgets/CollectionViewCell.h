#pragma once

#include <QWidget>

namespace ui {

// One item of a CollectionView. Subclasses put their subviews into contentView(); the view
// reuses a cell for other items, calling prepareForReuse() before it hands it out again.
class CollectionViewCell : public QWidget
{
    Q_OBJECT

public:
    explicit CollectionViewCell(QWidget *parent = nullptr);

    QWidget *contentView() const { return m_contentView; }
    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString &identifier) { m_reuseIdentifier = identifier; }
    virtual void prepareForReuse() {}

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected) { m_selected = selected; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_contentView = nullptr;
    QString m_reuseIdentifier;
    bool m_selected = false;
};

} // namespace ui
