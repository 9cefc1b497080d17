// The calculator's formula parser over a table of expressions: operators and
// their precedence and left association, each function in degrees and radians,
// the 10-decimal rounding of every intermediate result, sign merging, overflow
// and not-a-number results, malformed input with the code that names it, and
// formulas as long and as deeply nested as the keys can make them.

#include "TestMetaType.h"
#include "views/FormulaParser.h"

#include <QTest>

#include <cmath>

namespace {

// The value of an error entry: 0 with the code.
struct Result {
    double value;
    // 0 for success, otherwise the negative code calc() reports.
    int code;
};
Result Value(double v)
{
    return {v, 0};
}
Result Error(int code)
{
    return {0.0, code};
}

} // namespace

// QTest::addColumn<Result> below needs a type known to Qt's meta-type system.
VELMO_TEST_OWN_METATYPE(Result)

class FormulaParserTest : public QObject
{
    Q_OBJECT

private:
    static void Row(const char* expression, Result result, bool radians = false)
    {
        // The mode is part of the name because some expressions appear in both, such as SIN(30),
        // and their rows would otherwise share one name.
        const QString name = QString::fromLatin1(expression) + (radians ? QStringLiteral(" (radians)") : QString());
        QTest::newRow(qPrintable(name)) << QString::fromLatin1(expression) << radians << result;
    }

private slots:
    void expressionsGiveTheirValueOrTheirErrorCode_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("radians");
        QTest::addColumn<Result>("result");

        // Numbers alone keep their full precision.
        Row("007", Value(7));
        Row("0.000000000001", Value(0.000000000001));
        Row("12.5", Value(12.5));

        // Precedence, left association, and 10 decimals after every operation.
        Row("0.000000000001*1", Value(0));
        // 3*4 = 12 and 5/2^2 = 1.25, so 2 + 12 - 1.25 = 12.75.
        Row("2+3*4-5/2^2", Value(12.75));
        // From the left, (2^3)^2 = 64; from the right it would be 2^9 = 512.
        Row("2^3^2", Value(64));
        Row("8/2/2", Value(2));
        Row("5-2-1", Value(2));
        Row("4/2*3", Value(6));
        Row("1-2*3", Value(-5));
        // The power binds tighter than the leading minus: -(2^2), not (-2)^2.
        Row("-2^2", Value(-4));
        Row("-2+3", Value(1));
        Row("-2*3", Value(-6));
        Row("((2+3)*(4-1))^2", Value(225));
        Row("1/3*3", Value(0.9999999999));
        Row("10/3", Value(3.3333333333));
        // The root is rounded to 1.4142135624, slightly too large, and its square shows that in
        // the tenth decimal.
        Row("SQRT(2)*SQRT(2)", Value(2.0000000001));
        // 0.3333333333 times 0.0000001 keeps only three digits within 10 decimals.
        Row("0.0000001*(0-1/3)", Value(-0.0000000333));

        // Signs: runs merge pairwise; a bracket's negative value stays one number.
        Row("2--3", Value(5));
        Row("2--(3)", Value(5));
        Row("2+-3", Value(-1));
        Row("2-+3", Value(-1));
        // Two minuses make a plus, and that plus with the third makes a minus: 2-3.
        Row("2---3", Value(-1));
        Row("--5", Value(5));
        Row("---5", Value(-5));
        // A minus may start a bracket, so this is valid where "2*-3" below gives -7.
        Row("2*(-3)", Value(-6));
        Row("2*(0-3)", Value(-6));
        Row("-(0-3)", Value(3));
        Row("2-(0-3)", Value(5));
        Row("-2*(0-3)", Value(6));
        Row("-(0-3)+1", Value(4));

        // A power's negative result is one number for whatever comes next.
        Row("(0-2)^3", Value(-8));
        Row("(0-2)^2", Value(4));
        // Left to right with a negative base: (-2)^3 = -8, then (-8)^2 = 64.
        Row("(0-2)^3^2", Value(64));
        Row("3*(0-2)^3", Value(-24));
        Row("1+(0-2)^3", Value(-7));
        Row("2-(0-2)^3", Value(10));
        Row("-(0-2)^3", Value(8));
        Row("2^(0-1)*3", Value(1.5));

