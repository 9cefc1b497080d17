// The calculator window as the user works it, offscreen: the keys insert at the
// cursor, "=" and Return show the answer with 10 significant digits or the
// error's text, typing is limited to what formulas are made of, the editing
// keys, and degrees or radians per window.

#include "ViewsArea.h"

#include "images/VelmoImages.h"
#include "views/Calculator.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Works the calculator through its real child widgets, looked up by object name, and compares the
// texts, cursor, focus and stored answer that result. The helper below opens a new CCalculator in
// an area, clicks its keys and reads its two lines. A new area is made before each test and each
// data row and deleted after it, so only the signals hub and the images loaded at the start are
// shared. Tests either click and type like a user or set the expression directly where typing is
// not the point.
struct Calculator {
    explicit Calculator(ViewsArea& area)
        : window(area.Show(new CCalculator(area)))
    { }
    // The object name must match the window's exactly, as spelled here. findChild gives null for
    // an unknown name, and the calls on the result would then crash instead of failing a check.
    QLineEdit* Expression() const { return window->findChild<QLineEdit*>(QStringLiteral("display_excercise")); }
    QLineEdit* Answer() const { return window->findChild<QLineEdit*>(QStringLiteral("display_answer")); }
    QPushButton* Key(const QString& name) const { return window->findChild<QPushButton*>(name); }
    QRadioButton* Radio(const char* name) const { return window->findChild<QRadioButton*>(QLatin1String(name)); }
    void Press(const QString& name) const { QTest::mouseClick(Key(name), Qt::LeftButton); }
    // Types the expression anew and presses "=".
    QString Evaluate(const QString& expression) const
    {
        // setText replaces the whole line and skips any validator, so an expression arrives as
        // written, whatever typing would allow.
        Expression()->setText(expression);
        Press(QStringLiteral("btn_equal"));
        return Answer()->text();
    }

    // Not owned by this helper: closing the window deletes it, and the pointer must not be used
    // after that.
    CCalculator* window;
};

} // namespace

class CalculatorTest : public QObject
{
    Q_OBJECT

private:
    // Outlives every area, which is built with a reference to it and deleted in cleanup().
    CPradovalSignals m_Hub;
    ViewsArea* m_Area = nullptr;

private slots:
    void initTestCase() { InitVelmoImages(); }
    void init()
    {
        m_Area = new ViewsArea(m_Hub);
        m_Area->show();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks need the area active before a test starts.
        QApplication::setActiveWindow(m_Area);
        QVERIFY(QTest::qWaitForWindowActive(m_Area));
    }
    void cleanup() { delete m_Area; }

