// The calculator's formula parser on long formulas, as its keys can make them:
// a sum of many terms, brackets nested deep, functions nested deep. Each row
// prints the wall time of the first call and the median of the calls after it
// beside a baseline measured in the same run on the same text: one walk over
// its characters, asking of each what the parser's reading asks (digit, letter,
// bracket). The parse grows linearly with the length when its ratio to that
// walk stays the same from the shortest formula to the longest; a parse that
// grows with the square of the length multiplies the ratio by the length's
// growth (the sum of 100,000 terms is 200 times the characters of 500).
#include "views/FormulaParser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Calls = 5;

// "1+1+...+1+0": terms - 1 ones, so the value is terms - 1.
QString Sum(int terms)
{
    QString text;
    text.reserve(2 * terms);
    for (int i = 1; i < terms; ++i)
        text += QStringLiteral("1+");
    text += QLatin1Char('0');
    return text;
}

// open, then "1", then as many ")".
QString Nested(const QString& open, int depth)
{
    QString text;
    text.reserve((open.size() + 1) * depth + 1);
    for (int i = 0; i < depth; ++i)
        text += open;
    text += QLatin1Char('1');
    text += QString(depth, QLatin1Char(')'));
    return text;
}

// The baseline: one walk over the characters, asking what the reading asks.
// Its sum goes where the compiler must keep it.
volatile int WalkSum = 0;
void Walk(const QString& text)
{
    int sum = 0;
    for (const QChar c : text)
        sum += c.isDigit() ? 1 : c.isLetter() ? 2 : c == QLatin1Char('(') ? 3 : 0;
    WalkSum = sum;
}

struct Timing {
    qint64 firstNs = 0;
    qint64 medianNs = 0;
};

// The first call, then the median of the calls after it.
template <typename Call> Timing Time(const Call& call)
{
    std::vector<qint64> times;
    for (int i = 0; i < Calls; ++i) {
        QElapsedTimer timer;
        timer.start();
        call();
        times.push_back(timer.nsecsElapsed());
    }
    Timing timing;
    timing.firstNs = times.front();
    std::vector<qint64> rest(times.begin() + 1, times.end());
    std::nth_element(rest.begin(), rest.begin() + rest.size() / 2, rest.end());
    timing.medianNs = rest[rest.size() / 2];
    return timing;
}

struct Row {
    int length;
    double ratio; // the parse's median over the walk's median
};

// One row per formula; returns the ratios of its rows.
std::vector<Row> Family(const char* title, const std::vector<QString>& formulas, double expected)
{
    std::printf("\n%s\n", title);
    std::printf(
        "%10s %12s %12s %12s %10s %10s\n", "characters", "first (ms)", "median (ms)", "walk (us)", "ratio", "value ok");
    std::vector<Row> rows;
    CFormulaParser parser;
    parser.init();
    for (const QString& formula : formulas) {
        int code = 1;
        double value = 0.0;
        const Timing parse = Time([&] { value = parser.calc(formula, &code); });
        const Timing walk = Time([&] { Walk(formula); });
        const double ratio = double(parse.medianNs) / double(std::max<qint64>(walk.medianNs, 1));
        const bool ok = code == 0 && (expected < 0 ? value == formula.count(QLatin1Char('1')) : value == expected);
        std::printf("%10d %12.2f %12.2f %12.1f %10.0f %10s\n", formula.size(), parse.firstNs / 1e6,
            parse.medianNs / 1e6, walk.medianNs / 1e3, ratio, ok ? "yes" : "NO");
        rows.push_back({formula.size(), ratio});
    }
    const Row& shortest = rows.front();
    const Row& longest = rows.back();
    std::printf("length grows %.0f times, the parse's ratio to the walk %.2f times\n",
        double(longest.length) / shortest.length, longest.ratio / shortest.ratio);
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("Formula parser: wall time of the first call and the median of %d more, beside one walk over the "
                "characters (baseline)\n",
        Calls - 1);

    std::vector<QString> sums;
    for (int terms : {500, 1000, 2000, 4000, 10000, 100000})
        sums.push_back(Sum(terms));
    Family("Sum 1+1+...+0", sums, -1.0);

    std::vector<QString> brackets;
    std::vector<QString> roots;
    for (int depth : {500, 5000, 50000}) {
        brackets.push_back(Nested(QStringLiteral("("), depth));
        roots.push_back(Nested(QStringLiteral("SQRT("), depth));
    }
    Family("Brackets nested (((...1...)))", brackets, 1.0);
    Family("Functions nested SQRT(SQRT(...1...))", roots, 1.0);
    return 0;
}
