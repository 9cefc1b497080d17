#pragma once

// The sharing-service stand-in (tools/sharingsim) run as a child process for a
// test program: it listens on a free port of 127.0.0.1, takes failure modes on
// its standard input, writes every call to a JSON-lines log and serves the
// users' pictures.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class SharingSim
{
public:
    // Empty when the stand-in can run here; otherwise why not.
    static QString Unavailable()
    {
        if (QString(VELMO_PYTHON3).isEmpty())
            return QStringLiteral("Python 3 was not found when the build was configured; the stand-in needs it");
        return QString();
    }
    static QString Python() { return QStringLiteral(VELMO_PYTHON3); }
    // The arguments that run a script of the standard library only. Without
    // the site module: a machine's site-packages may import third-party
    // packages at every start (a tenth of a second here), and stay out.
    static QStringList PythonArguments(const QString& script) { return {QStringLiteral("-S"), script}; }

    // The longest the stand-in may take to start, or to answer a command,
    // before it is taken for stuck, in ms. Starting takes half a second of
    // the interpreter's own work, which a loaded machine stretches many times.
    static constexpr int StuckMs = 60000;

    SharingSim() = default;
    ~SharingSim() { Stop(); }
    SharingSim(const SharingSim&) = delete;
    SharingSim& operator=(const SharingSim&) = delete;

    // Starts with the accounts given as LOGIN:PASSWORD:NAME:AVATAR, and any
    // further options of the stand-in.
    bool Start(const QStringList& users, const QStringList& options = {})
    {
        QStringList args = PythonArguments(QStringLiteral(VELMO_SHARINGSIM));
        args << "--log" << LogPath();
        for (const QString& user : users)
            args << "--user" << user;
        args << options;
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(Python(), args);
        if (!m_process.waitForStarted(StuckMs))
            return false;
        const QByteArray line = ReadLine();
        if (!line.startsWith("port "))
            return false;
        m_port = line.mid(5).trimmed().toUShort();
        return m_port != 0;
    }

    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Switches the failure mode ("normal", "delay 1 SendReading", "close", ...).
    bool SetMode(const QString& mode)
    {
        const QByteArray command = "mode " + mode.toUtf8();
        m_process.write(command + "\n");
        return ReadLine() == "ok " + command;
    }

    // Lets every answer a delay holds back go at once.
    bool Release()
    {
        m_process.write("release\n");
        return ReadLine() == "ok release";
    }

    // Switches how the stand-in answers a GET of a user's picture ("picture",
    // "text", "missing", "huge 5000000", "giant", "noanswer").
    bool SetAvatar(const QString& answer)
    {
        const QByteArray command = "avatar " + answer.toUtf8();
        m_process.write(command + "\n");
        return ReadLine() == "ok " + command;
    }

    quint16 Port() const { return m_port; }
    QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)); }

    // Every call the stand-in has seen so far, oldest first. Read on from
    // where the last look ended: the log grows over a whole program, whole
    // runs of samples in it, and tests look at it every few ms. A line not
    // yet written to its end waits for the next look.
    QList<QJsonObject> Log() const
    {
        QFile file(LogPath());
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m_logRead))
            return m_log;
        const QByteArray more = file.readAll();
        int start = 0;
        for (int end = more.indexOf('\n'); end >= 0; end = more.indexOf('\n', start)) {
            const QByteArray line = more.mid(start, end - start).trimmed();
            if (!line.isEmpty())
                m_log.append(QJsonDocument::fromJson(line).object());
            start = end + 1;
        }
        m_logRead += start;
        return m_log;
    }

    QByteArray Errors() { return m_process.readAllStandardError(); }

private:
    QString LogPath() const { return m_dir.filePath("calls.jsonl"); }

    QByteArray ReadLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(StuckMs))
                return QByteArray();
        }
        return m_process.readLine().trimmed();
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    mutable QList<QJsonObject> m_log;
    mutable qint64 m_logRead = 0;
};
