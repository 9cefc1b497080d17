// The sharing log-in dialog, run through the prompts as the shell runs it,
// logging in to the sharing-service stand-in: its two layouts (the user's
// picture shown, or none), a log-in accepted, refused, not reached or failing
// otherwise, and the log-out.
//
// Font-dependent: the user's name must fit both layouts.

#include "Pictures.h"
#include "PrivateConfig.h"
#include "ScriptedPrompts.h"
#include "UploadFixture.h"
#include "sharing/KelvoraDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace Upload;

namespace {

// Looks a widget up by object name and by type, at any depth below the dialog. A widget of that
// name but of another class is not found either; the result is then null, after a warning that
// names what was looked for.
template <typename T> T* Child(QDialog& dialog, const char* name)
{
    T* child = dialog.findChild<T*>(QLatin1String(name));
    if (!child)
        qWarning("no %s in the dialog", name);
    return child;
}

// Whether a widget shows when its dialog shows.
bool Shown(QDialog& dialog, const char* name)
{
    QWidget* widget = Child<QWidget>(dialog, name);
    // isVisibleTo asks whether the widget, or a parent of it below the dialog, is hidden in its
    // own right, so the answer does not depend on the dialog itself being on the screen.
    return widget && widget->isVisibleTo(&dialog);
}

// The press and release are delivered before this returns, and so is what the button's directly
// connected slots do. The tests rely on that when they check for a closed dialog right after a
// click, with no wait between.
void Click(QDialog& dialog, const char* button)
{
    QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
}

// An account whose login, password and name hold characters beyond the basic
// plane.
const QString WideLogin = QStringLiteral("zo\u00eb\U0001F600");
// U+1F511 takes two UTF-16 units, D83D and DD11, so this password is 6 characters but 7 QChars.
// Code that cut or escaped texts QChar by QChar would break the pair.
const QString WidePassword = QStringLiteral("pa\U0001F511ss\u00df");
const QString WideName = QStringLiteral("Zo\u00eb \U0001F600 Lind");

} // namespace

class TestKelvoraDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Qt Test runs the slots in the order they are declared here. A slot whose name ends in _data
    // is not a test: it fills the table of rows with which the slot of the same name is then run.
    void loggedOutLayoutAsksForNameAndPassword();
    void logInAcceptedClosesAndTheNextOpeningShowsTheUser();
    void theUsersPictureFitsBesideNameAndButtons();
    void aPictureThatArrivesWhileOpenShowsAtOnce();
    void failedLogInShowsWhyAndLetsTheUserTryAgain_data();
    void failedLogInShowsWhyAndLetsTheUserTryAgain();
    void logOutClosesAndTheNextOpeningAsksAgain();
    void okAndCancelCloseAndChangeNothing();
    void textsBeyondTheBasicPlaneAreSentAsTyped();
    void aLogInThatCannotBeSentIsToldAndNothingGoes_data();
    void aLogInThatCannotBeSentIsToldAndNothingGoes();
    void closingWhileWaitingCallsTheLogInOffAtOnce_data();
    void closingWhileWaitingCallsTheLogInOffAtOnce();

private:
    // Opens the dialog through the prompts, as the shell's log-in command
    // does, and runs the steps on it while it is open.
    void Open(Fixture& f, const std::function<void(QDialog&)>& steps)
    {
        // The dialog is shown rather than executed, and the steps run straight through in this
        // handler. The event loop therefore turns only where a step waits, as Until does; an
        // answer from the network cannot reach the dialog between two steps that do not wait.
        CScriptedPrompts prompts;
        prompts.dialogHandler = [&](QDialog& dialog) {
            dialog.show();
            steps(dialog);
            return dialog.result();
        };
        KelvoraDialog::Open(f.engine, prompts, nullptr);
        // Exactly one dialog, of this name, must have been opened by the call.
        QCOMPARE(prompts.dialogs, QStringList {"KelvoraDialog"});
        // The prompts live only as long as this call, so their messages are copied out. The next
        // opening replaces them: a test that checks m_told has to do so before it calls Open
        // again.
        m_told = prompts.messages;
    }
    // Types the credentials, presses "Login" and waits for the dialog to
    // close or to show an answer.
    static bool LogIn(QDialog& dialog, const QString& login, const QString& password)
    {
        // The spy has to exist before the click, or a dialog that closes within the click would go
        // unnoticed and the wait below would depend on the label alone.
        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::keyClicks(Child<QLineEdit>(dialog, "UserNameEdit"), login);
        QTest::keyClicks(Child<QLineEdit>(dialog, "PasswordEdit"), password);
        Click(dialog, "okButton");
        auto* status = Child<QLabel>(dialog, "StatusLabel");
        // True means closed or answered, and the caller tells the two apart by its own spy on
        // finished. When the label already reads something other than the waiting text as the
        // click returns, Until is met at its first look, without turning the event loop. False
        // comes only after its 15 s.
        return Until([&] { return !finished.isEmpty() || status->text() != QLatin1String("Please Wait..."); });
    }

    // Shared by all tests, so its log can hold calls of earlier ones. A test that counts requests
    // notes the log's size first and looks only at what comes after it.
    SharingSim m_sim;
    // What the prompts told while the dialog was last open.
    QList<CScriptedPrompts::Asked> m_told;
};

