#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

struct CHelpShotOptions {
    QString folder; // where the PNG files go
    QString language = QStringLiteral("en");
    QString translations; // the .qm files; empty: beside this tool's build
};

// The screen the pictures are taken on: a common size of school laptops and
// projectors, which holds each window whole.
constexpr QSize HelpShotScreen(1366, 768);

// The pictures every language's help page shows, without the ".png".
QStringList HelpShotNames();

// Takes every picture; what could not be taken, one line each.
QStringList TakeHelpShots(const CHelpShotOptions& options);
