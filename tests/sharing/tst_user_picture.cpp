// The user's picture: fetched after the log-in from the address the service
// gave, decoded in memory and kept by the upload engine until the log-out.
// Addresses that are not http or https, and answers that are no picture, too
// large or too slow, give no picture and tell nobody.

#include "PrivateConfig.h"
#include "UploadFixture.h"

#include <QElapsedTimer>
#include <QImage>

using namespace Upload;

namespace {

// Accounts whose pictures cannot be had, each as the service names it.
struct Elsewhere {
    const char* login;
    QString avatar;
};

QList<Elsewhere> Accounts(const QUrl& closed)
{
    return {
        {"ftp", QStringLiteral("ftp://127.0.0.1/avatars/mira.png")},
        {"file", QStringLiteral("file:///etc/hostname")},
        {"data", QStringLiteral("data:image/png;base64,iVBORw0KGgo=")},
        {"relative", QStringLiteral("avatars/mira.png")},
        {"nohost", QStringLiteral("http:///avatars/mira.png")},
        {"blank", QString()},
        {"closed", closed.toString() + QStringLiteral("/avatars/mira.png")},
    };
}

} // namespace

class TestUserPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pictureArrivesAfterTheLogIn();
    void noPictureAndNoMessageWhenItCannotBeHad_data();
    void noPictureAndNoMessageWhenItCannotBeHad();
    void logOutDropsThePictureAndAFetchUnderWay();

private:
    SharingSim m_sim;
};

void TestUserPicture::initTestCase()
{
    UsePrivateConfigFolder();
    const QString why = SharingSim::Unavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QStringList accounts {Account};
    for (const Elsewhere& account : Accounts(ClosedUrl()))
        accounts << QStringLiteral("%1:pw:Someone:%2").arg(QLatin1String(account.login), account.avatar);
    QVERIFY2(m_sim.Start(accounts), m_sim.Errors().constData());
}

void TestUserPicture::init()
{
    QVERIFY(m_sim.SetAvatar("picture"));
}

void TestUserPicture::pictureArrivesAfterTheLogIn()
{
    Fixture f(m_sim.Url());
    QSignalSpy changed(&f.engine, &XMLRPC::AvatarChanged);
    QVERIFY(f.engine.AvatarPicture().isNull());
    QVERIFY(f.LogIn());
    QVERIFY(Until([&] { return !f.engine.AvatarPending(); }));

    // The stand-in's picture: a light disc on a teal ground, 64 pixels square.
    const QImage picture = f.engine.AvatarPicture().toImage();
    QCOMPARE(picture.size(), QSize(64, 64));
    QCOMPARE(QColor(picture.pixel(32, 32)), QColor(240, 200, 80));
    QCOMPARE(QColor(picture.pixel(1, 1)), QColor(40, 150, 140));
    QCOMPARE(changed.count(), 1);
    QVERIFY(f.Messages().isEmpty());
}

void TestUserPicture::noPictureAndNoMessageWhenItCannotBeHad_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("answer"); // how the stand-in answers for its own picture

    for (const Elsewhere& account : Accounts(QUrl()))
        QTest::newRow(account.login) << QString::fromLatin1(account.login) << "picture";
    QTest::newRow("a web page") << Login << "text";
    QTest::newRow("not found") << Login << "missing";
    QTest::newRow("larger than the cap") << Login << "huge 5000000";
    QTest::newRow("a picture too large to decode") << Login << "giant";
    QTest::newRow("no answer in time") << Login << "noanswer";
}

void TestUserPicture::noPictureAndNoMessageWhenItCannotBeHad()
{
    QFETCH(QString, login);
    QFETCH(QString, answer);
    QVERIFY(m_sim.SetAvatar(answer));
    // Only a picture that never comes waits out a time-out, a short one;
    // every other fetch ends by itself, before the usual one.
    const bool noAnswer = answer == QLatin1String("noanswer");
    CUploadTimings timings = QuickUploadTimings();
    if (noAnswer)
        timings.avatarTimeoutMs = 300;
    Fixture f(m_sim.Url(), timings);
    QSignalSpy changed(&f.engine, &XMLRPC::AvatarChanged);

    QElapsedTimer fetch;
    fetch.start();
    QVERIFY(f.LogIn(login, login == Login ? Password : QStringLiteral("pw")));
    QVERIFY(Until([&] { return !f.engine.AvatarPending(); }));
    // Ended by the time-out (a coarse timer may fire up to 5 % early).
    if (noAnswer)
        QVERIFY2(fetch.elapsed() >= 285, qPrintable(QString::number(fetch.elapsed())));

    QVERIFY(f.engine.AvatarPicture().isNull());
    QCOMPARE(changed.count(), 0);
    QVERIFY(f.Messages().isEmpty());
    QCOMPARE(f.errors.count(), 0);
    // Logged in all the same.
    QVERIFY(f.engine.IsLoggedIn());
}

void TestUserPicture::logOutDropsThePictureAndAFetchUnderWay()
{
    Fixture f(m_sim.Url());
    QSignalSpy changed(&f.engine, &XMLRPC::AvatarChanged);

    // Logged out while the picture is on its way: it never shows.
    QVERIFY(m_sim.SetAvatar("noanswer"));
    QVERIFY(f.LogIn());
    QVERIFY(f.engine.AvatarPending());
    f.engine.DisableKelvora();
    QVERIFY(!f.engine.AvatarPending());
    QVERIFY(f.engine.AvatarPicture().isNull());

    // The next log-in fetches it; the log-out after drops it.
    QVERIFY(m_sim.SetAvatar("picture"));
    QVERIFY(f.LogIn());
    QVERIFY(Until([&] { return !f.engine.AvatarPicture().isNull(); }));
    QCOMPARE(changed.count(), 1);
    f.engine.DisableKelvora();
    QVERIFY(f.engine.AvatarPicture().isNull());
    QCOMPARE(changed.count(), 2);
    QVERIFY(f.Messages().isEmpty());
}

QTEST_MAIN(TestUserPicture)
#include "tst_user_picture.moc"