void TestKelvoraDialog::initTestCase()
{
    // Comes before any Fixture is built, so that no engine here starts on the user's own settings.
    UsePrivateConfigFolder();
    const QString why = SharingSim::Unavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    // The second account is put together in the order of Account: login, password, shown name and
    // picture path, with colons between. A colon inside one of the wide texts would shift the
    // fields after it.
    QVERIFY2(m_sim.Start({Account, QStringLiteral("%1:%2:%3:/avatars/z.png").arg(WideLogin, WidePassword, WideName)}),
        m_sim.Errors().constData());
}

void TestKelvoraDialog::init()
{
    // Runs before each test and each data row, so a mode such as "http500" or "noanswer
    // ValidateUser" left by one of them does not reach the next.
    QVERIFY(m_sim.SetMode("normal"));
    QVERIFY(m_sim.SetAvatar("picture"));
}

void TestKelvoraDialog::loggedOutLayoutAsksForNameAndPassword()
{
    Fixture f(m_sim.Url());
    Open(f, [&](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Kelvora"));
        QCOMPARE(dialog.size(), QSize(405, 149));
        // Equal smallest and largest sizes are what keeps the user from resizing the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(Child<QPushButton>(dialog, "okButton")->text(), QStringLiteral("Login"));
        QCOMPARE(Child<QPushButton>(dialog, "cancelButton")->text(), QStringLiteral("Cancel"));
        QCOMPARE(Child<QLabel>(dialog, "userLabel")->text(), QStringLiteral("Login name:"));
        QCOMPARE(Child<QLabel>(dialog, "passwordLabel")->text(), QStringLiteral("Login password:"));
        for (const char* name : {"UserNameEdit", "PasswordEdit", "userLabel", "passwordLabel"})
            QVERIFY2(Shown(dialog, name), name);
        for (const char* name : {"avatarLabel", "userNameLabel", "StatusLabel"})
            QVERIFY2(!Shown(dialog, name), name);
        QVERIFY(Child<QLineEdit>(dialog, "UserNameEdit")->text().isEmpty());
        auto* password = Child<QLineEdit>(dialog, "PasswordEdit");
        QVERIFY(password->text().isEmpty());
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        Click(dialog, "cancelButton");
    });
}

