#pragma once

#include <QStringList>
#include <QtGlobal>

#include <mutex>

// Collects the warnings Qt's message handler sees while it lives, from any thread, and passes
// every message on to the handler installed before the first collector. Collectors may nest: the
// innermost one collects.
class WarningCollector
{
public:
    WarningCollector()
        : outer_(active())
    {
        const QtMessageHandler old = qInstallMessageHandler(&WarningCollector::handle);
        previous_ = outer_ ? outer_->previous_ : old;
        active() = this;
    }
    ~WarningCollector()
    {
        active() = outer_;
        if (!outer_) {
            qInstallMessageHandler(previous_);
        }
    }
    WarningCollector(const WarningCollector&) = delete;
    WarningCollector& operator=(const WarningCollector&) = delete;

    // The warnings so far.
    QStringList warnings() const
    {
        const std::lock_guard lock(mutex_);
        return warnings_;
    }
    // How many of them contain `part`.
    int count(const QString& part) const { return int(warnings().filter(part).size()); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        WarningCollector* collector = active();
        if (!collector) {
            return;
        }
        if (type == QtWarningMsg) {
            const std::lock_guard lock(collector->mutex_);
            collector->warnings_.append(text);
        }
        if (collector->previous_) {
            collector->previous_(type, context, text);
        }
    }
    static WarningCollector*& active()
    {
        static WarningCollector* current = nullptr;
        return current;
    }

    WarningCollector* outer_;
    QtMessageHandler previous_ = nullptr;
    mutable std::mutex mutex_;
    QStringList warnings_;
};
