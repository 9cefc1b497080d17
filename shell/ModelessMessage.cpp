#include "shell/ModelessMessage.h"

#include "windowbase/PromptService.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace {

// A message box sizes itself to its text only as it shows: it is centred on
// its window then, at that size, before it reaches the screen.
class CCentredMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            CPromptService::CentreOnWindow(*this);
    }
};

} // namespace

CModelessMessage::CModelessMessage(QWidget& window, const QString& defaultTitle, std::function<void()> cancel)
    : m_pBox(new CCentredMessageBox(&window))
    , m_DefaultTitle(defaultTitle)
    , m_Cancel(std::move(cancel))
{
    Q_ASSERT(m_Cancel);
    // Closed by the user, whichever way: what waits comes next. Hiding it to
    // show another message does not count.
    QObject::connect(m_pBox, &QDialog::finished, m_pBox, [this] { Next(); });
}

void CModelessMessage::Show(const QString& title, const QString& message, bool withOk, bool withCancel)
{
    // Whatever comes tells a later state than the notice waiting.
    m_Notice.reset();
    // The same message again while it is shown changes nothing (no move, no new buttons).
    if (message == m_pBox->text() && !m_pBox->isHidden())
        return;
    const Message next {title, message, withOk, withCancel};
    if (!ShowsOneToRead()) {
        Present(next);
        return;
    }
    if (!withOk) {
        m_Notice = next;
        return;
    }
    for (const Message& waiting : m_ToRead)
        if (waiting.text == message)
            return;
    m_ToRead << next;
}

void CModelessMessage::Hide()
{
    m_Notice.reset();
    if (!m_pBox->isHidden() && !m_Shown.withOk)
        m_pBox->hide();
}

void CModelessMessage::Withdraw(const QString& message)
{
    for (int i = m_ToRead.size() - 1; i >= 0; --i)
        if (m_ToRead.at(i).text == message)
            m_ToRead.removeAt(i);
    if (m_Notice && m_Notice->text == message)
        m_Notice.reset();
    if (m_pBox->isHidden() || m_pBox->text() != message)
        return;
    m_pBox->hide();
    Next();
}

bool CModelessMessage::ShowsOneToRead() const
{
    return !m_pBox->isHidden() && m_Shown.withOk;
}

void CModelessMessage::Present(const Message& message)
{
    m_pBox->hide();
    m_pBox->setStandardButtons(QMessageBox::NoButton);
    if (m_pCancelButton) {
        m_pBox->removeButton(m_pCancelButton);
        m_pCancelButton->deleteLater();
        m_pCancelButton = nullptr;
    }
    if (message.withOk)
        m_pBox->setStandardButtons(QMessageBox::Ok);
    if (message.withCancel) {
        m_pCancelButton = m_pBox->addButton(tr("Cancel"), QMessageBox::RejectRole);
        QObject::connect(m_pCancelButton, &QAbstractButton::clicked, m_pCancelButton, [this] { m_Cancel(); });
    }
    m_pBox->setWindowTitle(message.title.isEmpty() ? m_DefaultTitle : message.title);
    m_pBox->setText(message.text);
    m_pBox->setModal(false);
    m_Shown = message;
    m_pBox->show();
}

void CModelessMessage::Next()
{
    if (!m_ToRead.isEmpty()) {
        Present(m_ToRead.takeFirst());
    } else if (m_Notice) {
        const Message notice = *m_Notice;
        m_Notice.reset();
        Present(notice);
    }
}
