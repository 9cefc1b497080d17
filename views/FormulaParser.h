#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Evaluates the calculator's formulas: decimal numbers, + - * / ^, brackets and
// 22 functions of one argument, trigonometry in degrees or radians.
//
// The formula is read once into a list of items (numbers, operators, function
// names, brackets), a run of signs merged pairwise from the left as it is read
// ("2--3" is "2+3"); each item is then checked against the one after it. The
// evaluation walks the items once, keeping the open brackets on a stack of its
// own (no recursion, so any depth of nesting the keys can make): at each ")"
// the items since its "(" are computed and stand from then on as one number,
// with the function named before the bracket applied to it. A bracket-free
// stretch is computed in three passes, "^", then "*" and "/", then "+" and
// "-", each operator the leftmost first, so every operator associates to the
// left, and a leading "-" applies after the powers and products (-2^2 is -4).
// Time and memory grow with the length of the formula, not its square.
//
// Every result of an operator, a bracket or a function is rounded to 10
// decimals, as the calculator has always written it back into its text: users
// see 1/3*3 as 0.9999999999, and answers they have noted depend on it. A
// number standing alone keeps its full precision.
//
// Failures are negative codes (ErrorCode), each with a translated text; the
// first one met decides, in this order: reading (leftmost item first), an
// operator at the start, the brackets, each item against the next, then the
// evaluation bracket by bracket from the first ")" (inside each, the passes in
// their order). GUI thread only; one parser per calculator window, so each
// window computes in the angle mode it shows.
class CFormulaParser
{
public:
    enum ErrorCode {
        NoError = 0,
        InvalidOpperand = -1, // a number with two points; two bracket values side by side, as in (2)(3)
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
    enum ItemKind { NoItem = -1, NumberItem = 0, OperatorItem = 1, FunctionItem = 2, OpeningItem = 3, ClosingItem = 4 };
    // One item of the formula: a number with its value, an operator or a
    // function with its index in its table, or a bracket.
    struct Item {
        ItemKind kind = NoItem;
        int index = 0;
        double value = 0.0;
    };

    // Reads the formula into items, merging each run of signs into one.
    // 0, InvalidOpperand, UnknownOperator or UnknownFunction (the leftmost).
    int parseFormulaObjectsIntoLists(const QString& formula, std::vector<Item>* items) const;
    // An operator at the start, the brackets and each item against the next.
    static int checkFormulaForErrors(const std::vector<Item>& items);
    static int checkForBracketError(const std::vector<Item>& items);
    // A bracket-free stretch of count items, computed in place (its items are
    // used up); the value, or 0.0 with the code.
    double calcSimpleOperatorsExpression(Item* items, int count, int* error) const;
    // One pass over the operators first and second of the operator table:
    // each, the leftmost first, joins the numbers beside it into one.
    static int calcBinaryTypeOperation(int first, int second, Item* items, int* count);
    static int findEndOfOpperand(const QString& formula, int start);
    static int findEndOfOperation(const QString& formula, int start);

    bool m_Radians = false;
    QString m_ErrorTexts[ErrorTextCount];
    QStringList m_FunctionNames;
    QStringList m_Operators;
};
