#include "views/FormulaParser.h"

#include <QCoreApplication>

#include <cmath>
#include <iterator>
#include <limits>

namespace {

const char* const FunctionNames[CFormulaParser::FunctionCount]
    = {"ABS", "SQRT", "FACT", "LN", "LOG", "EXP", "SIN", "COS", "TAN", "ARCSIN", "ARCCOS", "ARCTAN", "RAD", "DEG",
        "SINH", "COSH", "TANH", "ARCSINH", "ARCCOSH", "ARCTANH", "INT", "INVERSE"};
enum Function {
    Abs,
    Sqrt,
    Fact,
    Ln,
    Log,
    Exp,
    Sin,
    Cos,
    Tan,
    ArcSin,
    ArcCos,
    ArcTan,
    Rad,
    Deg,
    Sinh,
    Cosh,
    Tanh,
    ArcSinh,
    ArcCosh,
    ArcTanh,
    Int,
    Inverse,
};

const char* const OperatorTexts[] = {"+", "-", "*", "/", "^"};
enum Operator { Add, Subtract, Multiply, Divide, Power };

// The texts keep the translation context and disambiguation they have always
// had, so existing translations find them.
const struct {
    const char* source;
    const char* comment;
} ErrorTexts[CFormulaParser::ErrorTextCount] = {
    QT_TRANSLATE_NOOP3("QObject", "Unknown Error", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "Invalid opperand", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "Unknown Operator", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "Unknown Function", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "Missing Bracket", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "Unclosed Bracket", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "Missing Operand", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "Missing Opperand", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "Missing Operation", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "Missing Operand", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "Function Missing Operand", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "Function Missing Bracket", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "Factorial Invalid Operand", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "SQRT Invalid Operand", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "LN Invalid Operand", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "LOG Invalid Operand", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "INVERSE Invalid Operand", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "Overflow", "Calculator Message"),
    QT_TRANSLATE_NOOP3("QObject", "NaN", "Calculator Message"),
};

constexpr double DegreesToRadians = 0.017453292519943295;
constexpr double RadiansToDegrees = 57.29577951308232;
// 170! is the largest factorial a double holds.
constexpr int LargestFactorial = 170;

// A result as the calculator writes it: fixed point, exactly 10 decimals.
QString WriteNumber(double value)
{
    return QString::asprintf("%.10f", value);
}

// The result test: an infinite value is an overflow, not a number NaN.
int ResultError(double value)
{
    if (std::isinf(value))
        return CFormulaParser::Overflow;
    if (std::isnan(value))
        return CFormulaParser::NotANumber;
    return CFormulaParser::NoError;
}

// n! for a whole n from 0, by products: exact as far as a double holds it
// (the gamma function of the C library gives 12! as 479001599.99999994).
double Factorial(double n)
{
    if (n > LargestFactorial)
        return std::numeric_limits<double>::infinity();
    double product = 1.0;
    for (int i = 2; i <= int(n); ++i)
        product *= i;
    return product;
}

bool IsSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// The index of an operator character in the operator table, or -1.
int OperatorIndex(QChar c)
{
    for (int i = 0; i < int(std::size(OperatorTexts)); ++i)
        if (c == QLatin1Char(OperatorTexts[i][0]))
            return i;
    return -1;
}

double Fail(int code, int* error)
{
    *error = code;
    return 0.0;
}

// A result as it stands from then on: rounded to 10 decimals, as the
// calculator has always written it back into its text; the result test first.
int Rounded(double value, double* rounded)
{
    if (const int code = ResultError(value))
        return code;
    *rounded = WriteNumber(value).toDouble();
    return CFormulaParser::NoError;
}

} // namespace

CFormulaParser::CFormulaParser()
{
    for (const char* name : FunctionNames)
        m_FunctionNames << QLatin1String(name);
    for (const char* text : OperatorTexts)
        m_Operators << QLatin1String(text);
}

void CFormulaParser::init()
{
    for (int i = 0; i < ErrorTextCount; ++i)
        m_ErrorTexts[i] = QCoreApplication::translate("QObject", ErrorTexts[i].source, ErrorTexts[i].comment);
    m_Radians = false;
}

QString CFormulaParser::errorText(int index) const
{
    return index >= 0 && index < ErrorTextCount ? m_ErrorTexts[index] : QString();
}

int CFormulaParser::isKnownOperation(const QString& text) const
{
    return m_Operators.indexOf(text);
}

