#pragma once

// The upload engine as the application builds it, over a run data store of
// its own and the sharing-service stand-in, with what the engine tells the
// user collected, and readers of the stand-in's request log.

#include "SharingSim.h"
#include "UntilPosted.h"
#include "core/TestStore.h"
#include "sharing/XMLRPC.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace Upload {

// Waits for a condition while the event loop runs, and sees it within a few
// ms: an upload is a chain of hand-overs between threads, each of which a
// wait that sleeps between looks would hold up.
inline bool Until(const std::function<bool()>& condition, int timeoutMs = 15000)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer look;
    QElapsedTimer waited;
    waited.start();
    bool met = false;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        met = condition();
        if (met || waited.elapsed() > timeoutMs)
            loop.quit();
    });
    look.start(2);
    loop.exec();
    return met;
}

// The picture is one the stand-in serves itself.
const QString Account = QStringLiteral("mira:s3cr3t-pw:Mira Tolsen:/avatars/mira.png");
const QString Login = QStringLiteral("mira");
const QString DisplayName = QStringLiteral("Mira Tolsen");
const QString AvatarPath = QStringLiteral("/avatars/mira.png");
const QString Password = QStringLiteral("s3cr3t-pw");

// What the user is told of a log-in that cannot be sent.
const QString UnsendableLoginText = QStringLiteral(
    "The login name holds a character that cannot be sent to Kelvora (such as a control character). Type the login "
    "name again without it.");
const QString UnsendablePasswordText = QStringLiteral(
    "The password holds a character that cannot be sent to Kelvora (such as a control character). Type the password "
    "again without it.");

// A URL on which nothing listens.
inline QUrl ClosedUrl()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
}

// The calls of a method in the stand-in's log, oldest first.
inline QList<QJsonObject> Calls(const QList<QJsonObject>& log, const QString& method)
{
    QList<QJsonObject> calls;
    for (const QJsonObject& entry : log)
        if (entry.value("method").toString() == method)
            calls.append(entry);
    return calls;
}

inline QStringList Methods(const QList<QJsonObject>& log)
{
    QStringList methods;
    for (const QJsonObject& entry : log)
        methods << entry.value("method").toString();
    return methods;
}

// The sample counts declared by the SendReading calls.
inline QList<int> ChunkSizes(const QList<QJsonObject>& log)
{
    QList<int> sizes;
    for (const QJsonObject& call : Calls(log, "SendReading"))
        sizes << call.value("params").toArray().at(1).toInt();
    return sizes;
}

// Every sample text each series received, in order, over all chunks. A chunk
// of 0 samples holds nothing, whatever its set's text.
inline QVector<QStringList> Uploaded(const QList<QJsonObject>& log, int series)
{
    QVector<QStringList> values(series);
    for (const QJsonObject& call : Calls(log, "SendReading")) {
        const QJsonArray params = call.value("params").toArray();
        const QJsonArray sets = params.at(2).toArray();
        if (params.at(1).toInt() == 0)
            continue;
        for (int i = 0; i < series && i < sets.size(); ++i)
            values[i] << sets.at(i).toString().split(QLatin1Char(','));
    }
    return values;
}

// What the store holds for a series, as the service should receive it: each
// value at its sample number (its X, all of them sample numbers here) from
// the run's first, 0, on; an empty value for each number it lacks.
inline QStringList Expected(const CDataManager& store, int key)
{
    QStringList texts;
    const CDataBranch* series = store.GetDataBranch(key);
    QVector<double> x;
    QVector<double> y;
    series->CopySamples(0, -1, &x, &y);
    for (int i = 0; i < y.size(); ++i) {
        const int place = int(x.at(i));
        while (texts.size() < place)
            texts << QString();
        texts << SampleText(y.at(i));
    }
    return texts;
}

// The engine's waits shortened for tests: a live chunk waits a tenth of the
// usual second for samples. The time-outs of calls and of the picture stay
// as long as the program's: they end only what never comes, and a loaded
// machine must not reach them with what comes.
inline CUploadTimings QuickUploadTimings()
{
    CUploadTimings t;
    t.chunkWaitMs = 100;
    return t;
}

class Fixture
{
public:
    explicit Fixture(const QUrl& url, const CUploadTimings& timings = QuickUploadTimings())
        : engine(CUploadParts {data.store, data.setup, data.hub, url, timings})
        , messages(&data.hub, &CPradovalSignals::GuiModallessMsg)
        , replies(&engine, &XMLRPC::ValidationReplied)
        , errors(&engine, &XMLRPC::ValidationError)
    { }

    // The fixture's waits, holding this thread's timers back when asked.
    bool Wait(const std::function<bool()>& condition, int timeoutMs = 15000)
    {
        return holdTimers ? UntilPosted(condition, timeoutMs) : Until(condition, timeoutMs);
    }

    // A log-in, waited for; true when accepted.
    bool LogIn(const QString& login = Login, const QString& password = Password)
    {
        const int before = replies.count() + errors.count();
        engine.SetLoginName(login);
        engine.SetPassword(password);
        engine.Process(new XMLPacket(XMLPacketLogin));
        if (!Wait([&] { return replies.count() + errors.count() > before; }))
            return false;
        return replies.count() > 0 && replies.last().at(0).toBool() && engine.IsLoggedIn();
    }

    // A series of this kind in the store, holding these samples one after
    // the other at the set-up's rate.
    int AddSeries(int kind, const QVector<double>& values, int rateCode = 7)
    {
        {
            CSetupInfo::Locker lock(&data.setup);
            data.setup.SetRateCode(rateCode);
        }
        const int key = data.store.CreateDataBranch(kind, 0.1, 0, 0, -1);
        Append(key, values);
        return key;
    }
    // Samples appended as a run stores them: X is the sample number, here
    // the one after the series' last.
    void Append(int key, const QVector<double>& values)
    {
        CDataBranch* series = data.store.GetDataBranch(key);
        const int count = series->GetSampleCount();
        const double next = count > 0 ? series->GetXSample(count - 1) + 1 : 0;
        if (!values.isEmpty())
            series->AppendSamples(next, 1.0, values.constData(), values.size());
    }
    // Samples at these sample numbers.
    void AppendAt(int key, const QVector<double>& numbers, const QVector<double>& values)
    {
        data.store.GetDataBranch(key)->AppendSamples(numbers.constData(), values.constData(), values.size());
    }

    // The user-facing texts the engine sent to the main window's message box.
    QStringList Messages() const
    {
        QStringList texts;
        for (const QList<QVariant>& m : messages)
            texts << m.at(1).toString();
        return texts;
    }

    // Waits for a status text (the upload's progress comes from the worker
    // thread, so it is read, not spied).
    bool WaitStatus(const QString& text, int timeoutMs = 30000)
    {
        return Wait([&] { return engine.Status() == text; }, timeoutMs);
    }
    bool WaitCompleted(int timeoutMs = 30000)
    {
        return WaitStatus(XMLRPC::StatusText(XMLRPC::StatusCompleted, 101), timeoutMs);
    }

    // Whether the fixture's waits hold this thread's timers back
    // (UntilPosted), so that no call's time-out goes off while they wait.
    bool holdTimers = false;
    TestStore data;
    XMLRPC engine;
    QSignalSpy messages;
    QSignalSpy replies;
    QSignalSpy errors;
};

} // namespace Upload
