#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Evaluates the calculator's formulas: decimal numbers, + - * / ^, brackets and
// 22 functions of one argument, trigonometry in degrees or radians.
//
// It works by rewriting the text. The innermost bracket is evaluated and put
// back, with the function name in front of it, as a number; then the
// bracket-free rest, one operation at a time, the leftmost first ("^", then "*"
// and "/", then "+" and "-"), so every operator associates to the left. Every
// number written back has exactly 10 decimals, so every intermediate result is
// rounded to 10 decimals: users see 1/3*3 as 0.9999999999, and answers they
// have noted depend on it. A negative bracket result is written as its
// magnitude followed by "_" (an internal negative), so the text gains no minus
// sign that the next operator would take for an operator of its own.
//
// Failures are negative codes (ErrorCode), each with a translated text. GUI
// thread only; one parser per calculator window, so each window computes in
// the angle mode it shows.
class CFormulaParser
{
public:
    enum ErrorCode {
        NoError = 0,
        InvalidOpperand = -1, // a number with two points; two numbers side by side
        UnknownOperator = -2,
        UnknownFunction = -3,
        MissingBracket = -4, // the numbers of "(" and ")" differ
        UnclosedBracket = -5, // a ")" before its "("
        MissingOperand = -6, // nothing to compute
        MissingOpperand = -7, // an operator without a number on each side
        MissingOperation = -8, // a number or a bracket where an operator belongs
        FunctionMissingBracket = -11,
        FactorialInvalidOperand = -12,
        SqrtInvalidOperand = -13,
        LnInvalidOperand = -14,
        LogInvalidOperand = -15,
        InverseInvalidOperand = -16,
        Overflow = -17,
        NotANumber = -18,
    };
    // Texts 0..18; code -n has text n (text 0, 9 and 10 belong to no code).
    static constexpr int ErrorTextCount = 19;
    static constexpr int FunctionCount = 22;

    // A number of the text; positions are character indexes, ends inclusive.
    struct Opperand {
        int start = 0;
        int end = 0;
        QString text; // the digits as written
        bool internalNegative = false; // a "_" follows it
        double value = 0.0;
    };
    // An operator or a function name.
    struct Operation {
        int start = 0;
        int end = 0;
        QString text; // the operator, or the name as written
        bool isFunction = false;
    };
    // How many of each operator the text holds, in operator-table order.
    struct OperatorTypeCounter {
        int counts[5] = {0, 0, 0, 0, 0};
    };

    CFormulaParser();

    // The error texts, translated now; degrees. Each calculator window runs it
    // when it opens.
    void init();

    // 0 (false) degrees, radians when set.
    bool radians() const { return m_Radians; }
    void setRadians(bool radians) { m_Radians = radians; }

    // The value of the formula, with 0 in *error; or 0.0 with a negative code.
    double calc(const QString& formula, int* error);
    // The text of code -index (index 0..18), as translated when init last ran.
    QString errorText(int index) const;

    // The function's value for the argument, with the argument errors and the
    // result test (an infinite result is Overflow, not a number NotANumber);
    // 0.0 with the code on failure. index: position in the function table.
    double calcFunctionByType(int index, double x, int* error) const;
    // Index in the operator list ("+", "-", "*", "/", "^"), or -1.
    int isKnownOperation(const QString& text) const;
    // Index in the function list, ignoring letter case, or -1.
    int isKnownFunction(const QString& text) const;

private:
    // Collects the items of the text into whichever lists are given. Runs of
    // signs merge pairwise from the left ("2--3" becomes "2+3"), which rewrites
    // the text. 0, InvalidOpperand, UnknownOperator or UnknownFunction.
    int parseFormulaObjectsIntoLists(QString* formula, QList<int>* opening, QList<int>* closing,
        QList<Opperand>* numbers, QList<Operation>* operations, OperatorTypeCounter* counter) const;
    // The scan, a leading operator, the brackets and each item's neighbour.
    int checkFormulaForErrors(QString* formula, QList<int>* opening, QList<int>* closing, QList<Opperand>* numbers,
        QList<Operation>* operations) const;
    int checkForBracketError(const QList<int>& opening, const QList<int>& closing) const;
    // The item that begins at position + 1: its index in its own list, with
    // its kind (ItemKind); -1 and NoItem when none begins there.
    int getNextFormulaObjectIndex(int position, const QList<int>& opening, const QList<int>& closing,
        const QList<Opperand>& numbers, const QList<Operation>& operations, int* kind) const;
    // A bracket-free formula.
    double calcSimpleOperatorsExpression(const QString& formula, int* error) const;
    // One pass over the operators first and second of the operator table.
    int calcBinaryTypeOperation(int first, int second, QString* formula, QList<Opperand>* numbers,
        QList<Operation>* operations, OperatorTypeCounter* counter) const;
    // The leading "-" of the "+"/"-" pass negates the first number.
    void takeLeadingMinus(
        QString* formula, QList<Opperand>* numbers, QList<Operation>* operations, OperatorTypeCounter* counter) const;
    // Resolves the "_" after a number: the number is negated, the "_" goes.
    void doIfInternalNegative(QList<Opperand>* numbers, int index, QString* formula) const;
    static int findEndOfOpperand(const QString& formula, int start);
    static int findEndOfOperation(const QString& formula, int start);
    static void shiftOperandsListItems(QList<Opperand>* numbers, int first, int delta);
    static void shiftFormulaOperationsListItems(QList<Operation>* operations, int first, int delta);

    enum ItemKind { NoItem = -1, NumberItem = 0, OperatorItem = 1, FunctionItem = 2, OpeningItem = 3, ClosingItem = 4 };

    bool m_Radians = false;
    QString m_ErrorTexts[ErrorTextCount];
    QStringList m_FunctionNames;
    QStringList m_Operators;
};
