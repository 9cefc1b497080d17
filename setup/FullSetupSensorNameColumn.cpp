#include "setup/FullSetupSensorNameColumn.h"

#include "loggerapi/ILogger.h"
#include "sensors/SensorInfo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>

namespace {

constexpr int ForceAdapterPick = 42; // the window's "name this force adapter"
constexpr int MagneticAdapterPick = 39; // the window's "name this magnetic adapter"


bool IsAdapter(int slot)
{
    return CSensorInfo::isForceAdapter(slot) || CSensorInfo::isMagneticAdapter(slot);
}

// Whether the list for a channel's sensor leaves slot s out.
bool LeftOut(int s, int slot, int loggerType, bool keepExtras)
{
    const bool wireless = loggerType == int(LoggerTypeSondrel);
    // Sensors the wireless logger cannot take.
    if (wireless && s == 25)
        return true;
    if (wireless && (s == 62 || s == 63 || s == 64))
        return true;
    if (wireless && !keepExtras && (s == 21 || s == 23 || s == 48 || s == 61))
        return true;
    // An adapter becomes one of the sensors it adapts.
    if (CSensorInfo::isForceAdapter(slot) && s != 42 && s != 38)
        return true;
    if (CSensorInfo::isMagneticAdapter(slot) && s != 62 && s != 39)
        return true;
    return false;
}

// A word wider than the room, in pieces that fit, each but the last ending in
// a hyphen.
QStringList BrokenWord(const QString& word, const QFontMetrics& fm, int room)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : word) {
        if (!piece.isEmpty() && fm.horizontalAdvance(piece + c + QLatin1Char('-')) > room) {
            pieces << piece + QLatin1Char('-');
            piece.clear();
        }
        piece += c;
    }
    pieces << piece;
    return pieces;
}

} // namespace

FullSetupSensorNameColumn::FullSetupSensorNameColumn(int channel, const CSensorInfo& catalogue, QWidget* parent)
    : VerticalLayoutWidget(parent)
    , m_channel(channel)
    , m_sensorCombo(new QComboBox(this))
    , m_ionCombo(new QComboBox(this))
    , m_nameLabel(new QLabel(this))
    , m_catalogue(catalogue)
{
    m_nameLabel->setWordWrap(true);
    m_nameLabel->setAlignment(Qt::AlignCenter);
}

int FullSetupSensorNameColumn::LabelRoom() const
{
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    return width() - margins.left() - margins.right();
}

int FullSetupSensorNameColumn::WidestWord() const
{
    const QFontMetrics fm(m_nameLabel->font());
    int widest = 0;
    for (const QString& word : m_name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, fm.boundingRect(word).width());
    return widest;
}

int FullSetupSensorNameColumn::NeededWidth() const
{
    return WidestWord() + width() - LabelRoom() + 1;
}

QSize FullSetupSensorNameColumn::sizeHint() const
{
    const QSize own = QWidget::sizeHint();
    return QSize(qMax(own.width(), NeededWidth()), own.height());
}

