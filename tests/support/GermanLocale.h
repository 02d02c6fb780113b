/*
 * Saves the C locale and the LANG and LC_ALL variables, sets them to German for the object's
 * lifetime, and puts the saved values back on destruction.
 */
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QtGlobal>

#include <clocale>
#include <string>

// Switches the C library, Qt and the environment to a German locale (decimal comma) and back.
class GermanLocale
{
public:
    GermanLocale()
        : previousC_(std::setlocale(LC_ALL, nullptr))
        , previousLang_(qgetenv("LANG"))
        , previousLcAll_(qgetenv("LC_ALL"))
    {
        qputenv("LANG", "de_DE.UTF-8");
        qputenv("LC_ALL", "de_DE.UTF-8");
        // Systems spell the name differently, so the second form is tried when the first fails;
        // active() stays false if neither is installed.
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr || std::setlocale(LC_ALL, "de_DE.utf8") != nullptr;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~GermanLocale()
    {
        std::setlocale(LC_ALL, previousC_.c_str());
        qputenv("LANG", previousLang_);
        qputenv("LC_ALL", previousLcAll_);
        QLocale::setDefault(QLocale::c());
    }
    bool active() const { return active_; }

private:
    std::string previousC_;
    QByteArray previousLang_;
    QByteArray previousLcAll_;
    bool active_ = false;
};