        // Functions, by name in any letter case.
        Row("ABS(0-2.5)", Value(2.5));
        Row("ABS(2.5)", Value(2.5));
        Row("SQRT(16)", Value(4));
        Row("Sqrt(9)", Value(3));
        Row("FACT(0)", Value(1));
        Row("FACT(12)", Value(479001600));
        // 12! is the last factorial that fits a 32-bit integer; this one does not, so it guards
        // against computing in that type.
        Row("FACT(13)", Value(6227020800));
        Row("LN(1)", Value(0));
        Row("LOG(1000)", Value(3));
        Row("EXP(1)", Value(2.7182818285));
        Row("SIN(30)", Value(0.5));
        Row("sin(30)", Value(0.5));
        Row("SIN(30)", Value(-0.9880316241), true);
        // The floating-point cosine of 90 degrees is a tiny nonzero number; rounding to 10
        // decimals makes it 0.
        Row("COS(90)", Value(0));
        Row("COS(60)", Value(0.5));
        Row("COS(0)", Value(1), true);
        Row("TAN(45)", Value(1));
        Row("ARCSIN(0.5)", Value(30));
        Row("ARCCOS(0.5)", Value(60));
        Row("ARCCOS(0)", Value(1.5707963268), true);
        Row("ARCTAN(1)", Value(45));
        Row("ARCTAN(1)", Value(0.7853981634), true);
        // RAD multiplies by 180/pi and DEG by pi/180, whichever mode is set, hence the same value
        // in both rows.
        Row("RAD(1)", Value(57.2957795131));
        Row("RAD(1)", Value(57.2957795131), true);
        Row("DEG(180)", Value(3.1415926536));
        Row("DEG(180)", Value(3.1415926536), true);
        Row("SINH(1)", Value(1.1752011936));
        Row("COSH(1)", Value(1.5430806348));
        Row("TANH(1)", Value(0.761594156));
        Row("ARCSINH(1)", Value(0.881373587));
        Row("ARCCOSH(2)", Value(1.3169578969));
        Row("ARCTANH(0.5)", Value(0.5493061443));
        Row("INT(3.7)", Value(3));
        // Cuts toward zero; rounding down would give -4.
        Row("INT(0-3.7)", Value(-3));
        Row("INT(12345678901.9)", Value(12345678901));
        Row("INT(0-12345678901.9)", Value(-12345678901));
        Row("INVERSE(4)", Value(0.25));
        Row("SQRT(SQRT(16))+1", Value(3));

        // Entry errors, the leftmost first.
        Row("", Error(-6));
        // A function name alone gives -6, but after an operator, as in "2+SIN", it gives -7.
        Row("SIN", Error(-6));
        Row("(2)(3)", Error(-1));
        // Two bracket values side by side, whatever their signs.
        Row("(0-2)(3)", Error(-1));
        Row("SIN(30)(0-2)", Error(-1));
        Row("1.2.3", Error(-1));
        Row(".5", Error(-2));
        Row("2 +3", Error(-2));
        Row("2,5", Error(-2));
        Row("2_+3", Error(-2)); // not a character of a formula
        Row("PI", Error(-3));
        Row("((1)", Error(-4));
        Row("(1))", Error(-4));
        // The brackets are equal in number, so this is not the -4 of the rows above but a wrong
        // order.
        Row(")(", Error(-5));
        Row("2*-3", Error(-7));
        Row("2^-1", Error(-7));
        // A leading plus is refused, here and in "(+2)", although a leading minus is accepted.
        Row("+5", Error(-7));
        Row("2+", Error(-7));
        Row("()", Error(-7));
        Row("(+2)", Error(-7));
        Row("SIN()", Error(-7));
        Row("2+SIN", Error(-7));
        Row("2*3+SIN", Error(-7));
        // A number beside a bracket gives -8; two brackets side by side give -1.
        Row("2(3)", Error(-8));
        Row("(2)3", Error(-8));
        Row("2SIN(30)", Error(-8));
        Row("SIN30", Error(-11));

