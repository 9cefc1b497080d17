#pragma once

#include <QString>

// The program's version as the user sees it ("v4.20.06"): the application
// object reports it and the about box shows it, so the two never disagree.
QString VelmoVersionText();
