#pragma once

#include <QWidget>

namespace ui {

// A section header of a CollectionView, reused like cells: the view calls prepareForReuse()
// before it hands a pooled header out again.
class CollectionReusableView : public QWidget
{
    Q_OBJECT

public:
    explicit CollectionReusableView(QWidget* parent = nullptr);

    QString reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(const QString& identifier) { reuseIdentifier_ = identifier; }
    virtual void prepareForReuse() { }

private:
    QString reuseIdentifier_;
};

} // namespace ui