void TestKelvoraDialog::logInAcceptedClosesAndTheNextOpeningShowsTheUser()
{
    // With no picture to be had, the second opening below shows the layout with an empty avatar,
    // whatever the timing of the fetch.
    QVERIFY(m_sim.SetAvatar("missing"));
    Fixture f(m_sim.Url());
    QSignalSpy loggedIn(&f.engine, &XMLRPC::LoggedInChanged);
    Open(f, [&](QDialog& dialog) {
        QSignalSpy finished(&dialog, &QDialog::finished);
        QVERIFY(LogIn(dialog, Login, Password));
        QCOMPARE(finished.count(), 1);
        // An accepted log-in closes with 0, which is also the value of QDialog::Rejected. The
        // dialog's result thus does not tell whether the user is logged in; the engine's
        // IsLoggedIn does.
        QCOMPARE(finished.first().at(0).toInt(), 0);
        // What was typed does not stay in the closed dialog.
        QVERIFY(Child<QLineEdit>(dialog, "PasswordEdit")->text().isEmpty());
    });
    QVERIFY(f.engine.IsLoggedIn());
    // The shell checks its log-in command.
    QCOMPARE(loggedIn.last().at(0).toBool(), true);
    // The service has no picture of the user.
    QVERIFY(Until([&] { return !f.engine.AvatarPending(); }));

    Open(f, [&](QDialog& dialog) {
        QCOMPARE(Child<QPushButton>(dialog, "okButton")->text(), QStringLiteral("Logout"));
        QCOMPARE(Child<QPushButton>(dialog, "cancelButton")->text(), QStringLiteral("OK"));
        // The name comes from the service's account, "Mira Tolsen", not from the login that was
        // typed, "mira".
        QCOMPARE(Child<QLabel>(dialog, "userNameLabel")->text(), DisplayName);
        // No picture could be had: the avatar is empty.
        auto* avatar = Child<QLabel>(dialog, "avatarLabel");
        // A QLabel holds either a text or a pixmap, so both are checked before the avatar counts
        // as empty.
        QVERIFY(avatar->text().isEmpty());
        QVERIFY(avatar->pixmap(Qt::ReturnByValue).isNull());
        for (const char* name : {"avatarLabel", "userNameLabel"})
            QVERIFY2(Shown(dialog, name), name);
        for (const char* name : {"UserNameEdit", "PasswordEdit", "userLabel", "passwordLabel", "StatusLabel"})
            QVERIFY2(!Shown(dialog, name), name);
        // The password is never put back into a widget, even a hidden one.
        QVERIFY(Child<QLineEdit>(dialog, "PasswordEdit")->text().isEmpty());
        // In this layout the button named cancelButton reads "OK": it closes the dialog and must
        // leave the user logged in, which the check after Open confirms.
        Click(dialog, "cancelButton");
    });
    QVERIFY(f.engine.IsLoggedIn());
}

void TestKelvoraDialog::theUsersPictureFitsBesideNameAndButtons()
{
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    // LogIn returns once the log-in is answered, and the picture is fetched apart from that.
    // Without this wait the dialog could open before there is a picture to measure.
    QVERIFY(Until([&] { return !f.engine.AvatarPicture().isNull(); }));

    Open(f, [&](QDialog& dialog) {
        auto* avatar = Child<QLabel>(dialog, "avatarLabel");
        auto* name = Child<QLabel>(dialog, "userNameLabel");
        auto* buttons = Child<QWidget>(dialog, "widget");
        const QPixmap shown = avatar->pixmap(Qt::ReturnByValue);
        QVERIFY(!shown.isNull());
        // The size of the dialog is fixed: the picture is fitted in, whole,
        // with its shape kept.
        QCOMPARE(dialog.size(), QSize(405, 149));
        // The picture served is square, so equal sides show that fitting it in did not stretch it.
        QCOMPARE(shown.width(), shown.height());
        QVERIFY(shown.height() <= avatar->contentsRect().height());
        QVERIFY(dialog.rect().contains(avatar->geometry()));
        // Nothing covers anything: picture, name and buttons one under the other.
        QVERIFY(avatar->geometry().bottom() < name->geometry().top());
        // QRect::bottom() is the last row inside the rectangle: a label at top 10 with height 90
        // has its bottom at 99, and a neighbour starting at 100 passes. The comparisons also need
        // all three widgets to be direct children of the dialog, as geometry() is relative to the
        // parent.
        QVERIFY(name->geometry().bottom() < buttons->geometry().top());
        QVERIFY(dialog.rect().contains(buttons->geometry()));
        // The name is not cut.
        QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= name->contentsRect().width());
        QVERIFY(name->fontMetrics().height() <= name->contentsRect().height());
        // The picture's middle is its light disc.
        const QImage image = shown.toImage();
        // The exact colour can be asked for because the middle lies inside an evenly coloured
        // area, where scaling has no other colour to mix in.
        QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(240, 200, 80));
        Click(dialog, "cancelButton");
    });
}