    void theWindowOpensEmptyWithItsCaptions()
    {
        Calculator c(*m_Area);
        QCOMPARE(c.window->windowTitle(), QStringLiteral("Calculator"));
        QCOMPARE(c.Expression()->text(), QString());
        QVERIFY(c.Answer()->isReadOnly());
        // The mask drops the vertical flags, which would otherwise make the comparison with
        // AlignRight alone fail.
        QCOMPARE(c.Expression()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(c.Key(QStringLiteral("btn_back"))->text(), QStringLiteral("\u2190"));
        QCOMPARE(c.Key(QStringLiteral("btn_sqrt"))->text(), QStringLiteral("\u221a"));
        QCOMPARE(c.Key(QStringLiteral("btn_equal"))->text(), QStringLiteral("="));
        QVERIFY(c.Radio("rb_degrees")->isChecked());
        // The 37 keys of the table below plus btn_back, btn_clear and btn_equal. A new key changes
        // this number and needs its row there.
        QCOMPARE(c.window->findChildren<QPushButton*>().size(), 40);
        QCOMPARE(QApplication::focusWidget(), c.Expression());

        // The QPointer turns null when the window is destroyed, so this proves that closing
        // deletes it and does not just hide it. The wait runs the event loop, as the deletion may
        // come later than close().
        QPointer<CCalculator> closed = c.window;
        c.window->close();
        QTRY_VERIFY(closed.isNull());
    }

    void eachKeyInsertsItsTextAtTheCursor_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // Pairs of object name and inserted text; the name also serves as the row's name. One
        // name, "btnarctan", has no underscore.
        const char* const keys[][2] = {{"btn_add", "+"}, {"btn_subtract", "-"}, {"btn_multiply", "*"},
            {"btn_divide", "/"}, {"btn_power", "^"}, {"btn_dot", "."}, {"btn_digit_0", "0"}, {"btn_digit_1", "1"},
            {"btn_digit_2", "2"}, {"btn_digit_3", "3"}, {"btn_digit_4", "4"}, {"btn_digit_5", "5"},
            {"btn_digit_6", "6"}, {"btn_digit_7", "7"}, {"btn_digit_8", "8"}, {"btn_digit_9", "9"},
            {"btn_sqrt", "SQRT()"}, {"btn_int", "INT()"}, {"btn_ln", "LN()"}, {"btn_log", "LOG()"},
            {"btn_sin", "SIN()"}, {"btn_arcsin", "ARCSIN()"}, {"btn_sinh", "SINH()"}, {"btn_arcsinh", "ARCSINH()"},
            {"btn_cos", "COS()"}, {"btn_arccos", "ARCCOS()"}, {"btn_cosh", "COSH()"}, {"btn_arccosh", "ARCCOSH()"},
            {"btn_tan", "TAN()"}, {"btnarctan", "ARCTAN()"}, {"btn_tanh", "TANH()"}, {"btn_arctanh", "ARCTANH()"},
            {"btn_leftBracket", "("}, {"btn_rightBracket", ")"}, {"btn_inverse", "INVERSE()"}, {"btn_exp", "EXP()"},
            {"btn_factorial", "FACT()"}};
        for (const auto& key : keys)
            QTest::newRow(key[0]) << QString::fromLatin1(key[0]) << QString::fromLatin1(key[1]);
    }
    void eachKeyInsertsItsTextAtTheCursor()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        Calculator c(*m_Area);
        // With the cursor between two digits, a key that appended or replaced text would be
        // caught. For btn_sin the line becomes "1SIN()2" with the cursor at 1 + 5 - 1 = 5, between
        // the brackets. The lone ")" key follows the same rule, so its cursor stays at 1, before
        // the bracket.
        c.Expression()->setText(QStringLiteral("12"));
        c.Expression()->setCursorPosition(1);

