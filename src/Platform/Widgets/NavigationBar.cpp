#include "Platform/Widgets/NavigationBar.h"

#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/PlainButtonText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace ui {

namespace {
constexpr int kEdgeMargin = 8;
constexpr int kItemSpacing = 8;
constexpr int kLargeTitleMargin = 16;

QSize itemSize(QWidget *widget)
{
    // A widget given a size by its screen keeps it; otherwise it takes its natural size.
    return widget->testAttribute(Qt::WA_Resized) ? widget->size() : widget->sizeHint();
}
} // namespace

NavigationBar::NavigationBar(QWidget *parent)
    : QWidget(parent)
    , m_appearance(NavigationBarAppearance::defaultAppearance())
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_largeTitle = new QLabel(this);
    m_largeTitle->setTextFormat(Qt::PlainText);
    m_largeTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_back = new QPushButton(this);
    m_back->setFlat(true);
    m_back->setCursor(Qt::PointingHandCursor);
    connect(m_back, &QPushButton::clicked, this, &NavigationBar::backRequested);
    m_back->hide();
    m_largeTitle->hide();
    refresh();
}

NavigationBarAppearance NavigationBar::appearance() const
{
    return m_appearance;
}

void NavigationBar::setAppearance(const NavigationBarAppearance &appearance)
{
    m_appearance = appearance;
    refresh();
}

bool NavigationBar::prefersLargeTitles() const
{
    return m_appearance.prefersLargeTitles;
}

void NavigationBar::setPrefersLargeTitles(bool prefers)
{
    m_appearance.prefersLargeTitles = prefers;
}

void NavigationBar::setItem(NavigationItem *item, bool largeTitle, const std::optional<QString> &backTitle)
{
    if (m_item != item) {
        takeItemWidgets();
    }
    m_item = item;
    m_largeTitleShown = largeTitle;
    m_backTitle = backTitle;
    refresh();
}

NavigationItem *NavigationBar::item() const
{
    return m_item;
}

bool NavigationBar::showsLargeTitle() const
{
    return m_largeTitleShown;
}

void NavigationBar::setTopInset(int inset)
{
    if (inset == m_topInset) {
        return;
    }
    m_topInset = inset;
    updateGeometry();
    layoutContent();
}

QLabel *NavigationBar::titleLabel() const
{
    return m_title;
}

QLabel *NavigationBar::largeTitleLabel() const
{
    return m_largeTitle;
}

QPushButton *NavigationBar::backButton() const
{
    return m_back;
}

QSize NavigationBar::sizeHint() const
{
    return QSize(375, m_topInset + kBarHeight + (m_largeTitleShown ? kLargeTitleHeight : 0));
}

void NavigationBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_appearance.opaqueBackground) {
        painter.fillRect(rect(), m_appearance.backgroundColor);
    }
    if (m_appearance.shadowColor.isValid() && m_appearance.shadowColor.alpha() > 0) {
        painter.fillRect(QRect(0, height() - 1, width(), 1), m_appearance.shadowColor);
    }
}

void NavigationBar::resizeEvent(QResizeEvent *)
{
    layoutContent();
}

void NavigationBar::takeItemWidgets()
{
    for (const auto &widget : std::as_const(m_shownWidgets)) {
        if (widget && widget->parentWidget() == this) {
            widget->hide();
            widget->setParent(nullptr);
        }
    }
    m_shownWidgets.clear();
}

void NavigationBar::refresh()
{
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, m_appearance.titleColor);
    m_title->setPalette(titlePalette);
    m_title->setFont(m_appearance.titleFont);
    QPalette largePalette = m_largeTitle->palette();
    largePalette.setColor(QPalette::WindowText, m_appearance.largeTitleColor);
    m_largeTitle->setPalette(largePalette);
    m_largeTitle->setFont(m_appearance.largeTitleFont);
    QPalette backPalette = m_back->palette();
    backPalette.setColor(QPalette::ButtonText, m_appearance.tintColor);
    m_back->setPalette(backPalette);
    m_back->setFont(NavigationBarAppearance::defaultFont(17, QFont::Normal));

    const QString title = m_item ? m_item->title() : QString();
    m_largeTitle->setText(title);
    m_largeTitle->setVisible(m_largeTitleShown);
    m_title->setVisible(!m_largeTitleShown);

    const bool showBack = m_backTitle.has_value() && m_item && m_item->leftBarButtonItems().isEmpty()
        && !m_item->hidesBackButton();
    m_back->setText(QStringLiteral("\u2039 ") + plainButtonText(m_backTitle.value_or(QString())));
    m_back->setVisible(showBack);

    takeItemWidgets();
    if (m_item) {
        for (const auto &items : {m_item->leftBarButtonItems(), m_item->rightBarButtonItems()}) {
            for (const BarButtonItem &item : items) {
                QWidget *widget = item.customView();
                if (!widget) {
                    continue; // deleted by its screen
                }
                widget->setParent(this);
                widget->show();
                m_shownWidgets.append(widget);
            }
        }
    }
    updateGeometry();
    layoutContent();
    update();
}

void NavigationBar::layoutContent()
{
    const int rowTop = m_topInset;
    int left = kEdgeMargin;
    int right = width() - kEdgeMargin;
    auto place = [&](QWidget *widget, bool fromRight) {
        const QSize size = itemSize(widget);
        const int y = rowTop + (kBarHeight - size.height()) / 2;
        if (fromRight) {
            right -= size.width();
            widget->setGeometry(right, y, size.width(), size.height());
            right -= kItemSpacing;
        } else {
            widget->setGeometry(left, y, size.width(), size.height());
            left += size.width() + kItemSpacing;
        }
    };
    if (m_back->isVisibleTo(this)) {
        place(m_back, false);
    }
    if (m_item) {
        for (const BarButtonItem &item : m_item->leftBarButtonItems()) {
            if (item.customView()) {
                place(item.customView(), false);
            }
        }
        for (const BarButtonItem &item : m_item->rightBarButtonItems()) {
            if (item.customView()) {
                place(item.customView(), true);
            }
        }
    }
    // The title is centred on the bar, narrowed to the room between the items.
    const int half = qMax(0, qMin(width() / 2 - left, right - width() / 2));
    const QString title = m_item ? m_item->title() : QString();
    m_title->setText(QFontMetrics(m_title->font()).elidedText(title, Qt::ElideRight, 2 * half));
    m_title->setGeometry(width() / 2 - half, rowTop, 2 * half, kBarHeight);
    m_largeTitle->setGeometry(kLargeTitleMargin, rowTop + kBarHeight, qMax(0, width() - 2 * kLargeTitleMargin),
                              kLargeTitleHeight);
}

} // namespace ui
