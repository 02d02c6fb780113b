#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>
#include <optional>

class QObject;

namespace ui {

// Pictures from outside (a server's promotion picture) within fixed bounds: a picture is decoded
// only when its size is within kMaxPixels (the size is read from its header first, and the
// decoder may not allocate more), and it is fitted to its frame by scaling only the part that
// is shown, so that what is made is never larger than the frame. A picture past the bound, or
// one that does not decode, is dropped as a failed load (a null image).
class BoundedImage
{
public:
    // 4096 x 2048 pixels: 32 MiB decoded.
    static constexpr qint64 kMaxPixels = 4096LL * 2048LL;

    // The decoded picture; none when the bytes are no picture or it has more than maxPixels.
    static std::optional<QImage> decode(const QByteArray& bytes, qint64 maxPixels = kMaxPixels);

    // decode() on a worker thread; done gets the picture (null when decode() gives none) on
    // the main thread, unless the context has gone by then.
    static void decodeInBackground(const QByteArray& bytes, QObject* context, std::function<void(QImage)> done);

    // The picture scaled, keeping its proportions, to fill a frame of the given pixels and cut
    // to it around its centre; null for a null picture or an empty frame.
    static QImage aspectFilled(const QImage& image, const QSize& pixels);
};

} // namespace ui
