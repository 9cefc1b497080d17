#include "setup/SetupSummaryRow.h"

#include "core/SetupInfo.h"
#include "core/Utilities.h"
#include "sensors/SensorInfo.h"
#include "sensors/SensorsCalibration.h"
#include "setup/SetupPorts.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/ReadingOrder.h"

#include "ui_CSetupSummaryMeasurement.h"
#include "ui_CSetupSummaryRow.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor RowBackground(227, 227, 227);
constexpr int IconSize = 30;
constexpr int NameTop = 12;
constexpr int NameHeight = 15;
constexpr int PortNumberWidth = 38;
constexpr int PortNumberHeight = 12;
constexpr int CircleTop = 10;
constexpr int CircleSpan = 20; // both corners of the square included: 21 pixels across



// A name's row: 15 pixels, or the height of the label's line where its text
// is taller, so no letter loses its foot. The text is measured itself: letters
// that the label's font lacks (Chinese, Japanese) come from a taller face. Its
// direction controls are not: they show nothing (ShowElided).
int NameHeightOf(const QLabel* label, const QString& text)
{
    const QRect line = label->fontMetrics().boundingRect(
        QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::AlignLeft | Qt::AlignTop, VisibleText(text));
    return qMax(NameHeight, qMax(label->fontMetrics().height(), line.height()));
}

// The label shows as much of the text as fits, the rest cut off at its end.
// Where the direction controls of a right-to-left language come from a taller
// face than the letters, Qt draws a taller line, centred on the label: the
// letters would sit lower and lose their feet at its bottom. What the line
// has above and below the letters' own lies outside the label (negative
// margins, which a label that keeps to the window's safe area would not
// take), so the letters sit where they would without the controls.
void ShowElided(QLabel* label, const QString& text)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QString shown = metrics.elidedText(text, Qt::ElideRight, label->width());
    const QRect drawn = metrics.boundingRect(shown);
    const QRect letters = metrics.boundingRect(VisibleText(shown));
    label->setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
    label->setContentsMargins(
        0, -qMax(0, letters.top() - drawn.top()), 0, -qMax(0, drawn.bottom() - letters.bottom()));
    label->setText(shown);
}

} // namespace

// ---------------------------------------------------------------- sensor row

CSetupSummaryRow::CSetupSummaryRow(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::CSetupSummaryRow)
{
    m_ui->setupUi(this);
    m_ui->calibratedIconLabel->setAlignment(Qt::AlignRight);
    m_ui->zeroIconLabel->setAlignment(Qt::AlignRight);
    m_ui->portLabel->setAlignment(Qt::AlignRight);
}

CSetupSummaryRow::~CSetupSummaryRow() = default;

void CSetupSummaryRow::SetSources(
    const CSetupInfo& setup, const CSensorInfo& catalogue, const CSensorsCalibration& calibration)
{
    m_setupInfo = &setup;
    m_sensorInfo = &catalogue;
    m_calibration = &calibration;
}