int CFormulaParser::isKnownFunction(const QString& text) const
{
    for (int i = 0; i < m_FunctionNames.size(); ++i)
        if (m_FunctionNames[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int CFormulaParser::findEndOfOpperand(const QString& formula, int start)
{
    int end = start;
    while (end < formula.size() && (formula.at(end).isDigit() || formula.at(end) == QLatin1Char('.')))
        ++end;
    return end;
}

int CFormulaParser::findEndOfOperation(const QString& formula, int start)
{
    int end = start;
    while (end < formula.size() && formula.at(end).isLetter())
        ++end;
    return end;
}

int CFormulaParser::parseFormulaObjectsIntoLists(const QString& formula, std::vector<Item>* items) const
{
    items->clear();
    items->reserve(formula.size());
    int p = 0;
    // The character read last was "+" or "-": a sign here merges with it.
    bool afterSign = false;
    while (p < formula.size()) {
        const QChar c = formula.at(p);
        if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            items->push_back({c == QLatin1Char('(') ? OpeningItem : ClosingItem, 0, 0.0});
            afterSign = false;
            ++p;
            continue;
        }
        if (c.isDigit()) {
            const int end = findEndOfOpperand(formula, p);
            bool ok = false;
            // Always "." as decimal point, whatever the locale.
            const double value = formula.midRef(p, end - p).toDouble(&ok);
            if (!ok)
                return InvalidOpperand;
            items->push_back({NumberItem, 0, value});
            afterSign = false;
            p = end;
            continue;
        }
        if (c.isLetter()) {
            const int end = findEndOfOperation(formula, p);
            const int function = isKnownFunction(formula.mid(p, end - p));
            if (function < 0)
                return UnknownFunction;
            items->push_back({FunctionItem, function, 0.0});
            afterSign = false;
            p = end;
            continue;
        }

        const int op = OperatorIndex(c);
        if (op < 0)
            return UnknownOperator;
        ++p;
        if (IsSign(c) && afterSign) {
            // The earlier sign is the last item. A "+" leaves it as it is; a
            // "-" turns it round, and two opening the formula cancel out.
            Item& last = items->back();
            if (op == Add)
                continue;
            if (last.index == Add)
                last.index = Subtract;
            else if (items->size() > 1)
                last.index = Add;
            else {
                items->clear();
                afterSign = false;
            }
            continue;
        }
        items->push_back({OperatorItem, op, 0.0});
        afterSign = IsSign(c);
    }
    return NoError;
}

int CFormulaParser::checkForBracketError(const std::vector<Item>& items)
{
    int opened = 0;
    int closed = 0;
    bool early = false; // a ")" that no "(" before it opens
    for (const Item& item : items) {
        if (item.kind == OpeningItem)
            ++opened;
        else if (item.kind == ClosingItem && ++closed > opened)
            early = true;
    }
    if (opened != closed)
        return MissingBracket;
    return early ? UnclosedBracket : NoError;
}

int CFormulaParser::checkFormulaForErrors(const std::vector<Item>& items)
{
    if (!items.empty() && items.front().kind == OperatorItem && items.front().index != Subtract)
        return MissingOpperand;
    if (const int error = checkForBracketError(items))
        return error;

    // Each item against the item right after it.
    for (size_t i = 0; i < items.size(); ++i) {
        const Item* next = i + 1 < items.size() ? &items[i + 1] : nullptr;
        const ItemKind following = next ? next->kind : NoItem;
        switch (items[i].kind) {
        case NumberItem:
            if (following == OpeningItem || following == FunctionItem)
                return MissingOperation;
            break;
        case OpeningItem:
            if (following == ClosingItem)
                return MissingOpperand;
            if (following == OperatorItem && next->index != Subtract)
                return MissingOpperand;
            break;
        case OperatorItem:
            if (following == NoItem || following == OperatorItem)
                return MissingOpperand;
            break;
        case FunctionItem:
            if (following != NoItem && following != OpeningItem)
                return FunctionMissingBracket;
            break;
        case ClosingItem:
            if (following == NumberItem || following == FunctionItem)
                return MissingOperation;
            break;
        case NoItem:
            break;
        }
    }
    return NoError;
}

double CFormulaParser::calc(const QString& formula, int* error)
{
    std::vector<Item> items;
    if (const int code = parseFormulaObjectsIntoLists(formula, &items))
        return Fail(code, error);
    if (const int code = checkFormulaForErrors(items))
        return Fail(code, error);

    // The formula so far is kept in place at the front of items, each closed
    // bracket as its number; opens holds where each bracket still open
    // begins in it.
    int kept = 0;
    std::vector<int> opens;
    for (const Item item : items) {
        if (item.kind == OpeningItem)
            opens.push_back(kept);
        if (item.kind != ClosingItem) {
            items[kept++] = item;
            continue;
        }
        const int open = opens.back();
        opens.pop_back();
        int code = NoError;
        double value = calcSimpleOperatorsExpression(&items[open + 1], kept - open - 1, &code);
        if (code)
            return Fail(code, error);
        kept = open;
        if (open > 0 && items[open - 1].kind == FunctionItem) {
            value = calcFunctionByType(items[open - 1].index, value, &code);
            if (code)
                return Fail(code, error);
            kept = open - 1;
        }
        // A bracket's value right after another's, as in (2)(3): two numbers
        // that meet.
        if (kept > 0 && items[kept - 1].kind == NumberItem)
            return Fail(InvalidOpperand, error);
        Item number {NumberItem, 0, 0.0};
        if (const int rounding = Rounded(value, &number.value))
            return Fail(rounding, error);
        items[kept++] = number;
    }

    int code = NoError;
    const double value = calcSimpleOperatorsExpression(items.data(), kept, &code);
    if (code)
        return Fail(code, error);
    *error = NoError;
    // A zero with a sign would show as "-0".
    return value == 0.0 ? 0.0 : value;
}

double CFormulaParser::calcSimpleOperatorsExpression(Item* items, int count, int* error) const
{
    *error = NoError;
    int numbers = 0;
    for (int i = 0; i < count; ++i)
        numbers += items[i].kind == NumberItem ? 1 : 0;
    const int operations = count - numbers;
    if (numbers == 0)
        return Fail(MissingOperand, error);
    const bool leadingMinus = items[0].kind == OperatorItem && items[0].index == Subtract;
    if (operations == 0)
        // A lone number keeps its full precision.
        return items[0].value;
    if (numbers == 1) {
        // "-" before a number, or before a bracket's value.
        if (operations == 1 && leadingMinus)
            return -items[1].value;
        return Fail(MissingOpperand, error);
    }

    if (leadingMinus) {
        ++items;
        --count;
    }
    const int passes[3][2] = {{Power, Power}, {Multiply, Divide}, {Add, Subtract}};
    for (const auto& pass : passes) {
        // A leading minus applies after the powers and products: -2^2 is -4.
        if (pass[0] == Add && leadingMinus)
            items[0].value = -items[0].value;
        if (const int code = calcBinaryTypeOperation(pass[0], pass[1], items, &count))
            return Fail(code, error);
    }
    // Whatever is left beside one number has no operator to join it.
    if (count != 1)
        return Fail(MissingOpperand, error);
    return items[0].value;
}

int CFormulaParser::calcBinaryTypeOperation(int first, int second, Item* items, int* count)
{
    int kept = 0;
    for (int i = 0; i < *count; ++i) {
        const Item item = items[i];
        if (item.kind != OperatorItem || (item.index != first && item.index != second)) {
            items[kept++] = item;
            continue;
        }
        // The result takes the place of the number on its left.
        if (kept == 0 || items[kept - 1].kind != NumberItem || i + 1 >= *count || items[i + 1].kind != NumberItem)
            return MissingOpperand;
        const double a = items[kept - 1].value;
        const double b = items[i + 1].value;
        double result = 0.0;
        switch (item.index) {
        case Add:
            result = a + b;
            break;
        case Subtract:
            result = a - b;
            break;
        case Multiply:
            result = a * b;
            break;
        case Divide:
            result = a / b;
            break;
        default:
            result = std::pow(a, b);
            break;
        }
        if (const int code = Rounded(result, &items[kept - 1].value))
            return code;
        ++i; // the number on its right is taken
    }
    *count = kept;
    return NoError;
}

double CFormulaParser::calcFunctionByType(int index, double x, int* error) const
{
    *error = NoError;
    auto toRadians = [this](double angle) { return m_Radians ? angle : angle * DegreesToRadians; };
    auto fromRadians = [this](double angle) { return m_Radians ? angle : angle * RadiansToDegrees; };
    double result = 0.0;
    switch (index) {
    case Abs:
        result = std::fabs(x);
        break;
    case Sqrt:
        if (x < 0)
            return Fail(SqrtInvalidOperand, error);
        result = std::sqrt(x);
        break;
    case Fact:
        // Whole arguments of the signed 32-bit range; the product in double,
        // so from 171 on the result overflows.
        if (x < 0 || x != std::trunc(x) || x > double(std::numeric_limits<qint32>::max()))
            return Fail(FactorialInvalidOperand, error);
        result = Factorial(x);
        break;
    case Ln:
        if (x < 0)
            return Fail(LnInvalidOperand, error);
        result = std::log(x);
        break;
    case Log:
        if (x < 0)
            return Fail(LogInvalidOperand, error);
        result = std::log10(x);
        break;
    case Exp:
        result = std::exp(x);
        break;
    case Sin:
        result = std::sin(toRadians(x));
        break;
    case Cos:
        result = std::cos(toRadians(x));
        break;
    case Tan:
        result = std::tan(toRadians(x));
        break;
    case ArcSin:
        result = fromRadians(std::asin(x));
        break;
    case ArcCos:
        result = fromRadians(std::acos(x));
        break;
    case ArcTan:
        result = fromRadians(std::atan(x));
        break;
    case Rad:
        result = x * RadiansToDegrees;
        break;
    case Deg:
        result = x * DegreesToRadians;
        break;
    case Sinh:
        result = std::sinh(x);
        break;
    case Cosh:
        result = std::cosh(x);
        break;
    case Tanh:
        result = std::tanh(x);
        break;
    case ArcSinh:
        result = std::asinh(x);
        break;
    case ArcCosh:
        result = std::acosh(x);
        break;
    case ArcTanh:
        result = std::atanh(x);
        break;
    case Int:
        // Toward zero in double: any finite argument has a whole part.
        result = std::trunc(x);
        break;
    case Inverse:
        if (x == 0)
            return Fail(InverseInvalidOperand, error);
        result = 1.0 / x;
        break;
    default:
        return Fail(UnknownFunction, error);
    }
    if (const int code = ResultError(result))
        return Fail(code, error);
    return result;
}
