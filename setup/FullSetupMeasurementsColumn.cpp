/*
 * Fills a small table with a check box and a "Set >" button per measurement and turns clicks on
 * them into two signals. m_checks and m_selected grow and are cleared together, so one index
 * serves both, and the exclusive button group knows its buttons by the same index. A refill starts
 * with removeAllRows, goes on with addMeasurement in rising index order and setMeasurement for the
 * recorded state, and ends with addSeperators. The width is worked out again from the labels when
 * a row is added or the font or style changes.
 */
#include "setup/FullSetupMeasurementsColumn.h"

#include "ui_FullSetupMeasurementsColumn.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int CheckColumnWidth = 190;
constexpr int ButtonColumnWidth = 25;
constexpr int SetButtonWidth = 75;
constexpr int CheckMargin = 10;
constexpr int SeparatorHeight = 2;
constexpr int MeasurementRowHeight = 30;

const char* const SetButtonStyle = "QPushButton:checked {background-color: rgb(179,203,227); }"
                                   "QPushButton:checked:hover {background-color: rgb(179,203,227); }"
                                   "QPushButton:hover {background-color: rgb(216,226,237); }"
                                   "QPushButton {border-top-left-radius: 15px; }"
                                   "QPushButton {border-bottom-left-radius: 15px;}";

} // namespace

FullSetupMeasurementsColumn::FullSetupMeasurementsColumn(int channel, QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::FullSetupMeasurementsColumn)
    , m_channel(channel)
    , m_setGroup(new QButtonGroup(this))
{
    m_ui->setupUi(this);
    // Measurement rows as high as their check boxes, separators as thin as they are.
    m_ui->MeasurementTable->verticalHeader()->setMinimumSectionSize(SeparatorHeight);
    m_ui->MeasurementTable->verticalHeader()->setDefaultSectionSize(MeasurementRowHeight);
    m_setGroup->setObjectName(QStringLiteral("m_pSetButtonGroup"));
    m_setGroup->setExclusive(true);
    // Once for the cell, however often its rows are refilled.
    connect(m_setGroup, &QButtonGroup::idReleased, this, &FullSetupMeasurementsColumn::setMeasurementClicked);
}

FullSetupMeasurementsColumn::~FullSetupMeasurementsColumn() = default;

void FullSetupMeasurementsColumn::addMeasurement(int index, const QString& label)
{
    auto* checkCell = new QWidget(this);
    auto* checkLayout = new QHBoxLayout(checkCell);
    checkLayout->setContentsMargins(CheckMargin, 0, 0, 0);
    auto* check = new QCheckBox(checkCell);
    check->setMinimumWidth(60);
    check->setFixedHeight(30);
    check->setChecked(false);
    checkLayout->addWidget(check, 0, Qt::AlignLeft);

    auto* buttonCell = new QWidget(this);
    auto* buttonLayout = new QHBoxLayout(buttonCell);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    auto* button = new QPushButton(tr("Set >"), buttonCell);
    button->setObjectName(QStringLiteral("setButton: %1").arg(index));
    button->setFlat(true);
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(SetButtonWidth, 30);
    button->setStyleSheet(QLatin1String(SetButtonStyle));
    buttonLayout->addWidget(button, 0, Qt::AlignRight);

    m_setGroup->addButton(button, index);
    if (index == 0)
        button->setChecked(true);
    // Only the user's click reports; setMeasurement changes the box quietly.
    connect(check, &QCheckBox::clicked, this, [this, index] { measurmentSelected(index); });

    QTableWidget* table = m_ui->MeasurementTable;
    // The index is also the row as long as the table has no separators, and it is cut to the row
    // count: index 2 with one row goes to row 1. With separators in, the rows are measurement 0,
    // line, measurement 1, line, and index 2 would land above measurement 1.
    const int row = qBound(0, index, table->rowCount());
    table->insertRow(row);
    table->setCellWidget(row, 0, checkCell);
    table->setColumnWidth(0, CheckColumnWidth);
    table->setCellWidget(row, 1, buttonCell);
    table->setColumnWidth(1, ButtonColumnWidth);

    // Indexes skipped so far get a null box and false: index 2 on empty lists leaves three
    // entries, of which 0 and 1 have no box.
    while (m_checks.size() <= index) {
        m_checks.append(nullptr);
        m_selected.append(false);
    }
    m_checks[index] = check;
    check->setText(label);
    FitColumns();
}

