/*
 * Edits the look and range of a graph's plots on copies, one plot at a time, and touches the graph
 * only in ApplyTo. Init takes two copies of each plot, one to edit and one to compare with, plus
 * the range texts first shown; these lists share one index. SetFields shows a copy, and
 * StoreFields checks the fields and writes them back before another plot is shown or the dialog is
 * accepted. ApplyTo then writes just the settings that differ between the two copies.
 */
#include "graph/GraphProperties.h"

#include "core/Utilities.h"
#include "graph/GraphModel.h"
#include "windowbase/NumberFormat.h"
#include "windowbase/PromptService.h"
#include "windowbase/ReadingOrder.h"

#include "ui_CGraphProperties.h"

#include <cmath>
#include <functional>

namespace {

// The shortest text that reads back as the same single-precision value, by
// the program's number rule: an unedited field never changes the range.
QString RangeText(float value)
{
    const QLocale locale = NumberLocale();
    // With fewer digits than the whole part has, 'g' turns to an exponent
    // ("2e+01" for 20): give a whole part of up to nine digits its digits.
    const int wholeDigits = value == 0.0f ? 1 : int(std::floor(std::log10(std::fabs(double(value))))) + 1;
    // Nine significant digits are enough to tell any two floats apart. For 20 the whole part has 2
    // digits, so the first try already gives "20"; for 1234.5 four digits do not read back as the
    // same value and the fifth gives "1234.5".
    for (int digits = 1; digits <= 9; ++digits) {
        const int precision = wholeDigits > digits && wholeDigits <= 9 ? wholeDigits : digits;
        const QString text = locale.toString(double(value), 'g', precision);
        bool ok = false;
        if (float(locale.toDouble(text, &ok)) == value && ok)
            return text;
    }
    return locale.toString(double(value), 'g', 9);
}

// A field the user changed in the copy is written into plot; one left as it
// was keeps what the plot holds now.
template <typename Read, typename Write>
void TakeEdited(CGraphPlot& plot, const CGraphPlot& copy, const CGraphPlot& original, Read read, Write write)
{
    // Compares the two copies and not the live plot, so a range that auto-scaling moved while the
    // dialog was open is not set back.
    if (std::invoke(read, copy) != std::invoke(read, original))
        std::invoke(write, plot, std::invoke(read, copy));
}

QString EntryText(const CGraphPlot& plot)
{
    // Without a unit the prefix is left out too, or it would stand alone after the name.
    const QString unit = plot.Unit().isEmpty() ? QString() : plot.ShownUnit();
    return NameWithUnit(plot.Name(), unit);
}

} // namespace

CGraphProperties::CGraphProperties(CPromptService& prompts, QWidget* parent)
    : QDialog(parent)
    , m_prompts(prompts)
    , m_ui(new Ui_CGraphProperties)
{
    // Also connects the slots named on_object_signal by name, so renaming a widget or such a slot
    // breaks the connection without a compile error.
    m_ui->setupUi(this);
}

CGraphProperties::~CGraphProperties()
{
    delete m_ui;
}

