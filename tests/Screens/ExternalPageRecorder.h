#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's handlers of the schemes a screen may hand outside while it lives,
// so that a test sees what would have been opened and nothing is launched.
class ExternalPageRecorder : public QObject
{
    Q_OBJECT

public:
    ExternalPageRecorder();
    ~ExternalPageRecorder() override;

    QList<QUrl> opened;

public slots:
    void handle(const QUrl& url);
};
