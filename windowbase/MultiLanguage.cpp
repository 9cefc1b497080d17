#include "windowbase/MultiLanguage.h"

#include "core/LeftToRightText.h"
#include "core/SettingsFile.h"
#include "windowbase/PromptService.h"

#include <QAction>
#include <QActionGroup>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

bool MultiLanguage::rtl = false;

namespace {

const QString LanguageGroupName = QStringLiteral("Language");
const QString SelectedKey = QStringLiteral("Selected");

// Held around every write of the language file in this process.
QMutex g_fileMutex;

} // namespace

MultiLanguage::MultiLanguage(CPromptService& prompts, QObject* parent, LanguageFileWaits waits)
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
    , m_Waits(waits)
    , m_Writer(g_fileMutex, waits.endMs)
{
    m_LanguageGroup->setExclusive(true);
    rtl = false;
    // Built before the start-up routine names the organisation, so the
    // per-application folder is the configuration folder plus the executable's name.
    m_LanguageFilePath = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/PradovalLangSettings.ini");
    // A write that fails after the window stopped waiting for it (a folder
    // that stalled, then failed) is told when it fails.
    connect(&m_Writer, &CSettingsWriter::writeFailed, this, &MultiLanguage::GiveUpFailedChoice);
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
    // The start marks the loaded choice: a missing or damaged file is mended
    // where it can be, unwaited for, and nothing is said.
    SaveSelectedLanguage();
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
    m_LoadedLanguage = m_SelectedLanguage;
    rtl = (m_SelectedLanguage == HebrewIndex);
}

bool MultiLanguage::SaveSelectedLanguage()
{
    // The menu marks the loaded choice at every start: a file that already
    // holds it is not written (and synced to disk) anew, unless a write of
    // another choice is still to come. Reading takes no lock: a stalled lock
    // holds only the writer.
    if (m_Writer.Wait(0) == CSettingsWriter::State::Written) {
        const QSettings file(m_LanguageFilePath, QSettings::IniFormat);
        if (file.value(LanguageGroupName + QLatin1Char('/') + SelectedKey).toString()
            == QString::number(m_SelectedLanguage))
            return false;
    }
    m_Writer.Ask(m_LanguageFilePath, {{LanguageGroupName, SelectedKey, SettingsFile::Number(m_SelectedLanguage)}});
    return true;
}

int MultiLanguage::StoredLanguage() const
{
    for (const SettingsFile::Entry& entry : m_Writer.LastWritten())
        if (entry.key == SelectedKey)
            return entry.text.toInt();
    return m_LoadedLanguage;
}

void MultiLanguage::GiveUpFailedChoice()
{
    const int stored = StoredLanguage();
    if (m_Writer.Wait(0) != CSettingsWriter::State::Failed || m_SelectedLanguage == stored)
        return;
    // The next start would not take the choice: the language stays as it
    // was, marked so in the menu, where it can be chosen again.
    const int chosen = m_SelectedLanguage;
    m_SelectedLanguage = stored;
    rtl = (stored == HebrewIndex);
    m_Writer.Drop();
    m_Prompts.Warning(nullptr, tr("Velmo"),
        tr("The language could not be saved.") + QStringLiteral("\n\n")
            + m_Writer.Failure().Text(PathText(m_LanguageFilePath)));
    const QList<QAction*> actions = m_LanguageGroup->actions();
    if (actions.size() == LanguageCount && actions.at(chosen)->isChecked())
        actions.at(stored)->setChecked(true);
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
        // The mark set again (by the start, or as a failed choice goes back)
        // changes nothing.
        rtl = (index == HebrewIndex);
        return;
    }
    m_SelectedLanguage = index;
    rtl = (index == HebrewIndex);
    // A write that fails within the wait is told instead of the restart
    // notice; one still under way then is told should it fail later.
    if (SaveSelectedLanguage() && m_Writer.Wait(m_Waits.choiceMs) == CSettingsWriter::State::Failed) {
        GiveUpFailedChoice();
        return;
    }
    m_Prompts.Information(nullptr, tr("Velmo"), tr("Changes will take effect after restarting Velmo."));
}

bool MultiLanguage::validIndex(int index)
{
    return index >= 0 && index < LanguageCount;
}
