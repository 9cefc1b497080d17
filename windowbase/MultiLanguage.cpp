#include "windowbase/MultiLanguage.h"

#include "core/LeftToRightText.h"
#include "core/SettingsFile.h"
#include "windowbase/PromptService.h"

#include <QAction>
#include <QActionGroup>
#include <QSettings>
#include <QStandardPaths>

bool MultiLanguage::rtl = false;

namespace {

const QString LanguageGroupName = QStringLiteral("Language");
const QString SelectedKey = QStringLiteral("Selected");

} // namespace

MultiLanguage::MultiLanguage(CPromptService& prompts, QObject* parent)
    : QObject(parent)
    , m_Prompts(prompts)
    , m_LanguageNames {tr("English"), tr("Russian"), tr("Deutsch"), tr("Lithuanian"), tr("French"), tr("Czech"),
          tr("Slovak"), tr("Polish"), tr("Japanese"), tr("Spanish"), tr("Italian"), tr("Chinese (Simplified)"),
          tr("Hebrew"), tr("Ukrainian"), tr("Chinese (Traditional)")}
    , m_LanguageCodes {QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("de"), QStringLiteral("lt"),
          QStringLiteral("fr"), QStringLiteral("cs"), QStringLiteral("sk"), QStringLiteral("pl"), QStringLiteral("ja"),
          QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("zh_CN"), QStringLiteral("he"),
          QStringLiteral("uk"), QStringLiteral("zh_TW")}
    , m_LanguageGroup(new QActionGroup(this))
{
    m_LanguageGroup->setExclusive(true);
    rtl = false;
    // Built before the start-up routine names the organisation, so the
    // per-application folder is the configuration folder plus the executable's name.
    m_LanguageFilePath = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/PradovalLangSettings.ini");
}

void MultiLanguage::init()
{
    if (m_LanguageGroup->actions().isEmpty()) {
        for (int i = 0; i < LanguageCount; ++i) {
            auto* action = new QAction(m_LanguageNames[i], this);
            action->setCheckable(true);
            m_LanguageGroup->addAction(action);
            // Only a newly checked action selects its language: other changes of an
            // action (the mark leaving it, its text or enabled state) must not.
            connect(action, &QAction::toggled, this, [this, i](bool checked) {
                if (checked)
                    SelectLanguage(i);
            });
        }
    }
    m_LanguageGroup->actions().at(m_SelectedLanguage)->setChecked(true);
}

void MultiLanguage::LoadSelectedLanguage()
{
    QSettings file(m_LanguageFilePath, QSettings::IniFormat);
    file.beginGroup(LanguageGroupName);
    bool ok = false;
    const int index = file.value(SelectedKey, EnglishIndex).toInt(&ok);
    file.endGroup();
    // A damaged or foreign value must not index past the tables.
    m_SelectedLanguage = ok && validIndex(index) ? index : EnglishIndex;
    rtl = (m_SelectedLanguage == HebrewIndex);
}

CSaveFailure MultiLanguage::SaveSelectedLanguage()
{
    {
        const QSettings file(m_LanguageFilePath, QSettings::IniFormat);
        // The menu marks the loaded choice at every start, which selects it again:
        // a file that already holds it is not written (and synced to disk) anew.
        if (file.value(LanguageGroupName + QLatin1Char('/') + SelectedKey).toString()
            == QString::number(m_SelectedLanguage))
            return CSaveFailure();
    }
    return SettingsFile::Write(m_LanguageFilePath,
        {{LanguageGroupName, SelectedKey, SettingsFile::Number(m_SelectedLanguage)}});
}

bool MultiLanguage::isRTL()
{
    return rtl;
}

int MultiLanguage::SelectedLanguage() const
{
    return m_SelectedLanguage;
}

QString MultiLanguage::SelectedLanguageCode() const
{
    return m_LanguageCodes[m_SelectedLanguage];
}

QString MultiLanguage::LanguageCode(int index) const
{
    return validIndex(index) ? m_LanguageCodes[index] : QString();
}

QString MultiLanguage::LanguageName(int index) const
{
    return validIndex(index) ? m_LanguageNames[index] : QString();
}

QActionGroup* MultiLanguage::LanguageGroup() const
{
    return m_LanguageGroup;
}

QString MultiLanguage::LanguageFilePath() const
{
    return m_LanguageFilePath;
}

void MultiLanguage::SelectLanguage(int index)
{
    if (!validIndex(index))
        return;
    if (index == m_SelectedLanguage) {
        // The start marks the loaded choice: a missing or damaged file is
        // mended where it can be, and nothing is said.
        rtl = (index == HebrewIndex);
        SaveSelectedLanguage();
        return;
    }
    const int previous = m_SelectedLanguage;
    m_SelectedLanguage = index;
    const CSaveFailure failure = SaveSelectedLanguage();
    if (failure.Failed()) {
        // The next start would not take the choice: the language stays as it
        // was, marked so in the menu, where it can be chosen again.
        m_SelectedLanguage = previous;
        m_Prompts.Warning(nullptr, tr("Velmo"),
            tr("The language could not be saved.") + QStringLiteral("\n\n")
                + failure.Text(PathText(m_LanguageFilePath)));
        const QList<QAction*> actions = m_LanguageGroup->actions();
        if (actions.size() == LanguageCount && actions.at(index)->isChecked())
            actions.at(previous)->setChecked(true);
        return;
    }
    rtl = (index == HebrewIndex);
    m_Prompts.Information(nullptr, tr("Velmo"), tr("Changes will take effect after restarting Velmo."));
}

bool MultiLanguage::validIndex(int index)
{
    return index >= 0 && index < LanguageCount;
}