void TestKelvoraDialog::aPictureThatArrivesWhileOpenShowsAtOnce()
{
    // The picture is held back while the dialog opens.
    QVERIFY(m_sim.SetAvatar("noanswer"));
    Fixture f(m_sim.Url());
    // The log-in succeeds although its picture never comes: LogIn waits for the reply to the
    // log-in only.
    QVERIFY(f.LogIn());
    Open(f, [&](QDialog& dialog) {
        auto* avatar = Child<QLabel>(dialog, "avatarLabel");
        QVERIFY(avatar->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(m_sim.SetAvatar("picture"));
        f.engine.DownloadUserAvatar(QUrl(f.engine.AvatarUrl()));
        QVERIFY(Until([&] { return !avatar->pixmap(Qt::ReturnByValue).isNull(); }));
        Click(dialog, "cancelButton");
    });
}

void TestKelvoraDialog::failedLogInShowsWhyAndLetsTheUserTryAgain_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("status");
    QTest::newRow("refused") << "sim"
                             << "normal"
                             << "guess"
                             << "Authentification failed.";
    QTest::newRow("not reached") << "closed"
                                 << "normal" << Password << "Network error.";
    // Here the service is reached but answers with an HTTP error; the user reads the same text as
    // when nothing could be reached.
    QTest::newRow("HTTP error") << "sim"
                                << "http500" << Password << "Network error.";
    // An answer that arrives but is not XML-RPC gets a text of its own, with the fault's code and
    // description in brackets.
    QTest::newRow("not XML-RPC") << "sim"
                                 << "wrongroot" << Password
                                 << "Kelvora did not answer the log-in as expected (-32600: parse error: invalid "
                                    "xml-rpc. not conforming to the XML-RPC format.).";
    QTest::newRow("no service address") << "none"
                                        << "normal" << Password
                                        << "No address of the Kelvora service is set, so sharing is off.";
}

void TestKelvoraDialog::failedLogInShowsWhyAndLetsTheUserTryAgain()
{
    QFETCH(QString, service);
    QFETCH(QString, mode);
    QFETCH(QString, password);
    QFETCH(QString, status);
    QVERIFY(m_sim.SetMode(mode));
    Fixture f(service == "sim" ? m_sim.Url() : service == "closed" ? ClosedUrl() : QUrl());
    QSignalSpy loggedIn(&f.engine, &XMLRPC::LoggedInChanged);
    Open(f, [&](QDialog& dialog) {
        QSignalSpy finished(&dialog, &QDialog::finished);
        QVERIFY(LogIn(dialog, Login, password));
        // LogIn is also true when the dialog has closed; an empty spy shows that it was the answer
        // in the label that ended the wait.
        QVERIFY(finished.isEmpty());
        QVERIFY(Shown(dialog, "StatusLabel"));
        QCOMPARE(Child<QLabel>(dialog, "StatusLabel")->text(), status);
        // Everything is enabled again, with what the user typed.
        for (const char* name : {"okButton", "cancelButton", "UserNameEdit", "PasswordEdit"})
            QVERIFY2(Child<QWidget>(dialog, name)->isEnabled(), name);
        QCOMPARE(Child<QLineEdit>(dialog, "UserNameEdit")->text(), Login);
        QCOMPARE(Child<QLineEdit>(dialog, "PasswordEdit")->text(), password);
        Click(dialog, "cancelButton");
        QCOMPARE(finished.count(), 1);
    });
    QVERIFY(!f.engine.IsLoggedIn());
    QVERIFY(!f.engine.HoldsPassword());
    // The engine may signal nothing on a failed log-in, or signal false. Only a last value of true
    // would be wrong, as it would leave the shell showing a user as logged in.
    QVERIFY(loggedIn.isEmpty() || !loggedIn.last().at(0).toBool());
}

