#pragma once

#include "core/FunctionIds.h"
#include "core/FunctionValues.h"

#include <QtGlobal>

#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

// What each function of the functions list and each curve fit is, one row per
// id in id order (FunctionTable): how it is computed, after a run and during
// one; what arguments it refuses; which fields of the functions dialog it uses;
// and the texts the dialog shows and proposes for it. Adding a function is its
// id, its row and, for an element-wise or two-series function, its kernel
// (FunctionValues.h); the compiler checks below that every id has a whole row.

// How a function is computed. The stored functions (CFunctions) and the online
// functions (CCalculateOnLineFunctions) each take the way of its form.
enum class FunctionForm : unsigned char {
    Elementwise, // one value per sample of G1: its element-wise kernel
    TwoSeries, // one value per pair of samples of G1 and G2 with the same X: its combined kernel
    Derivative, // over time, or against the graph's X-axis series
    Integral, // the same
    LowerEnvelope,
    UpperEnvelope,
    Frequency,
    Fourier, // two series, made through the dialog's own entry point
    BloodPressure, // a report, no series
    Fit, // a fitted curve of its family
};

// Whether a function of the form is also computed during a run, as its
// samples come (an online function).
constexpr bool ComputedDuringRun(FunctionForm form)
{
    return form != FunctionForm::Fourier && form != FunctionForm::BloodPressure && form != FunctionForm::Fit;
}

// What an element-wise function does with an argument its kernel refuses,
// and the message it then fails with.
enum class FunctionDomain : unsigned char {
    Everywhere, // its kernel refuses none
    ArcCosRange, // the first refused fails it: "ArcCos defined between [-1 , 1]"
    ArcSinRange, // the same: "ArcSin defined between [-1 , 1]"
    InsideRun, // refused ones may only lead or trail the result: "Invalid values."
    InsideRunTangent, // the same: "Invalid values"
    InsideRunRoot, // the same: "Out of range."
};

// The law of a curve fit.
enum class FitFamily : unsigned char { Linear, Polynomial, Power, Exponential };

// The fields of the functions dialog a function uses, and what it takes.
enum FunctionUse : unsigned char {
    UsesNothing = 0,
    UsesA = 1,
    UsesB = 2,
    UsesC = 4,
    UsesG2 = 8,
    TakesTime = 16, // a source may stand for its time: the dialog offers time rows
    PresetsAToZero = 32, // the dialog presets A to 0 (the integral's starting value), else 1
};

// The pieces of a proposed name or unit. Text outside braces (UTF-8) stands
// as it is written; a piece in braces is filled in by the functions dialog.
enum class ProposalPiece : unsigned char {
    FactorA, // {A*}: "2 * ", "(-2) * ", nothing for exactly 1
    FactorB, // {B*}
    PlainA, // {A}: "2", "(-2)"
    LeadingA, // {A+}: "2 + ", "(-2) + ", nothing for 0
    TrailingB, // {+B}: " + 2", " - 2", nothing for 0
    TrailingC, // {+C}
    G1, // {G1}, {G2}: the sources' names
    G2,
    U1, // {U1}, {U2}: their units
    U2,
    ProductUnit, // {U1*U2}: U1*U2, or U1² when the two are the same
    Word, // {w}: the function's word
    Squared, // {^2}
    Seconds, // {s}
    Radians, // {rad}
    Hertz, // {Hz}
    Step, // {dt}: dt, or dx when the graph plots against an X-axis series
};
inline constexpr std::string_view ProposalPieceNames[]
    = {"A*", "B*", "A", "A+", "+B", "+C", "G1", "G2", "U1", "U2", "U1*U2", "w", "^2", "s", "rad", "Hz", "dt"};

// One step through a proposal: the text before its next piece, the piece
// (NoPiece when none is left, BadPiece for a brace that names none) and the
// rest after it.
struct ProposalStep {
    static constexpr int NoPiece = -1;
    static constexpr int BadPiece = -2;
    std::string_view text;
    int piece;
    std::string_view rest;
};
constexpr ProposalStep NextProposalStep(std::string_view proposal)
{
    const std::size_t open = proposal.find('{');
    if (open == std::string_view::npos)
        return {proposal, ProposalStep::NoPiece, {}};
    const std::size_t close = proposal.find('}', open);
    const std::string_view text = proposal.substr(0, open);
    if (close == std::string_view::npos)
        return {text, ProposalStep::BadPiece, {}};
    const std::string_view name = proposal.substr(open + 1, close - open - 1);
    for (std::size_t i = 0; i < std::size(ProposalPieceNames); ++i)
        if (ProposalPieceNames[i] == name)
            return {text, int(i), proposal.substr(close + 1)};
    return {text, ProposalStep::BadPiece, {}};
}