        c.Press(key);
        QCOMPARE(c.Expression()->text(), QStringLiteral("1") + text + QStringLiteral("2"));
        // After the text, or before its closing bracket.
        QCOMPARE(c.Expression()->cursorPosition(), 1 + text.size() - (text.endsWith(QLatin1Char(')')) ? 1 : 0));
        // A click could leave the focus on the button; it has to be back on the line so that
        // typing can go on.
        QCOMPARE(QApplication::focusWidget(), c.Expression());
        QCOMPARE(c.Answer()->text(), QString());
    }

    void aFunctionKeyLeavesTheCursorBetweenItsBrackets()
    {
        Calculator c(*m_Area);
        c.Press(QStringLiteral("btn_sin"));
        QCOMPARE(c.Expression()->text(), QStringLiteral("SIN()"));
        // Typed at the cursor the key left behind, so the digits land inside the brackets only if
        // that position is right.
        QTest::keyClicks(c.Expression(), QStringLiteral("30"));
        QCOMPARE(c.Expression()->text(), QStringLiteral("SIN(30)"));
        c.Press(QStringLiteral("btn_equal"));
        QCOMPARE(c.Answer()->text(), QStringLiteral("0.5"));
        QCOMPARE(c.Expression()->text(), QStringLiteral("SIN(30)"));
    }

    void equalsShowsTenSignificantDigitsOrTheErrorText_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "14"
                               << "14";
        QTest::newRow("half") << "1/2"
                              << "0.5";
        // 1/3 is rounded to 0.3333333333 before it is multiplied, so the product is 0.9999999999
        // and not 1.
        QTest::newRow("10 decimals on the way") << "1/3*3"
                                                << "0.9999999999";
        // The parser gives 2.0000000001, which has 11 significant digits; cut to 10 it reads 2.
        QTest::newRow("rounded to 10 digits") << "SQRT(2)*SQRT(2)"
                                              << "2";
        QTest::newRow("root of two") << "SQRT(2)"
                                     << "1.414213562";
        // Rounding to 10 decimals leaves 0.0000003333, so only four significant digits remain to
        // show.
        QTest::newRow("small: exponent form") << "1/3000000"
                                              << "3.333e-07";
        // Ten digits would be 1.234567890; the trailing zero is dropped.
        QTest::newRow("large: exponent form") << "123456789012"
                                              << "1.23456789e+11";
        // No operation is carried out, so the 10-decimal rounding does not turn this number into
        // 0.
        QTest::newRow("tiny number alone") << "0.000000000001"
                                           << "1e-12";
        QTest::newRow("negative") << "2-5"
                                  << "-3";
        // "Missing Operand" and "Missing Opperand" are two different errors, -6 and -7, told apart
        // here by one letter. The comparison is exact.
        QTest::newRow("empty") << ""
                               << "Missing Operand";
        QTest::newRow("division by zero") << "1/0"
                                          << "Overflow";
        QTest::newRow("no number") << "0/0"
                                   << "NaN";
        QTest::newRow("two operators") << "2*-3"
                                       << "Missing Opperand";
        QTest::newRow("no bracket after a function") << "SIN30"
                                                     << "Function Missing Bracket";
        QTest::newRow("factorial of a fraction") << "FACT(2.5)"
                                                 << "Factorial Invalid Operand";
    }
    void equalsShowsTenSignificantDigitsOrTheErrorText()
    {
        QFETCH(QString, expression);
        QFETCH(QString, shown);
        Calculator c(*m_Area);
        QCOMPARE(c.Evaluate(expression), shown);
        QCOMPARE(c.Expression()->text(), expression);
    }

    void anErrorKeepsTheLastValueAndTheNextValueReplacesTheText()
    {
        Calculator c(*m_Area);
        QCOMPARE(c.Evaluate(QStringLiteral("2*3")), QStringLiteral("6"));
        QVERIFY(c.window->LastAnswer().valid);

        QCOMPARE(c.Evaluate(QStringLiteral("1/0")), QStringLiteral("Overflow"));
        QVERIFY(!c.window->LastAnswer().valid);
        QCOMPARE(c.window->LastAnswer().errorText, QStringLiteral("Overflow"));
        // The value is still that of "2*3", so a reader of LastAnswer() has to look at valid
        // before using it.
        QCOMPARE(c.window->LastAnswer().value, 6.0);

        QCOMPARE(c.Evaluate(QStringLiteral("7")), QStringLiteral("7"));
        QVERIFY(c.window->LastAnswer().valid);
        QCOMPARE(c.window->LastAnswer().value, 7.0);
        // Takes the code as the parser returns it, negative. 0 means no error and has no text; -19
        // lies past the last code, -18.
        QCOMPARE(c.window->getErrorText(-6), QStringLiteral("Missing Operand"));
        QCOMPARE(c.window->getErrorText(0), QString());
        QCOMPARE(c.window->getErrorText(-19), QString());
    }

    void returnEvaluatesWhatTheLineAccepts()
    {
        Calculator c(*m_Area);
        QTest::keyClicks(c.Expression(), QStringLiteral("2^10"));
        QTest::keyClick(c.Expression(), Qt::Key_Return);
        QCOMPARE(c.Answer()->text(), QStringLiteral("1024"));

        // The keys go past the 255 characters typing allows: Return then no
        // longer evaluates, "=" still does.
        c.Press(QStringLiteral("btn_clear"));
        // 127 + 1 + 127 characters are exactly the 255 allowed; the two key presses then make 257.
        c.Expression()->setText(QString(127, QLatin1Char('1')) + QLatin1Char('+') + QString(127, QLatin1Char('1')));
        c.Press(QStringLiteral("btn_add"));
        c.Press(QStringLiteral("btn_digit_1"));
        QCOMPARE(c.Expression()->text().size(), 257);
        QTest::keyClick(c.Expression(), Qt::Key_Return);
        // The clear key emptied the answer before, so an empty line here shows that Return
        // computed nothing.
        QCOMPARE(c.Answer()->text(), QString());
        c.Press(QStringLiteral("btn_equal"));
        // Two numbers of 127 ones, each about 1.111e126, add up to this; the final +1 is lost in
        // the ten digits.
        QCOMPARE(c.Answer()->text(), QStringLiteral("2.222222222e+126"));
    }

    void typingTakesOnlyWhatFormulasAreMadeOf()
    {
        Calculator c(*m_Area);
        // The space, comma, underscore and # are dropped and the keys after them still arrive. The
        // filter judges characters, not formulas: unknown letters and the unfinished ending "^.-"
        // are accepted.
        QTest::keyClicks(c.Expression(), QStringLiteral("2 +3,5_x*(y)/1^.-#"));
        QCOMPARE(c.Expression()->text(), QStringLiteral("2+35x*(y)/1^.-"));

        c.Expression()->clear();
        QTest::keyClicks(c.Expression(), QString(256, QLatin1Char('7')));
        QCOMPARE(c.Expression()->text(), QString(255, QLatin1Char('7')));
        // Keys insert beyond the limit.
        c.Press(QStringLiteral("btn_digit_8"));
        QCOMPARE(c.Expression()->text().size(), 256);
    }

    void backDeletesTheLastCharacterAndClearEmptiesBothLines()
    {
        Calculator c(*m_Area);
        c.Expression()->setText(QStringLiteral("SIN(30)"));
        // The cursor is put at the start to show that the key ignores it: the last character goes,
        // and the cursor moves to the end, 6.
        c.Expression()->setCursorPosition(0);
        c.Press(QStringLiteral("btn_back"));
        QCOMPARE(c.Expression()->text(), QStringLiteral("SIN(30"));
        QCOMPARE(c.Expression()->cursorPosition(), 6);

        c.Expression()->setText(QStringLiteral("1"));
        c.Press(QStringLiteral("btn_back"));
        // The second press meets an empty line and must leave it empty.
        c.Press(QStringLiteral("btn_back"));
        QCOMPARE(c.Expression()->text(), QString());

        c.Evaluate(QStringLiteral("1+1"));
        QCOMPARE(c.Answer()->text(), QStringLiteral("2"));
        c.Press(QStringLiteral("btn_clear"));
        QCOMPARE(c.Expression()->text(), QString());
        QCOMPARE(c.Answer()->text(), QString());
    }

    void radiansAndDegreesChangeTheTrigonometry()
    {
        Calculator c(*m_Area);
        QTest::mouseClick(c.Radio("rb_radians"), Qt::LeftButton);
        // Checked first, so that a click which missed the button is not mistaken for a wrong sine.
        QVERIFY(c.Radio("rb_radians")->isChecked());
        QCOMPARE(c.Evaluate(QStringLiteral("SIN(30)")), QStringLiteral("-0.9880316241"));
        // The mode also sets the unit of an inverse function's result: pi/4 here, where degrees
        // would give 45.
        QCOMPARE(c.Evaluate(QStringLiteral("ARCTAN(1)")), QStringLiteral("0.7853981634"));
        QTest::mouseClick(c.Radio("rb_degrees"), Qt::LeftButton);
        QCOMPARE(c.Evaluate(QStringLiteral("SIN(30)")), QStringLiteral("0.5"));
    }

    void eachWindowComputesInTheModeItShows()
    {
        Calculator first(*m_Area);
        QTest::mouseClick(first.Radio("rb_radians"), Qt::LeftButton);
        // Opening another calculator does not put the first back to degrees.
        Calculator second(*m_Area);
        QVERIFY(second.Radio("rb_degrees")->isChecked());
        QVERIFY(first.Radio("rb_radians")->isChecked());
        QCOMPARE(first.Evaluate(QStringLiteral("SIN(30)")), QStringLiteral("-0.9880316241"));
        QCOMPARE(second.Evaluate(QStringLiteral("SIN(30)")), QStringLiteral("0.5"));

        // Nor does a choice in the second change the first.
        QTest::mouseClick(second.Radio("rb_radians"), Qt::LeftButton);
        // The two windows now hold each other's former mode. With one mode shared between them,
        // one of the two results below would be wrong.
        QTest::mouseClick(first.Radio("rb_degrees"), Qt::LeftButton);
        QCOMPARE(first.Evaluate(QStringLiteral("SIN(30)")), QStringLiteral("0.5"));
        QCOMPARE(second.Evaluate(QStringLiteral("SIN(30)")), QStringLiteral("-0.9880316241"));
    }
};

// Widgets need the QApplication this macro creates. The moc file is included because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(CalculatorTest)
#include "tst_calculator.moc"
