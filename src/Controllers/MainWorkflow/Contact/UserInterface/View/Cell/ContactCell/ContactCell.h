#pragma once

#include "Platform/Core/AttributedString.h"
#include "Platform/Widgets/TableViewCell.h"

#include <QUrl>

#include <memory>

class ContactCellViewModel;
class QTextBrowser;

// A text block of the contact page: the text styled with the brand weights at 15 points (light
// by default, black), each "★" drawn as the "star" image, in a read-only text view as high as
// its content, 15 points in from both sides, over a light separator line. Web and e-mail
// addresses and phone numbers show as links in #141e55; a number dials "+" and its digits, any
// other link opens as the application opens addresses.
class ContactCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kSideInset = 15;
    static constexpr qreal kBodySize = 15;

    explicit ContactCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<ContactCellViewModel>& model);

    QTextBrowser* body();
    QWidget* bottomSeparator();

    // The text styled as the body shows it: brand light at the size, black, the weight tags read,
    // each "★" replaced by the star image (an empty one when the image is missing).
    static ui::AttributedString bodyStyle(const QString& text, qreal size);

    // A tapped link: whether the text view's default handling (opening the address) should
    // happen. A "tel" link is dialled here as "tel:+" and its digits, and never handled further.
    bool handleLink(const QUrl& url);

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal bodyHeight(qreal width) const;

    QTextBrowser* body_ = nullptr;
    QWidget* bottomSeparator_ = nullptr;
};
