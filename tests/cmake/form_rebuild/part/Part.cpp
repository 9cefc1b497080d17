/*
 * Builds the Probe form on a temporary widget and returns its window title.
 */
#include "ui_Probe.h"

QString ProbeTitle()
{
    QWidget widget;
    Ui::Probe form;
    form.setupUi(&widget);
    return widget.windowTitle();
}
