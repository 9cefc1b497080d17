#pragma once

// The Name cell of the full set-up table. It shows the sensor the logger
// reports on the channel, or offers the choice of sensor where the user names
// it: in manual detection, and for sensors whose identity the wireless logger
// can write (force and magnetic-field adapters, the writable "Empty" entries).
// For an ion-selective electrode amplifier it offers the ion instead.
//
// Only the user's own choice is reported: a sensor picked in the list, an ion
// picked in the ion list. Showing a sensor, or an adapter's first entry
// preselected, reports nothing, so nothing is written into a sensor that the
// user did not name.

#include "setup/VerticalLayoutWidget.h"

#include <QList>
#include <QStringList>

class CSensorInfo;
class QComboBox;
class QLabel;

class FullSetupSensorNameColumn : public VerticalLayoutWidget
{
    Q_OBJECT

public:
    FullSetupSensorNameColumn(int channel, const CSensorInfo& catalogue, QWidget* parent = nullptr);

    void init();
    // The connected logger's family (12, 70; 0 for none): it decides which
    // sensors the list offers. Set before setNames.
    void setLoggerType(int type) { m_loggerType = type; }
    // Fills the ion list (amplifiers only) and the sensor list: names holds the
    // display text of every catalogue slot; slot is the channel's sensor, ion
    // its chosen ion (0 none).
    void setNames(const QStringList& names, int slot, int ion);
    void createLegacySortedMap(bool keepExtras, int slot);
    // Shows the reported sensor: its name, or the ion list of an amplifier.
    void setAuto(int slot);
    // Shows the sensor list with that slot selected. An adapter's first call
    // (42 for a force adapter, 39 for a magnetic one) preselects the list's
    // first entry instead.
    void setManual(int slot);

    // The offered slot of the selected entry, -1 when none is selected.
    int getCurrentSensor() const;
    QString currentSensorName() const;
    int currentSensor() const { return m_currentSlot; }
    void setComboIndex(int slot);
    int channel() const { return m_channel; }
    const QList<int>& offeredSlots() const { return m_offeredSlots; }
    QComboBox* sensorCombo() const { return m_sensorCombo; }
    QComboBox* ionCombo() const { return m_ionCombo; }
    QLabel* nameLabel() const { return m_nameLabel; }
    // The width the shown name needs so that none of its words is broken:
    // its widest word, with the cell's margins.
    int NeededWidth() const;
    // At least NeededWidth wide, so that a table sizing its columns to their
    // cells' hints gives the name its whole words.
    QSize sizeHint() const override;

public slots:
    void ComboModified(int index);
    void subSensorsComboModified(int index);

signals:
    void sensorModified(int slot, int channel);
    void subSensorModified(int ion, int channel);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int LabelRoom() const;
    int WidestWord() const;
    void ShowName();

    int m_channel;
    int m_currentSlot = 0;
    QComboBox* m_sensorCombo;
    QComboBox* m_ionCombo;
    QStringList m_names;
    QLabel* m_nameLabel;
    QString m_name; // the reported sensor's name, whole
    QStringList m_offeredTexts;
    QList<int> m_offeredSlots;
    bool m_forcePickArmed = true;
    bool m_magneticPickArmed = true;
    const CSensorInfo& m_catalogue;
    int m_loggerType = 0;
};