        // Argument errors and the result test.
        Row("FACT(2.5)", Error(-12));
        Row("FACT(0-1)", Error(-12));
        // Whole and positive, yet it gets the operand error, while 171 is accepted as an operand
        // and overflows.
        Row("FACT(3000000000)", Error(-12));
        // 171! is about 1.24e309, past the largest double; 170! still fits.
        Row("FACT(171)", Error(-17));
        Row("SQRT(0-4)", Error(-13));
        Row("LN(0-1)", Error(-14));
        Row("LOG(0-1)", Error(-15));
        // Has its own code, unlike 1/0, which is found by the test of the result.
        Row("INVERSE(0)", Error(-16));
        Row("1/0", Error(-17));
        Row("10^400", Error(-17));
        // The logarithm of 0 is minus infinity and counts as overflow; a negative argument is
        // refused with the function's own code.
        Row("LN(0)", Error(-17));
        Row("LOG(0)", Error(-17));
        Row("ARCTANH(1)", Error(-17));
        Row("EXP(1000)", Error(-17));
        Row("0/0", Error(-18));
        Row("(0-8)^(1/3)", Error(-18));
        Row("ARCSIN(2)", Error(-18));
        Row("ARCCOSH(0.5)", Error(-18));
        Row("ARCTANH(2)", Error(-18));
    }
    void expressionsGiveTheirValueOrTheirErrorCode()
    {
        QFETCH(QString, expression);
        QFETCH(bool, radians);
        QFETCH(Result, result);
        CFormulaParser parser;
        // init() sets degrees, so setRadians() has to come after it.
        parser.init();
        parser.setRadians(radians);
        // Starts at a value no row expects, so a calc() that left the code unwritten would fail,
        // also where 0 is expected.
        int code = 1;
        const double value = parser.calc(expression, &code);
        QCOMPARE(code, result.code);
        // Exact: the results are the 10-decimal texts the parser wrote.
        QVERIFY2(value == result.value,
            qPrintable(QStringLiteral("%1 instead of %2").arg(value, 0, 'g', 17).arg(result.value, 0, 'g', 17)));
    }

    // As long and as deep as the keys can make them: the right value, and no
    // end of the stack however deep the brackets.
    void longFormulasGiveTheirValue_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<double>("value");
        const int n = 100000;
        auto times = [](const char* text, int count) { return QString::fromLatin1(text).repeated(count); };
        // 99,999 ones and a closing 0, which gives the last "+" its operand.
        QTest::newRow("a sum of 100,000 terms") << times("1+", n - 1) + QStringLiteral("0") << double(n - 1);
        // An even number of factors of -1 gives 1.
        QTest::newRow("a product of 100,000 negative brackets") << times("(0-1)*", n) + QStringLiteral("1") << 1.0;
        QTest::newRow("brackets 100,000 deep") << times("(", n) + QStringLiteral("1+1") + times(")", n) << 2.0;
        // An odd number of minuses turns the 2 into -2.
        QTest::newRow("a minus before each of 100,001 brackets")
            << times("-(", n + 1) + QStringLiteral("2") + times(")", n + 1) << -2.0;
        QTest::newRow("functions 100,000 deep") << times("ABS(", n) + QStringLiteral("0-2") + times(")", n) << 2.0;
    }
    void longFormulasGiveTheirValue()
    {
        QFETCH(QString, formula);
        QFETCH(double, value);
        CFormulaParser parser;
        parser.init();
        int code = 1;
        // For doubles QCOMPARE allows a small relative difference, unlike the exact test of the
        // table above.
        QCOMPARE(parser.calc(formula, &code), value);
        QCOMPARE(code, 0);
    }

    void largeResultsAreWrittenWithAllTheirDigits()
    {
        CFormulaParser parser;
        parser.init();
        int code = 1;
        // About 1.633e16: a very large number, no error.
        QCOMPARE(parser.calc(QStringLiteral("TAN(90)"), &code), std::tan(90 * 0.017453292519943295));
        QCOMPARE(code, 0);
        double factorial = 1.0;
        // About 7.257e306, a number of 307 digits before the decimal point.
        for (int i = 2; i <= 170; ++i)
            factorial *= i;
        QCOMPARE(parser.calc(QStringLiteral("FACT(170)"), &code), factorial);
        QCOMPARE(code, 0);
    }

    void aZeroNeverCarriesASign()
    {
        CFormulaParser parser;
        parser.init();
        // In the first two, 0-0.000000000001 rounds to zero at 10 decimals and its minus must go
        // with it. In the third, plain floating-point arithmetic gives -0 for 0 times -1.
        for (const char* expression : {"2*(0-0.000000000001)", "(0-0.000000000001)^3*2", "0*(0-1)"}) {
            int code = 1;
            const double value = parser.calc(QString::fromLatin1(expression), &code);
            QCOMPARE(code, 0);
            QCOMPARE(value, 0.0);
            // -0.0 equals 0.0, so the comparison above cannot see the sign; signbit can.
            QVERIFY2(!std::signbit(value), expression);
        }
    }

    void initTranslatesTheTextsAndReturnsToDegrees()
    {
        CFormulaParser parser;
        // Before init() there are no texts, even for a valid number.
        QCOMPARE(parser.errorText(6), QString());
        // Set before init() on purpose: the call resets it.
        parser.setRadians(true);
        parser.init();
        QVERIFY(!parser.radians());
        QCOMPARE(parser.errorText(0), QStringLiteral("Unknown Error"));
        QCOMPARE(parser.errorText(1), QStringLiteral("Invalid opperand"));
        // Takes the number without its sign, so calc()'s -6 is looked up as 6. Here 0 has a text,
        // while the calculator's getErrorText(0) is empty.
        QCOMPARE(parser.errorText(6), QStringLiteral("Missing Operand"));
        QCOMPARE(parser.errorText(7), QStringLiteral("Missing Opperand"));
        QCOMPARE(parser.errorText(17), QStringLiteral("Overflow"));
        QCOMPARE(parser.errorText(18), QStringLiteral("NaN"));
        QCOMPARE(parser.errorText(19), QString());
    }
};

// Creates a QCoreApplication only, as no test here needs a window.
QTEST_GUILESS_MAIN(FormulaParserTest)
#include "tst_formula_parser.moc"