void TestKelvoraDialog::logOutClosesAndTheNextOpeningAsksAgain()
{
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    // Made after the log-in, so that the one signal counted below is the log-out's.
    QSignalSpy loggedIn(&f.engine, &XMLRPC::LoggedInChanged);
    Open(f, [&](QDialog& dialog) {
        QSignalSpy finished(&dialog, &QDialog::finished);
        Click(dialog, "okButton"); // "Logout"
        // Checked with no wait between: logging out closes the dialog within the click and does
        // not depend on an answer from the service.
        QCOMPARE(finished.count(), 1);
    });
    QVERIFY(!f.engine.IsLoggedIn());
    QVERIFY(!f.engine.HoldsPassword());
    QVERIFY(f.engine.DisplayName().isEmpty());
    QCOMPARE(loggedIn.count(), 1);
    QCOMPARE(loggedIn.first().at(0).toBool(), false);

    Open(f, [&](QDialog& dialog) {
        QCOMPARE(Child<QPushButton>(dialog, "okButton")->text(), QStringLiteral("Login"));
        QVERIFY(Shown(dialog, "PasswordEdit"));
        QVERIFY(Child<QLineEdit>(dialog, "UserNameEdit")->text().isEmpty());
        QVERIFY(Child<QLineEdit>(dialog, "PasswordEdit")->text().isEmpty());
        Click(dialog, "cancelButton");
    });
}

void TestKelvoraDialog::okAndCancelCloseAndChangeNothing()
{
    Fixture f(m_sim.Url());
    QSignalSpy loggedIn(&f.engine, &XMLRPC::LoggedInChanged);
    // The log's size before the dialog opens. It must be the same after Cancel, which shows that a
    // login typed but not confirmed sends nothing.
    const int mark = m_sim.Log().size();
    Open(f, [&](QDialog& dialog) {
        QTest::keyClicks(Child<QLineEdit>(dialog, "UserNameEdit"), Login);
        Click(dialog, "cancelButton");
    });
    QVERIFY(!f.engine.IsLoggedIn());
    QCOMPARE(m_sim.Log().size(), mark);

    QVERIFY(f.LogIn());
    // Drops the signals of the log-in just made, so that the spy holds only what closing with "OK"
    // might cause.
    loggedIn.clear();
    Open(f, [&](QDialog& dialog) { Click(dialog, "cancelButton"); }); // "OK"
    QVERIFY(f.engine.IsLoggedIn());
    QVERIFY(loggedIn.isEmpty());
}

void TestKelvoraDialog::textsBeyondTheBasicPlaneAreSentAsTyped()
{
    Fixture f(m_sim.Url());
    Open(f, [&](QDialog& dialog) {
        QSignalSpy finished(&dialog, &QDialog::finished);
        // Pasted, as the keyboard gives such characters by other means.
        Child<QLineEdit>(dialog, "UserNameEdit")->insert(WideLogin);
        Child<QLineEdit>(dialog, "PasswordEdit")->insert(WidePassword);
        Click(dialog, "okButton");
        QVERIFY(Until([&] { return !finished.isEmpty(); }));
    });
    QVERIFY(m_told.isEmpty());
    QVERIFY(f.engine.IsLoggedIn());
    QCOMPARE(f.engine.LoginName(), WideLogin);
    QCOMPARE(f.engine.DisplayName(), WideName);
    Open(f, [&](QDialog& dialog) {
        QCOMPARE(Child<QLabel>(dialog, "userNameLabel")->text(), WideName);
        Click(dialog, "cancelButton");
    });
}

void TestKelvoraDialog::aLogInThatCannotBeSentIsToldAndNothingGoes_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    // U+0008 stands in place of the second "3". XML 1.0 allows only tab, line feed and carriage
    // return below U+0020, not even written as a character reference, so an XML-RPC call cannot
    // carry this text.
    QTest::newRow("a control character in the password")
        << Login << QStringLiteral("s3cr\u0008t-pw") << UnsendablePasswordText;
    // 0xD83D is the first half of a surrogate pair and nothing follows it, so the text has no
    // valid encoding. The same unit followed by its second half is fine, as in WidePassword.
    QTest::newRow("a lone half of a pair in the password")
        << Login << Password + QChar(0xD83D) << UnsendablePasswordText;
    // The login is at fault here and the password is good, so the message must name the login.
    QTest::newRow("a control character in the login")
        << QStringLiteral("mi\u001bra") << Password << UnsendableLoginText;
}

