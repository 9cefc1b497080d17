// Checks every test program makes of its own set-up as its application starts
// (linked into each test program by velmo_test_target):
// - Under a font set-up (VELMO_TEST_FONT_FAMILY, with the FONTCONFIG_FILE of
//   tests/fonts), the application's font and "Helvetica" must resolve to the
//   set-up's family, as Qt resolves them: fontconfig may name the family first
//   for a name and Qt still draw with another, and a drawing test would then
//   pass under a family it never drew with.

#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>

namespace {

// The family QFontInfo reports, without the foundry Qt adds where several
// foundries make a family ("Nimbus Sans [urw]").
QString FamilyOf(const QFont& font)
{
    QString family = QFontInfo(font).family();
    const int foundry = family.indexOf(QLatin1String(" ["));
    return foundry < 0 ? family : family.left(foundry);
}

void CheckFontSetup()
{
    const QString expected = qEnvironmentVariable("VELMO_TEST_FONT_FAMILY");
    if (expected.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QString application = FamilyOf(QGuiApplication::font());
    const QString helvetica = FamilyOf(QFont(QStringLiteral("Helvetica")));
    if (application != expected || helvetica != expected)
        qFatal("The font set-up %s is not what Qt draws with: the application's font is %s and \"Helvetica\" "
               "is %s (FONTCONFIG_FILE=%s)",
            qPrintable(expected), qPrintable(application), qPrintable(helvetica),
            qPrintable(qEnvironmentVariable("FONTCONFIG_FILE")));
}

void CheckTestProgram()
{
    CheckFontSetup();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(CheckTestProgram)
