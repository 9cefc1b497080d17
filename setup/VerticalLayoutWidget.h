#pragma once

// A widget whose children stand in one vertical box layout: the base of the
// set-up tables' simpler cells (icon, port, and the name and range cells).

#include <QWidget>

#include <memory>

namespace Ui {
class VerticalLayoutWidget;
}

class VerticalLayoutWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VerticalLayoutWidget(QWidget* parent = nullptr);
    ~VerticalLayoutWidget() override;

    void addWidget(QWidget* widget);
    // Where the layout sits inside the widget.
    void setAlignment(Qt::Alignment alignment);
    // The widget's position in the layout, -1 when it is not there.
    int getWidgetIndex(QWidget* widget) const;
    // Deletes every widget of the layout.
    void clearAll();

private:
    std::unique_ptr<Ui::VerticalLayoutWidget> m_ui;
};