// The wider of the standard column and the margin plus the widest box: a box of 150 pixels gives
// 190, one of 200 gives 210.
int FullSetupMeasurementsColumn::CheckColumnNeeded() const
{
    // The labels in full, however long the measurements' names are in the
    // font the cell has now.
    int width = CheckColumnWidth;
    for (const QPointer<QCheckBox>& check : m_checks)
        if (check)
            width = qMax(width, CheckMargin + check->sizeHint().width());
    return width;
}

void FullSetupMeasurementsColumn::FitColumns()
{
    m_ui->MeasurementTable->setColumnWidth(0, CheckColumnNeeded());
    updateGeometry();
}

// With short labels the cell needs 190 + 75 + 2 = 267 pixels.
int FullSetupMeasurementsColumn::NeededWidth() const
{
    // A pixel on either side of the button for the cell's edges.
    return CheckColumnNeeded() + SetButtonWidth + 2;
}

QSize FullSetupMeasurementsColumn::sizeHint() const
{
    // The full set-up's table sizes its columns to their cells' hints
    // whenever it is shown or a row changes; the cell's own table would
    // offer a scroll area's fixed default there, narrower than the buttons.
    return QSize(NeededWidth(), QWidget::sizeHint().height());
}

void FullSetupMeasurementsColumn::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Labels measured in another font or style would be cut, or leave gaps;
    // an empty cell is fitted as its rows come.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && !m_checks.isEmpty())
        FitColumns();
}

void FullSetupMeasurementsColumn::setMeasurement(int index, bool on)
{
    if (index < 0 || index >= m_checks.size())
        return;
    // setChecked does not fire clicked, so the list has to be kept in step here.
    m_selected[index] = on;
    if (QCheckBox* check = m_checks[index])
        check->setChecked(on);
}

void FullSetupMeasurementsColumn::addSeperators()
{
    QTableWidget* table = m_ui->MeasurementTable;
    // From the bottom up, so that an insertion does not move the rows still to be handled: two
    // rows get a line at 2, then one at 1, and end as four.
    for (int row = table->rowCount(); row > 0; --row) {
        table->insertRow(row);
        for (int column = 0; column < table->columnCount(); ++column) {
            auto* line = new QWidget(this);
            line->setStyleSheet(QStringLiteral("background-color: rgb(212,212,212);"));
            table->setCellWidget(row, column, line);
        }
        table->setRowHeight(row, SeparatorHeight);
    }
}

void FullSetupMeasurementsColumn::removeAllRows()
{
    m_selected.clear();
    m_checks.clear();
    m_ui->MeasurementTable->setRowCount(0);
}

void FullSetupMeasurementsColumn::CheckFirstMeasurement()
{
    // The timer is tied to this cell, so nothing runs if the cell is gone before the delay ends.
    QTimer::singleShot(FirstCheckDelayMs, this, &FullSetupMeasurementsColumn::CheckFirstMeasurementSlot);
}

void FullSetupMeasurementsColumn::CheckFirstMeasurementSlot()
{
    // The box is looked up when the timer fires, since the rows may have been removed or refilled
    // meanwhile. m_selected keeps its value.
    if (QCheckBox* check = checkBox(0))
        check->setChecked(true);
}

QCheckBox* FullSetupMeasurementsColumn::checkBox(int index) const
{
    // Null for an index out of range, for one that was skipped, and for a box already deleted.
    return index >= 0 && index < m_checks.size() ? m_checks[index].data() : nullptr;
}

QPushButton* FullSetupMeasurementsColumn::setButton(int index) const
{
    return qobject_cast<QPushButton*>(m_setGroup->button(index));
}

int FullSetupMeasurementsColumn::tableRowCount() const
{
    // Separators count too: three measurements with their lines give six.
    return m_ui->MeasurementTable->rowCount();
}

void FullSetupMeasurementsColumn::measurmentSelected(int index)
{
    QCheckBox* check = checkBox(index);
    if (!check)
        return;
    // The click has already toggled the box when this runs. The whole list goes out, not just the
    // changed entry.
    m_selected[index] = check->isChecked();
    emit measurementModified(m_selected, m_channel);
}

void FullSetupMeasurementsColumn::setMeasurementClicked(int index)
{
    emit configureMeasurement(m_channel, index);
}
