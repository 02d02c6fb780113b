/*
 * Gathers the contact page's texts and hands them to the output in one synchronous pass: headers,
 * text blocks, then key/value lines. The output is held weakly and locked anew for each of the
 * three steps, so once it is gone the remaining steps are skipped.
 */
#include "Controllers/MainWorkflow/Contact/ApplicationLogic/Interactor/ContactInteractor.h"

#include "Controllers/MainWorkflow/Contact/ApplicationLogic/Interactor/ContactInfoBuilder.h"
#include "Controllers/MainWorkflow/Contact/ApplicationLogic/Interactor/ContactInteractorOutput.h"
#include "Platform/Core/Bundle.h"

void ContactInteractor::loadContent()
{
    const ContactInfoBuilder builder;
    if (auto output = output_.lock()) {
        output->setHeaders(builder.headers());
    }
    QList<QPair<int, QString>> texts;
    // Section 6 is absent from the list because it holds the key/value lines. The key number is
    // the section plus one: section 0 reads "contact.item.1" and section 7 reads "contact.item.8".
    for (int section : kTextSections) {
        if (section == kVersionSection) {
            // The version is joined on directly, so any space between label and number has to be
            // part of the table's text.
            texts.append({ section, builder.text(QStringLiteral("contact.item.9")) + appVersion() });
        } else {
            texts.append({ section, builder.text(QStringLiteral("contact.item.%1").arg(section + 1)) });
        }
    }
    if (auto output = output_.lock()) {
        for (const auto& [section, text] : texts) {
            output->addText(text, section);
        }
    }
    if (auto output = output_.lock()) {
        output->setMiscellaneous(builder.miscellaneous());
    }
}

QString ContactInteractor::appVersion()
{
    // An unreadable bundle must not keep the page from loading; the version line then shows its
    // label alone.
    try {
        return Bundle::main().optionalString(QStringLiteral("CFBundleShortVersionString")).value_or(QString());
    } catch (const Bundle::LoadError&) {
        return {};
    }
}
