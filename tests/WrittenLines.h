#pragma once

// Every message written on any thread while it lives, as "category: text"
// ("category!: text" for other than debug lines), for tests of what the
// program writes to its logging categories. Any filter rules a test set are
// dropped when it goes.

#include <QLoggingCategory>
#include <QMutex>
#include <QStringList>

class WrittenLines
{
public:
    WrittenLines()
    {
        QMutexLocker lock(&s_mutex);
        s_lines.clear();
        s_previous = qInstallMessageHandler(&Handle);
    }
    ~WrittenLines()
    {
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    WrittenLines(const WrittenLines&) = delete;
    WrittenLines& operator=(const WrittenLines&) = delete;

    QStringList Lines() const
    {
        QMutexLocker lock(&s_mutex);
        return s_lines;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        QMutexLocker lock(&s_mutex);
        s_lines.append(QStringLiteral("%1%2: %3")
                           .arg(QLatin1String(context.category), type == QtDebugMsg ? QString() : QStringLiteral("!"),
                               message));
    }
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};