// The texts of a function in the functions dialog, translated in the context
// "FunctionsDialog" but for the proposals, which are made of pieces.
struct FunctionTexts {
    const char* listName; // its row in the list; null: not in the list
    const char* description; // shown under the list
    const char* word; // its word in a proposed name ({w}); null: none
    const char* proposedName; // the name proposed for the result
    const char* proposedUnit; // the unit proposed for it
};

using ElementwiseKernel = bool (*)(double g, const ElementwiseCoefficients& k, double* value);
using CombinedKernel = bool (*)(double a, double b, double* value);

// One row of the table.
struct FunctionTraits {
    FunctionId id;
    FunctionForm form;
    ElementwiseKernel elementwise; // the element-wise form's kernel
    CombinedKernel combined; // the two-series form's kernel
    FunctionDomain domain; // the element-wise form's refused arguments
    FitFamily fit; // the fit form's law
    short fitCoefficients; // and its coefficient count; 0: the caller's
    unsigned char uses; // FunctionUse
    FunctionTexts texts;

    constexpr bool Uses(FunctionUse use) const { return (uses & use) != 0; }
};

namespace FunctionRows {

constexpr FunctionTraits Elementwise(
    FunctionId id, ElementwiseKernel kernel, FunctionDomain domain, unsigned uses, FunctionTexts texts)
{
    return {id, FunctionForm::Elementwise, kernel, nullptr, domain, FitFamily::Linear, 0, (unsigned char)(uses), texts};
}
// Both sources by value or by time, each times its coefficient.
constexpr FunctionTraits TwoSeries(FunctionId id, CombinedKernel kernel, FunctionTexts texts)
{
    return {id, FunctionForm::TwoSeries, nullptr, kernel, FunctionDomain::Everywhere, FitFamily::Linear, 0,
        (unsigned char)(UsesA | UsesB | UsesG2 | TakesTime), texts};
}
// A row of those forms always has its kernel: no row names none.
FunctionTraits Elementwise(FunctionId, std::nullptr_t, FunctionDomain, unsigned, FunctionTexts) = delete;
FunctionTraits TwoSeries(FunctionId, std::nullptr_t, FunctionTexts) = delete;
// A function of a form that takes no kernel; a kernel's form here stops the
// table's compilation.
constexpr FunctionTraits Of(FunctionId id, FunctionForm form, unsigned uses, FunctionTexts texts)
{
    if (form == FunctionForm::Elementwise || form == FunctionForm::TwoSeries)
        throw "a row of this form is made with its kernel";
    return {id, form, nullptr, nullptr, FunctionDomain::Everywhere, FitFamily::Linear, 0, (unsigned char)(uses), texts};
}
// A curve fit: not in the functions dialog's list; its own dialog names its curve.
constexpr FunctionTraits Fit(FunctionId id, FitFamily family, short coefficients)
{
    return {id, FunctionForm::Fit, nullptr, nullptr, FunctionDomain::Everywhere, family, coefficients, UsesNothing,
        {nullptr, nullptr, nullptr, nullptr, nullptr}};
}

} // namespace FunctionRows