void CSetupSummaryRow::SetSensorIndexes(int sensorListIndex, int measurementIndex)
{
    m_sensorListIndex = sensorListIndex;
    m_measurementIndex = measurementIndex;
    m_ui->sensorNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!m_setupInfo || !m_sensorInfo || !m_calibration)
        return;

    int slot = 0;
    int ion = 0;
    {
        CSetupInfo::Locker lock(m_setupInfo);
        const CSesnorProperties* sensor = m_setupInfo->GetSelectedSensor(sensorListIndex);
        if (sensor) {
            slot = CSensorInfo::boundedSlot(sensor->SensorSlot());
            m_port = sensor->Port();
        }
        ion = m_setupInfo->IseSubSensor(sensorListIndex);
        m_lowRateModel = m_setupInfo->LowRateModel();
    }

    m_fullText = CSensorInfo::isIonAmplifier(slot) ? m_sensorInfo->getISEName(ion) : m_sensorInfo->Slot(slot)->m_Name;
    m_ui->sensorNameLabel->setToolTip(m_fullText);
    m_ui->sensorNameLabel->setText(m_fullText);

    const bool calibrated = m_calibration->GetCalibrationInfo(slot).type != CalibrationNone;

    m_ui->sensorIconLabel->setAlignment(Qt::AlignCenter);
    const QPixmap& icon = m_sensorInfo->Slot(slot)->m_Icon;
    m_ui->sensorIconLabel->setPixmap(
        icon.isNull() ? icon : icon.scaled(IconSize, IconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    if (!ShowsPortNumber()) {
        m_ui->portNumberLabel->setToolTip(tr("Sensor Port"));
        m_ui->portNumberLabel->hide();
    } else {
        m_ui->portNumberLabel->setText(QString::number(SetupPorts::ExternalNumber(m_port, m_lowRateModel)));
        m_ui->portNumberLabel->setToolTip(tr("Port Number"));
    }

    m_ui->calibratedIconLabel->setToolTip(tr("Calibrated"));
    m_ui->calibratedIconLabel->setVisible(calibrated);
    // A zero belongs to a measurement: its line shows the mark, the sensor's row never.
    m_ui->zeroIconLabel->hide();
    ElideName();
}

void CSetupSummaryRow::SetActive(bool active)
{
    m_ui->sesnorCheckBox->setChecked(active);
}

bool CSetupSummaryRow::IsActive() const
{
    return m_ui->sesnorCheckBox->isChecked();
}

void CSetupSummaryRow::SetCheckEnabled(bool enabled)
{
    m_ui->sesnorCheckBox->setEnabled(enabled);
}

bool CSetupSummaryRow::IsCheckEnabled() const
{
    return m_ui->sesnorCheckBox->isEnabled();
}

bool CSetupSummaryRow::ShowsPortNumber() const
{
    // The port decides, not the row's place in the list.
    return SetupPorts::ExternalNumber(m_port, m_lowRateModel) > 0;
}

void CSetupSummaryRow::UpdatePortLabel()
{
    if (!ShowsPortNumber())
        return;
    m_ui->portNumberLabel->setText(SetupPorts::ExternalText(m_port, m_lowRateModel, m_sharedPort));
    m_ui->portNumberLabel->setToolTip(tr("Port Number"));
}

void CSetupSummaryRow::on_sesnorCheckBox_clicked()
{
    emit activeSensorCheckboxClicked(m_sensorListIndex, m_measurementIndex, m_ui->sesnorCheckBox->isChecked());
}

QRect CSetupSummaryRow::PortHitArea() const
{
    const int w = width();
    if (MultiLanguage::isRTL())
        return QRect(QPoint(7, 5), QPoint(31, 35));
    return QRect(QPoint(w - 38, 5), QPoint(w - 14, 35));
}

void CSetupSummaryRow::mousePressEvent(QMouseEvent* event)
{
    if (PortHitArea().contains(event->pos()))
        emit propertiesButtonClicked();
}

void CSetupSummaryRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(RowBackground);
    painter.setBrush(RowBackground);
    painter.drawRect(rect());
}

void CSetupSummaryRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (MultiLanguage::isRTL())
        resizeEventRTL(size());
    else
        resizeEventLTR(size());
}

void CSetupSummaryRow::resizeEventLTR(const QSize& size)
{
    const int w = size.width();
    m_ui->sensorIconLabel->move(10, 5);
    m_ui->sesnorCheckBox->move(50, 12);
    m_ui->sensorNameLabel->setGeometry(70, NameTop, w - 140, NameHeightOf(m_ui->sensorNameLabel, m_fullText));
    m_ui->calibratedIconLabel->move(w - 70, 10);
    const bool number = ShowsPortNumber();
    m_ui->portLabel->move(w - 38, number ? 4 : 8);
    m_ui->portNumberLabel->setVisible(number);
    m_ui->portNumberLabel->setGeometry(w - 38, 28, PortNumberWidth, PortNumberHeight);
    m_ui->portNumberLabel->setAlignment(Qt::AlignCenter);
    ElideName();
}

void CSetupSummaryRow::resizeEventRTL(const QSize& size)
{
    const int w = size.width();
    m_ui->sensorIconLabel->move(w - 42, 7);
    m_ui->sesnorCheckBox->move(w - 62, 12);
    m_ui->sensorNameLabel->setGeometry(70, NameTop, w - 140, NameHeightOf(m_ui->sensorNameLabel, m_fullText));
    // Mirrored beside the name, not over its first letters.
    m_ui->calibratedIconLabel->move(40, 10);
    const bool number = ShowsPortNumber();
    // Lifted over the number as on the other side.
    m_ui->portLabel->move(7, number ? 4 : 8);
    m_ui->portNumberLabel->setVisible(number);
    m_ui->portNumberLabel->setGeometry(0, 28, PortNumberWidth, PortNumberHeight);
    m_ui->portNumberLabel->setAlignment(Qt::AlignCenter);
    ElideName();
}

void CSetupSummaryRow::ElideName()
{
    ShowElided(m_ui->sensorNameLabel, m_fullText);
}

// ---------------------------------------------------------------- measurement line

CSetupSummaryMeasurement::CSetupSummaryMeasurement(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::CSetupSummaryMeasurement)
{
    m_ui->setupUi(this);
}

CSetupSummaryMeasurement::~CSetupSummaryMeasurement() = default;

void CSetupSummaryMeasurement::SetSources(const CSetupInfo& setup, const CSensorInfo& catalogue)
{
    m_setupInfo = &setup;
    m_sensorInfo = &catalogue;
}

