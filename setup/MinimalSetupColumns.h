#pragma once

// Two further cells for the minimal set-up window: a port badge drawn on the
// port picture, and a framed colour swatch. The window's summary rows show
// both things themselves, so nothing builds these cells.

#include "setup/VerticalLayoutWidget.h"

#include <QWidget>

#include <memory>

namespace Ui {
class MinimalSetupColorColumn;
}

class MinimalSetupPortColumn : public VerticalLayoutWidget
{
    Q_OBJECT

public:
    explicit MinimalSetupPortColumn(int port, QWidget* parent = nullptr);

    int port() const { return m_port; }
    // The square the picture fills, both corners included.
    QRect BadgeSquare() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_port;
};

class MinimalSetupColorColumn : public QWidget
{
    Q_OBJECT

public:
    explicit MinimalSetupColorColumn(QWidget* parent = nullptr);
    ~MinimalSetupColorColumn() override;

    void setColor(const QColor& color);

private:
    std::unique_ptr<Ui::MinimalSetupColorColumn> m_ui;
};