void CGraphProperties::Init(const CGraphModel& graph)
{
    m_currentPlot = 0;
    // The first item added to an empty combo box becomes current and emits currentIndexChanged.
    // The flag keeps that slot from storing fields that have not been filled yet.
    m_initializing = true;
    for (const CGraphPlot& plot : graph.Plots()) {
        m_ui->plotsComboBox->addItem(EntryText(plot));
        m_plotCopies.append(plot);
        m_originals.append(plot);
        m_minTexts.append(RangeText(plot.Min()));
        m_maxTexts.append(RangeText(plot.Max()));
    }
    m_initializing = false;
    // The item's index is used as the unit-prefix code, so the order must stay. Filling the box
    // selects item 0 and sets the current prefix to 0, which is why SetFields comes after it.
    m_ui->unitComboBox->addItems({tr("none"), tr("k"), tr("m"), tr("micro")});
    m_ui->plotsComboBox->setCurrentIndex(0);
    m_ui->plotStyleComboBox->setIconSize(QSize(50, 20));
    for (const char* style : {"line", "dashed-line", "line-dots", "dots"})
        m_ui->plotStyleComboBox->addItem(
            QIcon(QStringLiteral(":/images/line_styles_%1.png").arg(QLatin1String(style))), QString());
    // Nothing to edit without plots.
    const bool any = !m_plotCopies.isEmpty();
    for (QWidget* field : {static_cast<QWidget*>(m_ui->plotsComboBox), static_cast<QWidget*>(m_ui->autoScaleCheckBox),
             static_cast<QWidget*>(m_ui->minEdit), static_cast<QWidget*>(m_ui->maxEdit),
             static_cast<QWidget*>(m_ui->colorButton), static_cast<QWidget*>(m_ui->unitComboBox),
             static_cast<QWidget*>(m_ui->plotStyleComboBox)})
        field->setEnabled(any);
    if (any)
        SetFields(0);
}

void CGraphProperties::SetFields(int index)
{
    if (index < 0 || index >= m_plotCopies.size())
        return;
    const CGraphPlot& plot = m_plotCopies.at(index);
    m_ui->autoScaleCheckBox->setChecked(plot.AutoScale());
    // A copy stored before shows what it holds; an untouched one its first text.
    const CGraphPlot& original = m_originals.at(index);
    m_ui->minEdit->setText(plot.Min() == original.Min() ? m_minTexts.at(index) : RangeText(plot.Min()));
    m_ui->maxEdit->setText(plot.Max() == original.Max() ? m_maxTexts.at(index) : RangeText(plot.Max()));
    // Set by hand because setChecked does not emit clicked, so the check box's slot does not run
    // here.
    m_ui->minEdit->setEnabled(!plot.AutoScale());
    m_ui->maxEdit->setEnabled(!plot.AutoScale());
    ShowColour(plot.Color());
    m_currentColor = plot.Color();
    m_currentUnitPrefix = plot.UnitPrefix();
    // A code outside 0 to 3 has no item; it stays in m_currentUnitPrefix and is stored back
    // unchanged unless the user picks another.
    if (m_currentUnitPrefix >= 0 && m_currentUnitPrefix <= 3)
        m_ui->unitComboBox->setCurrentIndex(m_currentUnitPrefix);
    m_ui->plotStyleComboBox->setCurrentIndex(plot.LineStyle());
}

