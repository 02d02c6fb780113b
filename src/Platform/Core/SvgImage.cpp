#include "Platform/Core/SvgImage.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {

namespace {

void ensureDefaultSearchPath()
{
    static const bool registered = [] {
        QDir::addSearchPath(QStringLiteral("images"), QStringLiteral(":/images"));
        return true;
    }();
    Q_UNUSED(registered);
}

QHash<QString, QPixmap>& cache()
{
    static QHash<QString, QPixmap> pixmaps;
    return pixmaps;
}

bool isPlainName(const QString& name)
{
    // A name is one file name without folders: "../x" or "/etc/x" never leave the image folders.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String("..") && name != QLatin1String(".");
}

} // namespace

QString SvgImage::filePath(const QString& name)
{
    ensureDefaultSearchPath();
    if (!isPlainName(name)) {
        return {};
    }
    const QFileInfo info(QStringLiteral("images:") + name + QStringLiteral(".svg"));
    return info.exists() ? info.absoluteFilePath() : QString();
}

bool SvgImage::exists(const QString& name)
{
    return !filePath(name).isEmpty();
}

QSize SvgImage::naturalSize(const QString& name)
{
    const QString path = filePath(name);
    if (path.isEmpty()) {
        return {};
    }
    QSvgRenderer renderer(path);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QPixmap SvgImage::pixmap(const QString& name, const QSize& size, const std::optional<QColor>& tint,
                         qreal devicePixelRatio)
{
    if (size.isEmpty()) {
        return {};
    }
    const QString path = filePath(name);
    if (path.isEmpty()) {
        return {};
    }
    const QString key = path + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x')
        + QString::number(size.height()) + QLatin1Char('|') + (tint ? tint->name(QColor::HexArgb) : QString())
        + QLatin1Char('|') + QString::number(devicePixelRatio);
    auto found = cache().constFind(key);
    if (found != cache().constEnd()) {
        return *found;
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
        if (tint) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), *tint);
        }
    }
    image.setDevicePixelRatio(devicePixelRatio);
    QPixmap result = QPixmap::fromImage(image);
    cache().insert(key, result);
    return result;
}

QIcon SvgImage::icon(const QString& name, const std::optional<QColor>& tint, const QSize& size)
{
    const QSize actual = size.isEmpty() ? naturalSize(name) : size;
    QIcon result;
    for (qreal ratio : { 1.0, 2.0 }) {
        const QPixmap image = pixmap(name, actual, tint, ratio);
        if (!image.isNull()) {
            result.addPixmap(image);
        }
    }
    return result;
}

void SvgImage::clearCache()
{
    cache().clear();
}

} // namespace ui
