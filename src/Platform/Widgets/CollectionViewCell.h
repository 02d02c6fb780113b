#pragma once

#include <QWidget>

namespace ui {

// One item of a CollectionView. Subclasses put their subviews into contentView(); the view
// reuses a cell for other items, calling prepareForReuse() before it hands it out again.
class CollectionViewCell : public QWidget
{
    Q_OBJECT

public:
    explicit CollectionViewCell(QWidget* parent = nullptr);

    QWidget* contentView() const { return contentView_; }
    QString reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(const QString& identifier) { reuseIdentifier_ = identifier; }
    virtual void prepareForReuse() { }

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* contentView_ = nullptr;
    QString reuseIdentifier_;
    bool selected_ = false;
};

} // namespace ui
