#pragma once

// The Port cell of the full set-up table: a round black badge with the port's
// number. A wireless/USB logger's ports are numbered by their connector (the
// rule of SetupPorts, shared with the minimal window's rows), and the two
// channels of one connector are told apart by "-1" and "-2" while both are in
// use; ports below the numbered connectors show no badge at all. The USB
// sensor-link logger's ports are numbered by their place in the table.

#include "setup/VerticalLayoutWidget.h"

class FullSetupPortColumn : public VerticalLayoutWidget
{
    Q_OBJECT

public:
    static constexpr int DefaultLoggerType = 70;

    // number: the logger's port for a wireless/USB logger, the table row + 1 otherwise.
    explicit FullSetupPortColumn(int number, QWidget* parent = nullptr);

    void updatePortNumber(int number) { m_number = number; }
    int number() const { return m_number; }
    // Both channels of the connector carry a sensor.
    void setPaired(bool paired) { m_paired = paired; }
    bool paired() const { return m_paired; }
    void setLoggerType(int type) { m_loggerType = type; }
    int loggerType() const { return m_loggerType; }
    // The low-rate model numbers its connectors from a later port on.
    void setLowRateModel(bool lowRate) { m_lowRateModel = lowRate; }
    bool lowRateModel() const { return m_lowRateModel; }

    // Whether a badge is painted, and the text in it.
    bool ShowsBadge() const;
    QString BadgeText() const;
    // The square the disc fills, in the cell's coordinates, both corners included.
    QRect BadgeSquare() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_number;
    bool m_paired = false;
    int m_loggerType = DefaultLoggerType;
    bool m_lowRateModel = false;
};
