#include "views/FormulaParser.h"

#include <QCoreApplication>

#include <cmath>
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

// Every number put back into the text: fixed point, exactly 10 decimals.
QString WriteNumber(double value)
{
    return QString::asprintf("%.10f", value);
}

// A negative value written as its magnitude and "_". Negative zero too: written
// with its sign, it would put a "-" after the operator before it.
QString WriteInternal(double value)
{
    return std::signbit(value) ? WriteNumber(-value) + QLatin1Char('_') : WriteNumber(value);
}

// The result test: an infinite value is an overflow, not a number NaN.
int ResultError(const QString& written)
{
    if (written.contains(QLatin1String("inf"), Qt::CaseInsensitive))
        return CFormulaParser::Overflow;
    if (written.contains(QLatin1String("nan"), Qt::CaseInsensitive))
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

double Fail(int code, int* error)
{
    *error = code;
    return 0.0;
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

void CFormulaParser::shiftOperandsListItems(QList<Opperand>* numbers, int first, int delta)
{
    for (int i = qMax(first, 0); i < numbers->size(); ++i) {
        (*numbers)[i].start += delta;
        (*numbers)[i].end += delta;
    }
}

void CFormulaParser::shiftFormulaOperationsListItems(QList<Operation>* operations, int first, int delta)
{
    for (int i = qMax(first, 0); i < operations->size(); ++i) {
        (*operations)[i].start += delta;
        (*operations)[i].end += delta;
    }
}

int CFormulaParser::parseFormulaObjectsIntoLists(QString* formula, QList<int>* opening, QList<int>* closing,
    QList<Opperand>* numbers, QList<Operation>* operations, OperatorTypeCounter* counter) const
{
    auto restart = [&] {
        if (opening)
            opening->clear();
        if (closing)
            closing->clear();
        if (numbers)
            numbers->clear();
        if (operations)
            operations->clear();
        if (counter)
            *counter = OperatorTypeCounter();
    };
    auto recount = [&](int from, int to) {
        if (counter) {
            --counter->counts[from];
            ++counter->counts[to];
        }
    };
    restart();

    QString& text = *formula;
    int p = 0;
    // The character examined last was "+" or "-": a sign here merges with it.
    bool afterSign = false;
    while (p < text.size()) {
        const QChar c = text.at(p);
        if (c == QLatin1Char('_')) {
            if (numbers && !numbers->isEmpty())
                numbers->last().internalNegative = true;
            afterSign = false;
            ++p;
            continue;
        }
        if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            QList<int>* brackets = c == QLatin1Char('(') ? opening : closing;
            if (brackets)
                brackets->append(p);
            afterSign = false;
            ++p;
            continue;
        }
        if (c.isDigit()) {
            const int end = findEndOfOpperand(text, p);
            const QString run = text.mid(p, end - p);
            bool ok = false;
            // Always "." as decimal point, whatever the locale.
            const double value = run.toDouble(&ok);
            if (!ok)
                return InvalidOpperand;
            if (numbers)
                numbers->append(Opperand {p, end - 1, run, false, value});
            afterSign = false;
            p = end;
            continue;
        }
        if (c.isLetter()) {
            const int end = findEndOfOperation(text, p);
            const QString name = text.mid(p, end - p);
            if (isKnownFunction(name) < 0)
                return UnknownFunction;
            if (operations)
                operations->append(Operation {p, end - 1, name, true});
            afterSign = false;
            p = end;
            continue;
        }

        if (!operations) {
            ++p;
            continue;
        }
        const int op = isKnownOperation(QString(c));
        if (op < 0)
            return UnknownOperator;
        Operation* last = operations->isEmpty() ? nullptr : &operations->last();
        if (IsSign(c) && afterSign && last && !last->isFunction) {
            // The earlier sign is the last operation, just before c.
            if (c == QLatin1Char('+')) {
                text.remove(p, 1);
                continue;
            }
            if (last->text == QLatin1String("+")) {
                last->text = QStringLiteral("-");
                recount(Add, Subtract);
                text[last->start] = QLatin1Char('-');
                text.remove(p, 1);
                continue;
            }
            if (last->start != 0) {
                last->text = QStringLiteral("+");
                recount(Subtract, Add);
                text[last->start] = QLatin1Char('+');
                text.remove(p, 1);
                continue;
            }
            // "--" opening the text cancels out.
            text.remove(p, 1);
            text.remove(last->start, 1);
            restart();
            p = 0;
            afterSign = false;
            continue;
        }
        operations->append(Operation {p, p, QString(c), false});
        if (counter)
            ++counter->counts[op];
        afterSign = IsSign(c);
        ++p;
    }
    return NoError;
}

int CFormulaParser::checkForBracketError(const QList<int>& opening, const QList<int>& closing) const
{
    if (opening.size() != closing.size())
        return MissingBracket;
    for (int k = opening.size() - 1; k >= 0; --k)
        if (opening[k] > closing[k])
            return UnclosedBracket;
    return NoError;
}

int CFormulaParser::getNextFormulaObjectIndex(int position, const QList<int>& opening, const QList<int>& closing,
    const QList<Opperand>& numbers, const QList<Operation>& operations, int* kind) const
{
    const int at = position + 1;
    for (int i = 0; i < numbers.size(); ++i)
        if (numbers[i].start == at) {
            *kind = NumberItem;
            return i;
        }
    for (int i = 0; i < operations.size(); ++i)
        if (operations[i].start == at) {
            *kind = operations[i].isFunction ? FunctionItem : OperatorItem;
            return i;
        }
    if (const int i = opening.indexOf(at); i >= 0) {
        *kind = OpeningItem;
        return i;
    }
    if (const int i = closing.indexOf(at); i >= 0) {
        *kind = ClosingItem;
        return i;
    }
    *kind = NoItem;
    return -1;
}

int CFormulaParser::checkFormulaForErrors(QString* formula, QList<int>* opening, QList<int>* closing,
    QList<Opperand>* numbers, QList<Operation>* operations) const
{
    if (const int error = parseFormulaObjectsIntoLists(formula, opening, closing, numbers, operations, nullptr))
        return error;
    if (!operations->isEmpty()) {
        const Operation& first = operations->first();
        if (first.start == 0 && !first.isFunction && first.text != QLatin1String("-"))
            return MissingOpperand;
    }
    if (const int error = checkForBracketError(*opening, *closing))
        return error;

    // Each item against the item right after it.
    int position = -1;
    for (;;) {
        int kind = NoItem;
        const int index = getNextFormulaObjectIndex(position, *opening, *closing, *numbers, *operations, &kind);
        int end = position + 1;
        switch (kind) {
        case NoItem:
            return NoError;
        case NumberItem:
            end = (*numbers)[index].end;
            break;
        case OperatorItem:
        case FunctionItem:
            end = (*operations)[index].end;
            break;
        default:
            break;
        }
        int next = NoItem;
        const int nextIndex = getNextFormulaObjectIndex(end, *opening, *closing, *numbers, *operations, &next);
        switch (kind) {
        case NumberItem:
            if (next == OpeningItem || next == FunctionItem)
                return MissingOperation;
            break;
        case OpeningItem:
            if (next == ClosingItem)
                return MissingOpperand;
            if (next == OperatorItem && (*operations)[nextIndex].text != QLatin1String("-"))
                return MissingOpperand;
            break;
        case OperatorItem:
            if (next == NoItem || next == OperatorItem)
                return MissingOpperand;
            break;
        case FunctionItem:
            if (next != NoItem && next != OpeningItem)
                return FunctionMissingBracket;
            break;
        case ClosingItem:
            if (next == NumberItem || next == FunctionItem)
                return MissingOperation;
            break;
        default:
            break;
        }
        position = end;
    }
}

double CFormulaParser::calc(const QString& formula, int* error)
{
    QString text = formula;
    QList<int> opening;
    QList<int> closing;
    QList<Opperand> numbers;
    QList<Operation> operations;
    if (const int code = checkFormulaForErrors(&text, &opening, &closing, &numbers, &operations))
        return Fail(code, error);

    // The innermost bracket first: the first ")" and the last "(" before it.
    while (!opening.isEmpty() && !closing.isEmpty()) {
        const int close = closing.first();
        int open = -1;
        for (int position : opening)
            if (position < close)
                open = position;
        if (open < 0)
            return Fail(UnclosedBracket, error);
        int code = NoError;
        double value = calcSimpleOperatorsExpression(text.mid(open + 1, close - open - 1), &code);
        if (code)
            return Fail(code, error);
        int spanStart = open;
        for (const Operation& operation : operations)
            if (operation.isFunction && operation.end == open - 1) {
                value = calcFunctionByType(isKnownFunction(operation.text), value, &code);
                if (code)
                    return Fail(code, error);
                spanStart = operation.start;
                break;
            }
        text.replace(spanStart, close - spanStart + 1, WriteInternal(value));
        if (const int scan = parseFormulaObjectsIntoLists(&text, &opening, &closing, &numbers, &operations, nullptr))
            return Fail(scan, error);
    }
    if (!opening.isEmpty() || !closing.isEmpty())
        return Fail(MissingBracket, error);

    int code = NoError;
    const double value = calcSimpleOperatorsExpression(text, &code);
    if (code)
        return Fail(code, error);
    *error = NoError;
    // A zero with a sign would show as "-0".
    return value == 0.0 ? 0.0 : value;
}

double CFormulaParser::calcSimpleOperatorsExpression(const QString& formula, int* error) const
{
    *error = NoError;
    QString text = formula;
    QList<Opperand> numbers;
    QList<Operation> operations;
    OperatorTypeCounter counter;
    if (const int code = parseFormulaObjectsIntoLists(&text, nullptr, nullptr, &numbers, &operations, &counter))
        return Fail(code, error);
    if (numbers.isEmpty())
        return Fail(MissingOperand, error);
    const Opperand& first = numbers.first();
    if (operations.isEmpty())
        // A lone number keeps its full precision.
        return first.internalNegative ? -first.value : first.value;
    if (numbers.size() == 1) {
        // "-" before a bracket's value; before a negative one it makes it positive.
        if (operations.size() == 1 && text.startsWith(QLatin1Char('-')))
            return first.internalNegative ? first.value : -first.value;
        return Fail(MissingOpperand, error);
    }

    const int passes[3][2] = {{Power, Power}, {Multiply, Divide}, {Add, Subtract}};
    for (const auto& pass : passes)
        if (const int code = calcBinaryTypeOperation(pass[0], pass[1], &text, &numbers, &operations, &counter))
            return Fail(code, error);
    // Whatever is left beside one number has no operator to join it.
    if (numbers.size() != 1)
        return Fail(MissingOpperand, error);
    // A power's negative result stays marked when nothing follows it.
    const Opperand& result = numbers.first();
    return result.internalNegative ? -result.value : result.value;
}

void CFormulaParser::takeLeadingMinus(
    QString* formula, QList<Opperand>* numbers, QList<Operation>* operations, OperatorTypeCounter* counter) const
{
    if (!formula->startsWith(QLatin1Char('-')) || numbers->isEmpty())
        return;
    (*numbers)[0].value = -(*numbers)[0].value;
    formula->remove(0, 1);
    if (!operations->isEmpty() && operations->first().start == 0) {
        operations->removeFirst();
        --counter->counts[Subtract];
    }
    shiftOperandsListItems(numbers, 0, -1);
    shiftFormulaOperationsListItems(operations, 0, -1);
}

void CFormulaParser::doIfInternalNegative(QList<Opperand>* numbers, int index, QString* formula) const
{
    Opperand& number = (*numbers)[index];
    if (!number.internalNegative)
        return;
    if (number.end + 1 < formula->size() && formula->at(number.end + 1) == QLatin1Char('_'))
        formula->remove(number.end + 1, 1);
    number.value = -number.value;
    number.internalNegative = false;
    shiftOperandsListItems(numbers, index + 1, -1);
}

int CFormulaParser::calcBinaryTypeOperation(int first, int second, QString* formula, QList<Opperand>* numbers,
    QList<Operation>* operations, OperatorTypeCounter* counter) const
{
    if (const int code = parseFormulaObjectsIntoLists(formula, nullptr, nullptr, numbers, operations, counter))
        return code;
    const bool additive = first == Add;
    // A leading minus applies after the powers and products: -2^2 is -4.
    if (additive)
        takeLeadingMinus(formula, numbers, operations, counter);

    for (;;) {
        if (counter->counts[first] + (second != first ? counter->counts[second] : 0) == 0)
            return NoError;
        int op = -1;
        int position = -1;
        for (const Operation& operation : *operations) {
            if (operation.isFunction)
                continue;
            const int kind = isKnownOperation(operation.text);
            if (kind == first || kind == second) {
                op = kind;
                position = operation.start;
                break;
            }
        }
        if (op < 0)
            return NoError;

        int left = -1;
        for (int i = 0; i < numbers->size(); ++i) {
            const Opperand& n = (*numbers)[i];
            if (n.end == position - 1 || (n.internalNegative && n.end == position - 2)) {
                left = i;
                break;
            }
        }
        const int right = left + 1;
        if (numbers->size() < 2 || left < 0 || right >= numbers->size() || (*numbers)[right].start != position + 1)
            return MissingOpperand;
        doIfInternalNegative(numbers, left, formula);
        doIfInternalNegative(numbers, right, formula);

        const double a = (*numbers)[left].value;
        const double b = (*numbers)[right].value;
        double result = 0.0;
        switch (op) {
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
        // A negative power is written as an internal negative: with a plain "-"
        // the next power would apply before that sign ((0-2)^3^2 would give
        // -64) and a product before it would miss its operand (3*(0-2)^3).
        // Products and sums write theirs with the "-", which the next scan or
        // the leading minus takes over.
        const QString written = op == Power ? WriteInternal(result) : WriteNumber(result);
        if (const int code = ResultError(written))
            return code;
        const int start = (*numbers)[left].start;
        formula->replace(start, (*numbers)[right].end - start + 1, written);

        if (const int code = parseFormulaObjectsIntoLists(formula, nullptr, nullptr, numbers, operations, counter))
            return code;
        if (additive)
            takeLeadingMinus(formula, numbers, operations, counter);
    }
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
    if (const int code = ResultError(WriteNumber(result)))
        return Fail(code, error);
    return result;
}
