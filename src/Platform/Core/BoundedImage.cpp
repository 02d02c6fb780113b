#include "Platform/Core/BoundedImage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace ui {

std::optional<QImage> BoundedImage::decode(const QByteArray& bytes, qint64 maxPixels)
{
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * qint64(size.height()) > maxPixels) {
        qWarning("A picture of %d x %d pixels is past the bound and is not shown", size.width(), size.height());
        return std::nullopt;
    }
    // Also for formats whose header tells no size: four bytes a pixel, in whole mebibytes.
    reader.setAllocationLimit(int(std::max<qint64>(1, maxPixels * 4 / (1024 * 1024))));
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning("A picture could not be decoded: %s", qPrintable(reader.errorString()));
        return std::nullopt;
    }
    return image;
}

void BoundedImage::decodeInBackground(const QByteArray& bytes, QObject* context, std::function<void(QImage)> done)
{
    // The context is looked at on the main thread only.
    QThreadPool::globalInstance()->start([bytes, guard = QPointer<QObject>(context), done = std::move(done)]() mutable {
        QImage image = decode(bytes).value_or(QImage());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard = std::move(guard), done = std::move(done), image = std::move(image)] {
                if (guard) {
                    done(image);
                }
            },
            Qt::QueuedConnection);
    });
}

QImage BoundedImage::aspectFilled(const QImage& image, const QSize& pixels)
{
    if (image.isNull() || pixels.isEmpty()) {
        return {};
    }
    const double scale = std::max(double(pixels.width()) / image.width(), double(pixels.height()) / image.height());
    // The part of the picture that the frame shows, whole pixels around the centre.
    const int width = std::clamp(int(std::lround(pixels.width() / scale)), 1, image.width());
    const int height = std::clamp(int(std::lround(pixels.height() / scale)), 1, image.height());
    const int left = (image.width() - width) / 2;
    const int top = (image.height() - height) / 2;
    // A view of that part (no copy); the picture outlives it.
    const QImage source = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage shown(source.constBits() + qsizetype(top) * source.bytesPerLine() + qsizetype(left) * 4, width, height,
                       source.bytesPerLine(), source.format());
    if (shown.size() == pixels) {
        return shown.copy(); // scaled() would hand back the view itself
    }
    return shown.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace ui
