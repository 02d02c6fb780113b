/*
 * Builds the two legal documents: make looks up the title and locates the bundled file, while
 * marketData and terms supply the key, English title and file name.
 */
#include "Disclaimer.h"

#include "Platform/Core/StringTable.h"

#include <QFileInfo>

#include <utility>

Disclaimer::Disclaimer(QString title, std::optional<QUrl> url)
    : title_(std::move(title))
    , url_(std::move(url))
{
}

Disclaimer Disclaimer::make(const char* titleKey, const char* englishTitle, const char* fileName)
{
    const QString title = StringTable::localizable().localized(QString::fromLatin1(titleKey),
                                                               QString::fromLatin1(englishTitle));
    const QString path = QString::fromLatin1(kDocumentsFolder) + QLatin1Char('/') + QString::fromLatin1(fileName);
    std::optional<QUrl> url;
    if (QFileInfo(path).isFile()) {
        // File classes take ":/documents/terms.html", but a URL needs the scheme, so it becomes
        // "qrc:/documents/terms.html".
        url = QUrl(QStringLiteral("qrc") + path);
    }
    return Disclaimer(title, std::move(url));
}

Disclaimer Disclaimer::marketData()
{
    return make("disclaimer.marketData.title", "Market data", "marketData.html");
}

Disclaimer Disclaimer::terms()
{
    return make("disclaimer.terms.title", "Terms of use", "terms.html");
}
