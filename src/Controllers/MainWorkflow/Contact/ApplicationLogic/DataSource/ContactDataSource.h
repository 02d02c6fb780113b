#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class ContactDataSourceDelegate;

namespace ui {
class MemoryStorage;
}

// The contact page's rows: eight headed sections (0 to 7), a text block in each but section 6,
// which holds the key/value lines, and a last section without header for the version line.
class ContactDataSource
{
public:
    explicit ContactDataSource(std::shared_ptr<ui::MemoryStorage> storage);

    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }
    void setDelegate(const std::weak_ptr<ContactDataSourceDelegate>& delegate) { delegate_ = delegate; }

    // The header texts of the first sections, in order.
    void setHeaders(const QStringList& headers);
    // Adds a text block as the last row of the section.
    void addText(const QString& text, int section);
    // The key/value lines (key first) become the rows of the key/value section, in order.
    void setMiscellaneous(const QList<QPair<QString, QString>>& pairs);

    static constexpr int kMiscellaneousSection = 6;

private:
    std::weak_ptr<ContactDataSourceDelegate> delegate_;
    std::shared_ptr<ui::MemoryStorage> storage_;
};
