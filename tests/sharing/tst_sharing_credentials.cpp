// How long each password of a log-in is held: the entered one until a log-in
// takes it over, the checked one until the service answers, the session's
// until the log-out, the process writing no core dump meanwhile; and which
// name the log-in dialog shows.

#include "sharing/SharingCredentials.h"

#include <QTest>

#include <sys/prctl.h>

class TestSharingCredentials : public QObject
{
    Q_OBJECT

private slots:
    void eachPasswordIsHeldOnlyAsLongAsItIsNeeded_data()
    {
        // Steps: e enter "ann"/"secret", E enter "bob"/"other", c begin a check,
        // a the service accepts, r the check fails, f log out.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("holdsPassword");
        QTest::addColumn<QString>("loginName");
        QTest::addColumn<QString>("sessionPassword");
        QTest::addColumn<QString>("checkedPassword");

        QTest::newRow("nothing entered") << "" << false << false << "" << "" << "";
        QTest::newRow("entered") << "e" << false << true << "ann" << "" << "";
        QTest::newRow("being checked") << "ec" << false << true << "ann" << "" << "secret";
        QTest::newRow("accepted") << "eca" << true << true << "ann" << "secret" << "";
        QTest::newRow("refused") << "ecr" << false << false << "ann" << "" << "";
        QTest::newRow("logged out") << "ecaf" << false << false << "ann" << "" << "";
        // A second user's check leaves the open session alone until it succeeds.
        QTest::newRow("other user refused") << "ecaEcr" << true << true << "ann" << "secret" << "";
        QTest::newRow("other user accepted") << "ecaEca" << true << true << "bob" << "other" << "";
        QTest::newRow("log-out during a check") << "ecaEcf" << false << false << "bob" << "" << "";
    }

    void eachPasswordIsHeldOnlyAsLongAsItIsNeeded()
    {
        QFETCH(QString, steps);
        CSharingCredentials credentials;
        for (const QChar step : steps) {
            switch (step.toLatin1()) {
            case 'e':
                credentials.SetEnteredName(QStringLiteral("ann"));
                credentials.SetEnteredPassword(QStringLiteral("secret"));
                break;
            case 'E':
                credentials.SetEnteredName(QStringLiteral("bob"));
                credentials.SetEnteredPassword(QStringLiteral("other"));
                break;
            case 'c':
                credentials.BeginCheck();
                break;
            case 'a':
                credentials.Accept(QStringLiteral("Ann"), QStringLiteral("https://example.invalid/a.png"));
                break;
            case 'r':
                credentials.Refuse();
                break;
            case 'f':
                credentials.Forget();
                break;
            }
        }
        QTEST(credentials.LoggedIn(), "loggedIn");
        QTEST(credentials.HoldsPassword(), "holdsPassword");
        // While a password is held the process writes no core dump.
        QTEST(CSecretHold::Held(), "holdsPassword");
        if (CSecretHold::Held())
            QCOMPARE(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
        // A password only kept leaves the program's allocations as fast as
        // ever: freed memory is overwritten only while one is handled.
        QVERIFY(!CSecretHold::Handled());
        QTEST(credentials.LoginName(), "loginName");
        QTEST(credentials.SessionPassword(), "sessionPassword");
        QTEST(credentials.CheckedPassword(), "checkedPassword");
    }

    void theLogOutForgetsWhoTheUserWas()
    {
        CSharingCredentials credentials;
        credentials.SetEnteredName(QStringLiteral("ann"));
        credentials.SetEnteredPassword(QStringLiteral("secret"));
        credentials.BeginCheck();
        credentials.Accept(QStringLiteral("Ann"), QStringLiteral("https://example.invalid/a.png"));
        QCOMPARE(credentials.DisplayName(), QStringLiteral("Ann"));
        credentials.Forget();
        QVERIFY(credentials.DisplayName().isEmpty());
        QVERIFY(credentials.AvatarUrl().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSharingCredentials)
#include "tst_sharing_credentials.moc"