void TestKelvoraDialog::aLogInThatCannotBeSentIsToldAndNothingGoes()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, message);
    Fixture f(m_sim.Url());
    const int mark = m_sim.Log().size();
    Open(f, [&](QDialog& dialog) {
        QSignalSpy finished(&dialog, &QDialog::finished);
        Child<QLineEdit>(dialog, "UserNameEdit")->insert(login);
        Child<QLineEdit>(dialog, "PasswordEdit")->insert(password);
        // The refusal comes within the click, before any call is made, so the checks that follow
        // need no wait.
        Click(dialog, "okButton");
        // The dialog stays open with what was typed, to be typed again.
        QVERIFY(finished.isEmpty());
        // The reason is told in a message box through the prompts, checked after Open, and not in
        // the status line that failed calls use.
        QVERIFY(!Shown(dialog, "StatusLabel"));
        for (const char* name : {"okButton", "cancelButton", "UserNameEdit", "PasswordEdit"})
            QVERIFY2(Child<QWidget>(dialog, name)->isEnabled(), name);
        QCOMPARE(Child<QLineEdit>(dialog, "UserNameEdit")->text(), login);
        QCOMPARE(Child<QLineEdit>(dialog, "PasswordEdit")->text(), password);
        // Checked while the dialog is still open: the engine must have dropped the password on
        // refusing it, not only once the user cancels.
        QVERIFY(!f.engine.HoldsPassword());
        Click(dialog, "cancelButton");
    });
    QCOMPARE(m_told.size(), 1);
    QCOMPARE(m_told.first().icon, QMessageBox::Warning);
    QCOMPARE(m_told.first().title, QStringLiteral("Kelvora"));
    QCOMPARE(m_told.first().text, message);
    // Nothing went out.
    QCOMPARE(m_sim.Log().size(), mark);
    // With neither a reply nor an error signalled, the refusal is no failed call: listeners to the
    // engine's log-in signals hear nothing of it.
    QVERIFY(f.replies.isEmpty());
    QVERIFY(f.errors.isEmpty());
    QVERIFY(!f.engine.IsLoggedIn());
}

void TestKelvoraDialog::closingWhileWaitingCallsTheLogInOffAtOnce_data()
{
    // Three ways to close the dialog, which must all have the same effect on a log-in under way.
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("the window closed") << "close";
}

void TestKelvoraDialog::closingWhileWaitingCallsTheLogInOffAtOnce()
{
    QFETCH(QString, how);
    // The service reads the log-in and never answers it.
    QVERIFY(m_sim.SetMode("noanswer ValidateUser"));
    Fixture f(m_sim.Url());
    const int mark = m_sim.Log().size();
    Open(f, [&](QDialog& dialog) {
        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::keyClicks(Child<QLineEdit>(dialog, "UserNameEdit"), Login);
        QTest::keyClicks(Child<QLineEdit>(dialog, "PasswordEdit"), Password);
        Click(dialog, "okButton");
        QVERIFY(Until([&] { return m_sim.Log().size() > mark; }));
        QCOMPARE(Child<QLabel>(dialog, "StatusLabel")->text(), QStringLiteral("Please Wait..."));
        // While the log-in is out, the Login button is disabled so that a second one cannot be
        // started, but Cancel must stay usable: it is one of the ways out tested below.
        QVERIFY(!Child<QPushButton>(dialog, "okButton")->isEnabled());
        QVERIFY(Child<QPushButton>(dialog, "cancelButton")->isEnabled());
        SavePicture(dialog, QStringLiteral("kelvora_dialog_waiting.png"));
        if (how == QLatin1String("Cancel"))
            Click(dialog, "cancelButton");
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        // At once, not when the call's time limit runs out.
        QCOMPARE(finished.count(), 1);
    });
    QVERIFY(!f.engine.IsLoggedIn());
    QVERIFY(!f.engine.HoldsPassword());

    // Nothing of it is left to land later: the next log-in goes out at once,
    // and its answer is the only one.
    QVERIFY(m_sim.SetMode("normal"));
    QVERIFY(f.LogIn());
    // A late answer or error from the log-in called off would be counted here too, making two
    // replies or an error.
    QCOMPARE(f.replies.count(), 1);
    QCOMPARE(f.errors.count(), 0);
    QCOMPARE(Calls(m_sim.Log().mid(mark), "ValidateUser").size(), 2);
}

QTEST_MAIN(TestKelvoraDialog)
#include "tst_kelvora_dialog.moc"
