#pragma once

#include <QString>
#include <QStringList>

struct CHelpShotOptions {
    QString folder; // where the PNG files go
    QString language = QStringLiteral("en");
    QString translations; // the .qm files; empty: beside this tool's build
};

// Takes every picture; what could not be taken, one line each.
QStringList TakeHelpShots(const CHelpShotOptions& options);
