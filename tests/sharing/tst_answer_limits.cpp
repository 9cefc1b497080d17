// Answers of the sharing service, and the user's picture, that never end:
// sent in chunks, with no length, after a length that lies, or packed to
// unpack to hundreds of MB. Each is cut off at its cap as it arrives,
// whatever its framing, so the program's memory stays within a few MB of
// what it was; the log-in or the picture then simply fails.

#include "PrivateConfig.h"
#include "UploadFixture.h"

#include <QFile>

using namespace Upload;

namespace {

// A field of /proc/self/status, in bytes.
qint64 StatusBytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// The peak of resident memory starts again from what is resident now.
bool ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// How far resident memory may rise over the fetch: the cap (4 MiB for the
// picture, far less for a call) and the pieces of it on their way.
constexpr qint64 MaxRise = 16 << 20;

} // namespace

class TestAnswerLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void anAnswerWithoutEndIsCutOffAtItsCap_data();
    void anAnswerWithoutEndIsCutOffAtItsCap();

private:
    SharingSim m_sim;
};

void TestAnswerLimits::initTestCase()
{
    UsePrivateConfigFolder();
    const QString why = SharingSim::Unavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    if (!ResetPeak() || StatusBytes("VmHWM") <= 0)
        QSKIP("the peak of resident memory cannot be read here");
    QVERIFY2(m_sim.Start({Account}), m_sim.Errors().constData());
}

void TestAnswerLimits::init()
{
    QVERIFY(m_sim.SetMode("normal"));
    QVERIFY(m_sim.SetAvatar("picture"));
}

void TestAnswerLimits::anAnswerWithoutEndIsCutOffAtItsCap_data()
{
    QTest::addColumn<bool>("picture"); // the user's picture, or the answer to the log-in
    QTest::addColumn<QString>("framing");
    for (const char* framing : {"chunked", "unframed", "lying", "compressed"}) {
        QTest::addRow("the picture, %s", framing) << true << QString::fromLatin1(framing);
        QTest::addRow("the log-in's answer, %s", framing) << false << QString::fromLatin1(framing);
    }
}

void TestAnswerLimits::anAnswerWithoutEndIsCutOffAtItsCap()
{
    QFETCH(bool, picture);
    QFETCH(QString, framing);
    Fixture f(m_sim.Url());
    // The network layer is loaded, and the picture fetched, once before.
    QVERIFY(f.LogIn());
    QVERIFY(Until([&] { return !f.engine.AvatarPending(); }));
    f.engine.DisableKelvora();

    if (picture)
        QVERIFY(m_sim.SetAvatar(framing));
    else
        QVERIFY(m_sim.SetMode(framing + QStringLiteral(" ValidateUser")));
    const qint64 before = StatusBytes("VmRSS");
    QVERIFY(ResetPeak());
    const bool accepted = f.LogIn();
    if (picture)
        QVERIFY(Until([&] { return !f.engine.AvatarPending(); }, 30000));
    const qint64 rise = StatusBytes("VmHWM") - before;

    QVERIFY2(rise < MaxRise, qPrintable(QStringLiteral("%1 MB more").arg(double(rise) / (1 << 20), 0, 'f', 1)));
    if (picture) {
        QVERIFY(accepted);
        QVERIFY(f.engine.AvatarPicture().isNull());
    } else {
        QVERIFY(!accepted);
        QVERIFY(!f.engine.HoldsPassword());
    }
}

QTEST_MAIN(TestAnswerLimits)
#include "tst_answer_limits.moc"