// The table, in id order.
inline constexpr FunctionTraits FunctionTable[] = {
    FunctionRows::Elementwise(FunctionIdAbsolute, &FunctionKernels::Absolute::Value, FunctionDomain::Everywhere,
        UsesA | UsesB,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Absolute"), QT_TRANSLATE_NOOP("FunctionsDialog", "A * abs(B * G1)"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "abs"), "{A*}{w}({B*}{G1})", "{U1}"}),
    FunctionRows::TwoSeries(FunctionIdAdd, &FunctionKernels::Add::Value,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Add"), QT_TRANSLATE_NOOP("FunctionsDialog", "(A * G1) + (B * G2)"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Add"), "{w}({A*}{G1} + {B*}{G2})", "{U1}"}),
    FunctionRows::Elementwise(FunctionIdArcCos, &FunctionKernels::ArcCos::Value, FunctionDomain::ArcCosRange,
        UsesA | UsesB,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Arccosine"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "A * Arccosine(B * G1) argument in radians"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "ArcCos"), "{A*}{w}({B*}{G1})", "{rad}"}),
    FunctionRows::Elementwise(FunctionIdArcSin, &FunctionKernels::ArcSin::Value, FunctionDomain::ArcSinRange,
        UsesA | UsesB,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Arcsine"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "A * Arcsine(B * G1) argument in radians"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "ArcSin"), "{A*}{w}({B*}{G1})", "{rad}"}),
    FunctionRows::Elementwise(FunctionIdCos, &FunctionKernels::Cos::Value, FunctionDomain::Everywhere,
        UsesA | UsesB | UsesC | TakesTime,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Cosine"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "A * cosine(B * G1 + C) argument in radians"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Cos"), "{A*}{w}({B*}{G1}{+C})", ""}),
    FunctionRows::Elementwise(FunctionIdDeltaY, &FunctionKernels::DeltaY::Value, FunctionDomain::Everywhere,
        UsesNothing,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Delta Y"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "G1 minus first sampling point value"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "DeltaY"), "{w}({G1})", "{U1}"}),
    FunctionRows::Of(FunctionIdDerivative, FunctionForm::Derivative, TakesTime,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Derivative"), QT_TRANSLATE_NOOP("FunctionsDialog", "d(G1)/dt"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "d"), "{w}({G1}) / {dt}", "{U1}/{s}"}),
    FunctionRows::TwoSeries(FunctionIdDivide, &FunctionKernels::Divide::Value,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Divide"), QT_TRANSLATE_NOOP("FunctionsDialog", "(A * G1) / (B * G2)"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Div"), "{w}({A*}{G1} / {B*}{G2})", "{U1}/{U2}"}),
    FunctionRows::Of(FunctionIdLowerEnvelope, FunctionForm::LowerEnvelope, UsesA,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Envelope (lower)"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Lower Envelope with tolerance of A values of G1"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "LowerEnvelope"), "{w}({G1} , {A})", "{U1}"}),
    FunctionRows::Of(FunctionIdUpperEnvelope, FunctionForm::UpperEnvelope, UsesA,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Envelope (upper)"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Upper Envelope with tolerance of A values of G1"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "UpperEnvelope"), "{w}({G1} , {A})", "{U1}"}),
    FunctionRows::Elementwise(FunctionIdExp, &FunctionKernels::Exp::Value, FunctionDomain::Everywhere,
        UsesA | UsesB | UsesC | TakesTime,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Exp."), QT_TRANSLATE_NOOP("FunctionsDialog", "A * exp(B * G1) + C"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "e^"), "{A*}{w}({B*}{G1}){+C}", ""}),
    FunctionRows::Of(FunctionIdFourier, FunctionForm::Fourier, UsesNothing,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Fourier Transform"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "District Fourier Transform of G1"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "FFT"), "{w} {G1}", "{U1}"}),
    FunctionRows::Of(FunctionIdFrequency, FunctionForm::Frequency, UsesA,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Frequency"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Calculate the Frequency of G1 (minimum A in one cycle)"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Frequency"), "{w}({G1})", "{Hz}"}),
    FunctionRows::Of(FunctionIdIntegral, FunctionForm::Integral, UsesA | UsesB | TakesTime | PresetsAToZero,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Integral"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "A + (B * Sum of G1 * dt)"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Integral"), "{A+}{w}({B*}{G1})", "{U1}*{s}"}),
    FunctionRows::Elementwise(FunctionIdKineticEnergy, &FunctionKernels::KineticEnergy::Value,
        FunctionDomain::Everywhere, UsesA,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Kinetic Energy"), QT_TRANSLATE_NOOP("FunctionsDialog", "0.5*A*G1²"),
            nullptr, "0.5 * {A*}({G1}){^2}", ""}),
    FunctionRows::Elementwise(FunctionIdLinear, &FunctionKernels::Linear::Value, FunctionDomain::Everywhere,
        UsesA | UsesB | TakesTime,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Linear"), QT_TRANSLATE_NOOP("FunctionsDialog", "A * G1 + B"), nullptr,
            "{A*}{G1}{+B}", ""}),
    FunctionRows::Elementwise(FunctionIdLn, &FunctionKernels::Ln::Value, FunctionDomain::InsideRun,
        UsesA | UsesB | TakesTime,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Ln"), QT_TRANSLATE_NOOP("FunctionsDialog", "A * ln(B * G1)"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Ln"), "{A*}{w}({B*}{G1})", ""}),
    FunctionRows::Elementwise(FunctionIdLog10, &FunctionKernels::Log10::Value, FunctionDomain::InsideRun,
        UsesA | UsesB | TakesTime,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Log10"), QT_TRANSLATE_NOOP("FunctionsDialog", "A * log10(B * G1)"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Log10"), "{A*}{w}({B*}{G1})", ""}),
    FunctionRows::TwoSeries(FunctionIdMultiply, &FunctionKernels::Multiply::Value,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Multiply"), QT_TRANSLATE_NOOP("FunctionsDialog", "(A * G1) * (B * G2)"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Mul"), "{w}({A*}{G1} * {B*}{G2})", "{U1*U2}"}),
    FunctionRows::Elementwise(FunctionIdQuadratic, &FunctionKernels::Quadratic::Value, FunctionDomain::Everywhere,
        UsesA | UsesB | UsesC | TakesTime,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Quadratic (y=Ax²+Bx+C)"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "A*G1²+B*G1+C"), nullptr, "{A*}{G1}{^2} + {B*}{G1}{+C}", ""}),
    FunctionRows::Elementwise(FunctionIdReciprocal, &FunctionKernels::Reciprocal::Value, FunctionDomain::InsideRun,
        UsesA | UsesB | UsesC | TakesTime,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Reciprocal (1/X)"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "A / (G1 + B) + C"), nullptr, "{A} / ({G1}{+B}){+C}", "1/{U1}"}),
    FunctionRows::Elementwise(FunctionIdSin, &FunctionKernels::Sin::Value, FunctionDomain::Everywhere,
        UsesA | UsesB | UsesC | TakesTime,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Sine"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "A * sine(B * G1 + C) argument in radians"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Sin"), "{A*}{w}({B*}{G1}{+C})", ""}),
    FunctionRows::Elementwise(FunctionIdSquare, &FunctionKernels::Square::Value, FunctionDomain::Everywhere,
        UsesA | UsesB | TakesTime,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Square (X²)"), QT_TRANSLATE_NOOP("FunctionsDialog", "A * (B * G1)²"),
            nullptr, "{A*}({B*}{G1}){^2}", "({U1}){^2}"}),
    FunctionRows::Elementwise(FunctionIdSquareRoot, &FunctionKernels::SquareRoot::Value, FunctionDomain::InsideRunRoot,
        UsesA | UsesB | UsesC | TakesTime,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Square root"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "A * sqrt(B * G1 + C)"), QT_TRANSLATE_NOOP("FunctionsDialog", "sqrt"),
            "{A*}{w}({B*}{G1}{+C})", ""}),
    FunctionRows::TwoSeries(FunctionIdSubtract, &FunctionKernels::Subtract::Value,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Subtract"), QT_TRANSLATE_NOOP("FunctionsDialog", "(A * G1) - (B * G2)"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Sub"), "{w}({A*}{G1} - {B*}{G2})", "{U1}"}),
    FunctionRows::Elementwise(FunctionIdTan, &FunctionKernels::Tan::Value, FunctionDomain::InsideRunTangent,
        UsesA | UsesB | UsesC | TakesTime,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Tan"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "A * tan(B * G1 + C) argument in radians"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "tan"), "{A*}{w}({B*}{G1}{+C})", ""}),
    FunctionRows::Of(FunctionIdBloodPressure, FunctionForm::BloodPressure, UsesNothing,
        {QT_TRANSLATE_NOOP("FunctionsDialog", "Blood Pressure"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Calculate: Systolic, Diastolic, MAP and heart rate of G1"),
            QT_TRANSLATE_NOOP("FunctionsDialog", "Blood pressure"), "{w} ({G1})", "{U1}"}),
    FunctionRows::Fit(FunctionIdLinearFit, FitFamily::Linear, 0),
    FunctionRows::Fit(FunctionIdQuadraticFit, FitFamily::Polynomial, 3),
    FunctionRows::Fit(FunctionIdPolynomialFit, FitFamily::Polynomial, 0),
    FunctionRows::Fit(FunctionIdPowerFit, FitFamily::Power, 0),
    FunctionRows::Fit(FunctionIdExponentialFit, FitFamily::Exponential, 0),
};

// The row of an id; null for a number that is no function id.
constexpr const FunctionTraits* FunctionTraitsOf(int id)
{
    return IsFunctionId(id) ? &FunctionTable[id] : nullptr;
}

// The checks the compiler makes of the table.
namespace FunctionRows {

constexpr bool WholeProposal(const char* proposal, bool hasWord)
{
    if (!proposal)
        return false;
    std::string_view rest(proposal);
    for (;;) {
        const ProposalStep step = NextProposalStep(rest);
        if (step.piece == ProposalStep::BadPiece || (step.piece == int(ProposalPiece::Word) && !hasWord))
            return false;
        if (step.piece == ProposalStep::NoPiece)
            return true;
        rest = step.rest;
    }
}

// A row whose form has what it needs, and no more (its kernel its builder
// sees to: a function's address compared with null is no constant where the
// compiler may not assume it non-null, as under the sanitizers): a domain only
// for a kernel of one source, the second source only for two, and in the
// dialog's list (all but the fits) its texts and whole proposals.
constexpr bool WholeRow(const FunctionTraits& row)
{
    const bool elementwise = row.form == FunctionForm::Elementwise;
    const bool twoSeries = row.form == FunctionForm::TwoSeries;
    const bool fit = row.form == FunctionForm::Fit;
    const FunctionTexts& t = row.texts;
    if ((row.domain != FunctionDomain::Everywhere && !elementwise) || row.Uses(UsesG2) != twoSeries)
        return false;
    if (fit)
        return t.listName == nullptr && row.uses == UsesNothing;
    return t.listName && *t.listName && t.description && *t.description && t.proposedName && *t.proposedName
        && WholeProposal(t.proposedName, t.word != nullptr) && WholeProposal(t.proposedUnit, t.word != nullptr);
}

constexpr bool WholeTable()
{
    for (std::size_t id = 0; id < std::size(FunctionTable); ++id)
        if (FunctionTable[id].id != FunctionId(id) || !WholeRow(FunctionTable[id]))
            return false;
    return true;
}

} // namespace FunctionRows

static_assert(std::size(FunctionTable) == FunctionIdCount, "FunctionTable needs one row for every function id");
static_assert(FunctionRows::WholeTable(), "FunctionTable's rows stand in id order, each whole for its form");

namespace FunctionRows {

template <ElementwiseKernel Kernel> struct ElementwiseKernelType {
    static bool Value(double g, const ElementwiseCoefficients& k, double* value) { return Kernel(g, k, value); }
};
template <CombinedKernel Kernel> struct CombinedKernelType {
    static bool Value(double a, double b, double* value) { return Kernel(a, b, value); }
};

template <std::size_t Id, typename Visit> bool VisitElementwiseRow(const Visit& visit)
{
    if constexpr (FunctionTable[Id].form == FunctionForm::Elementwise) {
        visit(ElementwiseKernelType<FunctionTable[Id].elementwise>());
        return true;
    } else {
        return false;
    }
}
template <std::size_t Id, typename Visit> bool VisitCombinedRow(const Visit& visit)
{
    if constexpr (FunctionTable[Id].form == FunctionForm::TwoSeries) {
        visit(CombinedKernelType<FunctionTable[Id].combined>());
        return true;
    } else {
        return false;
    }
}
template <typename Visit, std::size_t... Ids>
bool VisitElementwiseRows(short id, const Visit& visit, std::index_sequence<Ids...>)
{
    bool known = false;
    // The row of id, found by one comparison per row.
    static_cast<void>(((id == short(Ids) && (known = VisitElementwiseRow<Ids>(visit), true)) || ...));
    return known;
}
template <typename Visit, std::size_t... Ids>
bool VisitCombinedRows(short id, const Visit& visit, std::index_sequence<Ids...>)
{
    bool known = false;
    // The row of id, found by one comparison per row.
    static_cast<void>(((id == short(Ids) && (known = VisitCombinedRow<Ids>(visit), true)) || ...));
    return known;
}

} // namespace FunctionRows

// Calls visit(kernel) with the kernel of element-wise function id, a type
// whose static Value(g, k, &value) is the row's kernel, so that bulk loops
// see a plain call; false (and no call) for an id that is not element-wise.
template <typename Visit> bool VisitElementwiseKernel(short id, const Visit& visit)
{
    return FunctionRows::VisitElementwiseRows(id, visit, std::make_index_sequence<std::size(FunctionTable)>());
}

// The same for the two-series functions (add, subtract, multiply, divide).
template <typename Visit> bool VisitCombinedKernel(short id, const Visit& visit)
{
    return FunctionRows::VisitCombinedRows(id, visit, std::make_index_sequence<std::size(FunctionTable)>());
}
