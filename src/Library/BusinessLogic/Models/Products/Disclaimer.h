#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// One legal document the application carries as a local HTML file, with the title under which
// the disclaimers screen lists it. Both fields are fixed when the value is made.
class Disclaimer
{
public:
    // "Market data", document "marketData.html".
    static Disclaimer marketData();
    // "Terms of use", document "terms.html".
    static Disclaimer terms();

    // The title in the user's language, looked up when the value was made.
    const QString& title() const { return title_; }
    // The document inside the application's resources; absent when the file is not there.
    const std::optional<QUrl>& url() const { return url_; }

    // The folder of the application's resources that holds the documents.
    static constexpr const char* kDocumentsFolder = ":/documents";

private:
    Disclaimer(QString title, std::optional<QUrl> url);
    static Disclaimer make(const char* titleKey, const char* englishTitle, const char* fileName);

    QString title_;
    std::optional<QUrl> url_;
};