void CGraphProperties::ShowColour(const QColor& colour)
{
    m_ui->colorButton->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

// Nothing is written to the copy until both numbers have passed, so a refused entry leaves it
// whole. An index without a plot counts as stored, which lets a dialog with no plots be accepted.
bool CGraphProperties::StoreFields(int index)
{
    if (index < 0 || index >= m_plotCopies.size())
        return true;
    CGraphPlot& plot = m_plotCopies[index];
    const CGraphPlot& original = m_originals.at(index);
    float min = plot.Min();
    float max = plot.Max();
    bool typed = false;
    // A text as first shown keeps the stored value exactly.
    const QString minText = m_ui->minEdit->text().trimmed();
    const QString maxText = m_ui->maxEdit->text().trimmed();
    // Three cases: the copy's current text keeps the copy's value, the first text brings back the
    // original's, and other text is parsed. After 0 was changed to 5 and stored, typing "0" again
    // restores the original minimum exactly.
    if (minText != RangeText(plot.Min()) && minText != m_minTexts.at(index)) {
        bool ok = false;
        min = float(ReadNumber(minText, &ok));
        if (!ok) {
            m_prompts.Warning(this, tr("Graph Properties"), tr("The minimum is not a number."));
            return false;
        }
        typed = true;
    } else if (minText == m_minTexts.at(index)) {
        min = original.Min();
    }
    if (maxText != RangeText(plot.Max()) && maxText != m_maxTexts.at(index)) {
        bool ok = false;
        max = float(ReadNumber(maxText, &ok));
        if (!ok) {
            m_prompts.Warning(this, tr("Graph Properties"), tr("The maximum is not a number."));
            return false;
        }
        typed = true;
    } else if (maxText == m_maxTexts.at(index)) {
        max = original.Max();
    }
    // Checked only when a number was parsed, so an untouched range of 1 to -1, still to be found
    // by auto-scaling, passes. The negated form also refuses equal limits and NaN.
    if (typed && !(min < max)) {
        m_prompts.Warning(this, tr("Graph Properties"), tr("The minimum must be below the maximum."));
        return false;
    }
    plot.SetAutoScale(m_ui->autoScaleCheckBox->isChecked());
    plot.SetRange(min, max);
    plot.SetColor(m_currentColor);
    plot.SetUnitPrefix(m_currentUnitPrefix);
    plot.SetLineStyle(m_ui->plotStyleComboBox->currentIndex());
    return true;
}

void CGraphProperties::on_plotsComboBox_currentIndexChanged(int index)
{
    if (m_initializing || m_plotCopies.isEmpty())
        return;
    // The combo box has already moved on, so the fields still belong to m_currentPlot, not to
    // index. Resetting the box with its signals on would run this slot again and warn twice.
    if (!StoreFields(m_currentPlot)) {
        // The plot with the faulty range stays shown.
        const QSignalBlocker block(m_ui->plotsComboBox);
        m_ui->plotsComboBox->setCurrentIndex(m_currentPlot);
        return;
    }
    SetFields(index);
    m_currentPlot = index;
}

void CGraphProperties::on_autoScaleCheckBox_clicked(bool checked)
{
    m_ui->minEdit->setEnabled(!checked);
    m_ui->maxEdit->setEnabled(!checked);
}

void CGraphProperties::on_colorButton_clicked()
{
    const QColor colour = m_prompts.Colour(nullptr, m_currentColor, QString());
    if (!colour.isValid())
        return;
    m_currentColor = colour;
    ShowColour(colour);
}

void CGraphProperties::on_unitComboBox_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 3)
        m_currentUnitPrefix = index;
}

void CGraphProperties::on_buttonBox_accepted()
{
    // Only the plot shown can hold unstored fields; the others were stored when the user left
    // them. A refused entry keeps the dialog open.
    if (!StoreFields(m_currentPlot))
        return;
    accept();
}

void CGraphProperties::ApplyTo(CGraphModel& graph) const
{
    for (int i = 0; i < m_plotCopies.size(); ++i) {
        const CGraphPlot& copy = m_plotCopies.at(i);
        const CGraphPlot& original = m_originals.at(i);
        // The plot the copy was made of, where it is now; gone, nothing.
        const int at = i < graph.PlotCount() && graph.Plot(i).Key() == copy.Key() ? i : graph.IndexOfKey(copy.Key());
        if (at < 0)
            continue;
        CGraphPlot plot = graph.Plot(at);
        TakeEdited(plot, copy, original, &CGraphPlot::AutoScale, &CGraphPlot::SetAutoScale);
        // Each limit is written with the live plot's other one, so editing just the minimum keeps
        // the maximum the graph has now.
        TakeEdited(plot, copy, original, &CGraphPlot::Min, [](CGraphPlot& p, float min) { p.SetRange(min, p.Max()); });
        TakeEdited(plot, copy, original, &CGraphPlot::Max, [](CGraphPlot& p, float max) { p.SetRange(p.Min(), max); });
        TakeEdited(plot, copy, original, &CGraphPlot::Color, &CGraphPlot::SetColor);
        TakeEdited(plot, copy, original, &CGraphPlot::UnitPrefix, &CGraphPlot::SetUnitPrefix);
        TakeEdited(plot, copy, original, &CGraphPlot::LineStyle, &CGraphPlot::SetLineStyle);
        graph.UpdatePlot(plot, at);
    }
}
