// The manual X value dialog as the window manager runs it: its prompt names
// the X quantity, a typed value comes back with OK or Enter, every other way
// of closing it gives no value, an entry that is no number (an empty one
// included) cannot be confirmed, and a decimal comma that the field takes in
// the user's locale is the number that comes back.

#include "TestMetaType.h"
#include "ScriptedPrompts.h"
#include "PrivateConfig.h"

#include "setup/ManualXValueDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the dialog with simulated keys and clicks and reads its widgets back by object name. Some
// tests build the dialog directly; the others call Ask, where a handler set in the scripted
// prompts takes the place of the modal loop: it is given the dialog, shows it, sends the input and
// returns the result code for Ask to act on. Every test makes its own dialog or prompts, so
// nothing passes between them but the private configuration folder, which is set up first.
QLineEdit* Field(QDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("valueLineEdit"));
}

// The button is found by its standard role, so a changed or translated caption does not matter
// here.
QPushButton* Button(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}

enum class Close { OkButton, Enter, CancelButton, Escape, CloseWindow };

} // namespace

// Close is a column type in a data table below, and addColumn and QFETCH work only with types the
// meta-type system knows.
VELMO_TEST_OWN_METATYPE(Close)

class TestManualXValueDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void thePromptNamesTheQuantityAndTypingGoesToTheField_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("distance") << "Distance" << "Enter next Distance value";
        // An empty title leaves the words around it as they are, hence the two spaces in the
        // expected prompt.
        QTest::newRow("no title") << "" << "Enter next  value";
    }
    void thePromptNamesTheQuantityAndTypingGoesToTheField()
    {
        QFETCH(QString, title);
        QFETCH(QString, prompt);
        CManualXValueDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString());
        dialog.setValueTitle(title);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("nextvalueLabel"))->text(), prompt);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The cast gives both sides of the comparison the same pointer type, which QCOMPARE needs.
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(Field(dialog)));
        // The keys go to whatever holds the focus, not to the field by name, so this shows that a
        // user can type at once without clicking.
        QTest::keyClicks(dialog.focusWidget(), QStringLiteral("4.25"));
        QCOMPARE(Field(dialog)->text(), QStringLiteral("4.25"));
    }

    void onlyOkAndEnterGiveTheTypedValue_data()
    {
        QTest::addColumn<Close>("close");
        QTest::addColumn<bool>("given");
        QTest::newRow("OK") << Close::OkButton << true;
        QTest::newRow("Enter") << Close::Enter << true;
        QTest::newRow("Cancel") << Close::CancelButton << false;
        QTest::newRow("Escape") << Close::Escape << false;
        QTest::newRow("window closed") << Close::CloseWindow << false;
    }
    void onlyOkAndEnterGiveTheTypedValue()
    {
        QFETCH(Close, close);
        QFETCH(bool, given);
        CScriptedPrompts prompts;
        // -1 is neither Accepted (1) nor Rejected (0), so a handler that never ran, or a dialog
        // left open, fails the check on the result.
        int result = -1;
        prompts.dialogHandler = [&](QDialog& dialog) {
            dialog.show();
            QTest::keyClicks(Field(dialog), QStringLiteral("12.5"));
            switch (close) {
            case Close::OkButton:
                QTest::mouseClick(Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
                break;
            case Close::Enter:
                // The key goes to the field, not to the button: Enter has to confirm from where
                // the user is typing.
                QTest::keyClick(Field(dialog), Qt::Key_Return);
                break;
            case Close::CancelButton:
                QTest::mouseClick(Button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
                break;
            case Close::Escape:
                QTest::keyClick(Field(dialog), Qt::Key_Escape);
                break;
            case Close::CloseWindow:
                dialog.close();
                break;
            }
            // What exec() would have returned, once the dialog is closed.
            result = dialog.isVisible() ? -1 : dialog.result();
            return result;
        };
        // A refused dialog must leave the caller's number untouched, which the odd starting value
        // makes visible.
        double value = -1.0;
        QCOMPARE(CManualXValueDialog::Ask(prompts, QStringLiteral("Distance"), &value), given);
        QCOMPARE(result, given ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(value, given ? 12.5 : -1.0);
        QCOMPARE(prompts.dialogs, QStringList {QStringLiteral("CManualXValueDialog")});
    }

    void anEntryThatIsNoNumberCannotBeConfirmed_data()
    {
        QTest::addColumn<QString>("typed");
        // Each entry could still grow into a number, such as "-" into -5 or "1e" into 1e3, so it
        // can be typed but is not yet complete.
        QTest::newRow("empty") << "";
        QTest::newRow("a sign alone") << "-";
        QTest::newRow("an exponent without digits") << "1e";
    }
    void anEntryThatIsNoNumberCannotBeConfirmed()
    {
        QFETCH(QString, typed);
        CScriptedPrompts prompts;
        // Both flags start at the opposite of what is expected, so the test cannot pass if the
        // handler is not called.
        bool okEnabled = true;
        bool stillOpen = false;
        prompts.dialogHandler = [&](QDialog& dialog) {
            dialog.show();
            QTest::keyClicks(Field(dialog), typed);
            okEnabled = Button(dialog, QDialogButtonBox::Ok)->isEnabled();
            // A disabled OK button is not enough: Enter must not close the dialog by another way
            // either.
            QTest::keyClick(Field(dialog), Qt::Key_Return);
            stillOpen = dialog.isVisible();
            // The user gives up.
            QTest::keyClick(Field(dialog), Qt::Key_Escape);
            return dialog.result();
        };
        double value = -1.0;
        QVERIFY(!CManualXValueDialog::Ask(prompts, QStringLiteral("Volume"), &value));
        QVERIFY(!okEnabled);
        QVERIFY(stillOpen);
        QCOMPARE(value, -1.0);
    }

    // The program's one number rule, whatever the system's locale: a German
    // desktop's decimal comma, typed, becomes the point the field takes.
    void aTypedDecimalCommaBecomesThePointWhateverTheLocale()
    {
        ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
        CManualXValueDialog dialog;
        dialog.show();
        QTest::keyClicks(Field(dialog), QStringLiteral("2,75"));
        QCOMPARE(Field(dialog)->text(), QStringLiteral("2.75"));
        QVERIFY(Button(dialog, QDialogButtonBox::Ok)->isEnabled());
        // In German notation the point groups thousands, so reading the field's text by the
        // locale's rules would not give 2.75.
        QCOMPARE(dialog.getValue(), 2.75);
        // Simulated keys add to the text already there, so the field is emptied before each new
        // number.
        Field(dialog)->clear();
        QTest::keyClicks(Field(dialog), QStringLiteral("0.5"));
        QCOMPARE(dialog.getValue(), 0.5);
        Field(dialog)->clear();
        QTest::keyClicks(Field(dialog), QStringLiteral("-1000"));
        QCOMPARE(dialog.getValue(), -1000.0);
    }
};

QTEST_MAIN(TestManualXValueDialog)
#include "tst_manual_x_value_dialog.moc"
