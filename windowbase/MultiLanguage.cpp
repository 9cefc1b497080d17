#include "windowbase/MultiLanguage.h"

#include "core/BoundedRead.h"
#include "core/LeftToRightText.h"
#include "core/SettingsFile.h"
#include "windowbase/PromptService.h"

#include <QAction>
#include <QActionGroup>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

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
    // where it can be, unwaited for, and nothing is said. A file that did not
    // answer may hold a choice: it is not written over unasked.
    if (!m_Unread)
        SaveSelectedLanguage();
}

void MultiLanguage::LoadSelectedLanguage()
{
    // The read takes the path by value: it may outlive this object.
    const QString path = m_LanguageFilePath;
    const std::optional<QString> text = ReadWithin<QString>(m_Waits.readMs, [path] {
        const QSettings file(path, QSettings::IniFormat);
        return file.value(LanguageGroupName + QLatin1Char('/') + SelectedKey).toString();
    });
    bool ok = false;
    const int index = text ? text->toInt(&ok) : EnglishIndex;
    m_Unread = !text;
    // A damaged or foreign value must not index past the tables.
    m_SelectedLanguage = ok && validIndex(index) ? index : EnglishIndex;
    m_LoadedLanguage = m_SelectedLanguage;
    // Held as a write writes it, or to be mended.
    m_ReadLanguage = text && *text == QString::number(m_SelectedLanguage) ? m_SelectedLanguage : -1;
    rtl = (m_SelectedLanguage == HebrewIndex);
}

bool MultiLanguage::Unread() const
{
    return m_Unread;
}

bool MultiLanguage::SaveSelectedLanguage()
{
    // The menu marks the loaded choice at every start: a file that already
    // holds it is not written (and synced to disk) anew, unless a write of
    // another choice is still to come. What the file holds is known from its
    // reading and the writes since: it is not read again, as a file that
    // hangs would hold the window.
    if (m_Writer.Wait(0) == CSettingsWriter::State::Written && FileLanguage() == m_SelectedLanguage)
        return false;
    m_Writer.Ask(m_LanguageFilePath, {{LanguageGroupName, SelectedKey, SettingsFile::Number(m_SelectedLanguage)}});
    return true;
}

QString MultiLanguage::Unsaved(int ms)
{
    switch (m_Writer.Wait(ms)) {
    case CSettingsWriter::State::Written:
        break;
    case CSettingsWriter::State::Failed:
        // Told now, should its notice not have come yet.
        GiveUpFailedChoice();
        break;
    case CSettingsWriter::State::Pending:
        return NotSavedText();
    }
    return QString();
}

void MultiLanguage::LetUnsavedGo()
{
    m_Writer.LetGo();
}

const LanguageFileWaits& MultiLanguage::Waits() const
{
    return m_Waits;
}

QString MultiLanguage::NotSavedText() const
{
    return tr("The language could not be saved.") + QStringLiteral("\n\n")
        + CSettingsWriter::NotAnswering().Text(PathText(m_LanguageFilePath));
}

int MultiLanguage::FileLanguage() const
{
    for (const SettingsFile::Entry& entry : m_Writer.LastWritten())
        if (entry.key == SelectedKey)
            return entry.text.toInt();
    return m_ReadLanguage;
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
    // notice, and so is one still under way then: it is not saved yet. It
    // stays chosen, and is told should it fail later, or at the end should it
    // still not have ended.
    if (SaveSelectedLanguage()) {
        switch (m_Writer.Wait(m_Waits.choiceMs)) {
        case CSettingsWriter::State::Written:
            break;
        case CSettingsWriter::State::Failed:
            GiveUpFailedChoice();
            return;
        case CSettingsWriter::State::Pending:
            m_Prompts.Warning(nullptr, tr("Velmo"),
                NotSavedText() + QStringLiteral("\n\n")
                    + tr("Velmo goes on trying. Once the language is saved, it takes effect after restarting Velmo."));
            return;
        }
    }
    m_Prompts.Information(nullptr, tr("Velmo"), tr("Changes will take effect after restarting Velmo."));
}

bool MultiLanguage::validIndex(int index)
{
    return index >= 0 && index < LanguageCount;
}
