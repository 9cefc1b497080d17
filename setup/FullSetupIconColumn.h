#pragma once

// The Icon cell of the full set-up table: the picture of the channel's sensor.

#include "setup/VerticalLayoutWidget.h"

class QLabel;

class FullSetupIconColumn : public VerticalLayoutWidget
{
    Q_OBJECT

public:
    explicit FullSetupIconColumn(int channel, QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const;
    int channel() const { return m_channel; }

private:
    QLabel* m_iconLabel;
    int m_channel;
};