void CSetupSummaryMeasurement::SetSensorIndexes(int sensorListIndex, int measurementIndex)
{
    m_sensorListIndex = sensorListIndex;
    m_measurementIndex = measurementIndex;
    m_ui->measurementLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!m_setupInfo || !m_sensorInfo)
        return;

    int slot = 0;
    int ion = 0;
    {
        CSetupInfo::Locker lock(m_setupInfo);
        const CSesnorProperties* sensor = m_setupInfo->GetSelectedSensor(sensorListIndex);
        if (sensor) {
            slot = CSensorInfo::boundedSlot(sensor->SensorSlot());
            if (const CMeasurementSetup* measurement = sensor->GetMeasurement(measurementIndex))
                m_circleColor = measurement->color;
        }
        ion = m_setupInfo->IseSubSensor(sensorListIndex);
    }

    QString name;
    QString unit;
    if (measurementIndex >= 0 && measurementIndex < SensorMeasurementCount) {
        const CSensorMeasuremntInfo& info = m_sensorInfo->Slot(slot)->m_Measurements[measurementIndex];
        name = info.m_Name;
        unit = GetUnitPrefix(info.m_UnitPrefix) + info.m_Unit;
    }
    if (CSensorInfo::isIonAmplifier(slot))
        name = m_sensorInfo->getISEName(ion);
    m_fullText = NameWithUnit(name, unit);
    m_ui->measurementLabel->setToolTip(m_fullText);
    m_ui->measurementLabel->setText(m_fullText);

    m_ui->triggerIconLabel->setToolTip(tr("Trigger Sensor"));
    m_ui->triggerIconLabel->setVisible(m_triggerMark);
    m_ui->zeroIconLabel->setToolTip(tr("Zero Set"));
    m_ui->zeroIconLabel->setVisible(m_zeroMark);
    // The marks shown decide the name's room.
    if (MultiLanguage::isRTL())
        resizeEventRTL(size());
    else
        resizeEventLTR(size());
    update();
}

int CSetupSummaryMeasurement::MarksWidth() const
{
    // The zero mark stands beside the trigger's place, the trigger's beside the circle.
    return m_zeroMark ? 60 : m_triggerMark ? 30 : 0;
}

int CSetupSummaryMeasurement::CircleLeft() const
{
    return MultiLanguage::isRTL() ? 10 : width() - 30;
}

QRect CSetupSummaryMeasurement::CircleSquare() const
{
    const int x1 = CircleLeft();
    return QRect(QPoint(x1, CircleTop), QPoint(x1 + CircleSpan, CircleTop + CircleSpan));
}

QRect CSetupSummaryMeasurement::CloseHitArea() const
{
    // The middle of the circle only, so that a press beside it never closes.
    const int x1 = CircleLeft();
    return QRect(QPoint(x1 + 8, 13), QPoint(x1 + 12, 27));
}

void CSetupSummaryMeasurement::mousePressEvent(QMouseEvent* event)
{
    if (CloseHitArea().contains(event->pos()))
        emit closeMeasurementClicked(m_sensorListIndex, m_measurementIndex);
}

void CSetupSummaryMeasurement::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int x1 = CircleLeft();
    painter.setPen(m_circleColor);
    painter.setBrush(QBrush(m_circleColor, Qt::SolidPattern));
    painter.drawEllipse(CircleSquare());
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(x1 + 7, 17, x1 + 14, 24);
    painter.drawLine(x1 + 14, 17, x1 + 7, 24);
}

void CSetupSummaryMeasurement::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (MultiLanguage::isRTL())
        resizeEventRTL(size());
    else
        resizeEventLTR(size());
}

void CSetupSummaryMeasurement::resizeEventLTR(const QSize& size)
{
    // The name ends where the marks shown begin, its text elided there.
    const int w = size.width();
    m_ui->measurementLabel->setGeometry(
        80, NameTop, qMax(0, w - 110 - MarksWidth()), NameHeightOf(m_ui->measurementLabel, m_fullText));
    m_ui->zeroIconLabel->move(w - 90, 5);
    m_ui->triggerIconLabel->move(w - 60, 5);
    ShowElided(m_ui->measurementLabel, m_fullText);
}

void CSetupSummaryMeasurement::resizeEventRTL(const QSize& size)
{
    // The left-to-right places mirrored: the name never runs over the close
    // circle or the marks.
    const int w = size.width();
    const int marks = MarksWidth();
    m_ui->measurementLabel->setGeometry(
        30 + marks, NameTop, qMax(0, w - 110 - marks), NameHeightOf(m_ui->measurementLabel, m_fullText));
    m_ui->zeroIconLabel->move(60, 5);
    m_ui->triggerIconLabel->move(30, 5);
    ShowElided(m_ui->measurementLabel, m_fullText);
}