// The name wraps between its words; a word longer than the column is narrow
// (a long compound, as in German) is broken with a hyphen rather than cut off.
void FullSetupSensorNameColumn::ShowName()
{
    m_nameLabel->setToolTip(m_name);
    const int room = LabelRoom() - 1; // the last letter's ink may pass its advance by a pixel
    const QFontMetrics fm(m_nameLabel->font());
    if (room <= 0 || WidestWord() <= room) {
        m_nameLabel->setText(m_name);
        return;
    }
    QStringList words;
    for (const QString& word : m_name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words << (fm.boundingRect(word).width() > room ? BrokenWord(word, fm, room).join(QLatin1Char('\n')) : word);
    m_nameLabel->setText(words.join(QLatin1Char(' ')));
}

void FullSetupSensorNameColumn::resizeEvent(QResizeEvent* event)
{
    VerticalLayoutWidget::resizeEvent(event);
    if (!m_name.isEmpty())
        ShowName();
    // The layout keeps its rows at the top, each as high as its size hint: a
    // wrapped name gets the lines the column's width leaves it.
    const int height = m_nameLabel->heightForWidth(LabelRoom());
    if (height > 0 && height != m_nameLabel->minimumHeight())
        m_nameLabel->setMinimumHeight(height);
}

void FullSetupSensorNameColumn::init()
{
    setAlignment(Qt::AlignTop);
    // The lists open wider than the column, so that long names can be read.
    m_sensorCombo->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView {min-width: 250px}"));
    m_ionCombo->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView {min-width: 250px}"));
    connect(m_sensorCombo, QOverload<int>::of(&QComboBox::activated), this, &FullSetupSensorNameColumn::ComboModified);
    connect(m_ionCombo, QOverload<int>::of(&QComboBox::activated), this,
        &FullSetupSensorNameColumn::subSensorsComboModified);
    m_ionCombo->hide();
    addWidget(m_sensorCombo);
    addWidget(m_ionCombo);
    addWidget(m_nameLabel);
}

void FullSetupSensorNameColumn::setNames(const QStringList& names, int slot, int ion)
{
    if (CSensorInfo::isIonAmplifier(slot)) {
        m_ionCombo->addItem(QIcon(), tr("ISE amplifier"), 0);
        for (int id = ISEFirstIonId; id < ISEFirstIonId + ISEIonCount; ++id)
            m_ionCombo->addItem(QIcon(), m_catalogue.getISEName(id), id);
        if (ion >= ISEFirstIonId && ion < ISEFirstIonId + ISEIonCount) {
            m_ionCombo->removeItem(0);
            m_ionCombo->setCurrentIndex(ion - ISEFirstIonId);
        }
    }
    m_names = names;
    createLegacySortedMap(slot == 122, slot);
    m_sensorCombo->addItems(m_offeredTexts);
}

void FullSetupSensorNameColumn::createLegacySortedMap(bool keepExtras, int slot)
{
    const bool adapter = IsAdapter(slot);
    const int first = adapter ? 1 : 2;
    if (!adapter) {
        m_offeredTexts.append(m_names.value(1));
        m_offeredSlots.append(1);
    }
    for (int s = first; s <= 70; ++s) {
        if (LeftOut(s, slot, m_loggerType, keepExtras))
            continue;
        const QString text = m_names.value(s);
        const QString key = text.toUpper();
        int at = 0;
        while (at < m_offeredTexts.size() && m_offeredTexts[at].toUpper() < key)
            ++at;
        m_offeredTexts.insert(at, text);
        m_offeredSlots.insert(at, s);
    }
    if (!adapter) {
        m_offeredTexts.insert(0, m_names.value(0));
        m_offeredSlots.insert(0, 0);
    }
}

void FullSetupSensorNameColumn::setAuto(int slot)
{
    m_currentSlot = slot;
    const QString name = slot >= 0 && slot < SensorSlotCount ? m_catalogue.Slot(slot)->m_Name : QString();
    m_name = QCoreApplication::translate("QObject", name.toUtf8().constData());
    ShowName();
    m_sensorCombo->hide();
    if (CSensorInfo::isIonAmplifier(slot)) {
        m_ionCombo->show();
        m_nameLabel->hide();
    } else {
        m_nameLabel->show();
    }
}

void FullSetupSensorNameColumn::setManual(int slot)
{
    m_currentSlot = slot;
    m_sensorCombo->setCurrentIndex(m_offeredSlots.indexOf(slot));
    m_sensorCombo->show();
    m_nameLabel->hide();
    bool* armed = slot == ForceAdapterPick ? &m_forcePickArmed
        : slot == MagneticAdapterPick      ? &m_magneticPickArmed
                                           : nullptr;
    if (armed && *armed) {
        *armed = false;
        // The adapter's first sensor is offered as the likely one; it is the
        // user's choice of it that names the sensor and writes its identity.
        if (!m_offeredSlots.isEmpty()) {
            m_sensorCombo->setCurrentIndex(0);
            m_currentSlot = m_offeredSlots.first();
        }
    }
}

int FullSetupSensorNameColumn::getCurrentSensor() const
{
    return m_offeredSlots.value(m_sensorCombo->currentIndex(), -1);
}

QString FullSetupSensorNameColumn::currentSensorName() const
{
    return m_names.value(m_currentSlot);
}

void FullSetupSensorNameColumn::setComboIndex(int slot)
{
    m_sensorCombo->setCurrentIndex(m_offeredSlots.indexOf(slot));
}

void FullSetupSensorNameColumn::ComboModified(int index)
{
    if (index < 0 || index >= m_offeredSlots.size())
        return;
    emit sensorModified(m_offeredSlots[index], m_channel);
}

void FullSetupSensorNameColumn::subSensorsComboModified(int index)
{
    const int id = m_ionCombo->itemData(index).toInt();
    // The "ISE amplifier" entry goes with the first real choice.
    if (id != 0 && m_ionCombo->itemData(0).toInt() == 0)
        m_ionCombo->removeItem(0);
    emit subSensorModified(id, m_channel);
}
